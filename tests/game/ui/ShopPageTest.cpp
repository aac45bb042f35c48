// The shop page layout holds every element the shop and its tabs look up, of the kind they read,
// and its style sheet styles every class the tabs put on their cards.
#include "engine/assets/Assets.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::ScrollView;

struct ContentRoot {
    ContentRoot() { engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content"); }
    ~ContentRoot() { engine::Assets::SetContentRoot(previous); }
    std::filesystem::path previous = engine::Assets::ContentRoot();
};

TEST(ShopPageTest, TheLayoutHoldsEveryElementTheShopLooksUp) {
    ContentRoot content;
    auto handle = engine::Assets::LoadNow<engine::ui::LayoutDocument>("UI/Layouts/ShopPage.xml");
    ASSERT_NE(handle.Result(), nullptr) << handle.Error();
    auto root = handle.Result()->Instantiate();
    for (const char* name : {"decorationsTab", "customizationsTab", "backButton"})
        EXPECT_NE(root->Query<Button>(name), nullptr) << name;
    EXPECT_NE(root->Query<ScrollView>("customizationCategories"), nullptr);
    for (const char* name : {"decorationsGrid", "customizationGrid"})
        EXPECT_NE(root->Query<Element>(name), nullptr) << name;
    for (const char* name : {"decorationsContent", "customizationsContent"}) {
        auto pane = root->Query<Element>(name);
        ASSERT_NE(pane, nullptr) << name;
        EXPECT_TRUE(pane->HasClass("tab-pane")) << name;
    }
}

TEST(ShopPageTest, TheStyleSheetStylesEveryClassOfTheCards) {
    ContentRoot content;
    auto handle = engine::Assets::LoadNow<engine::ui::StyleSheet>("UI/Styles/ShopPage.css");
    ASSERT_NE(handle.Result(), nullptr) << handle.Error();
    std::set<std::string> styled;
    for (const auto& rule : handle.Result()->Rules())
        for (const auto& selector : rule.selectors)
            for (const auto& step : selector.steps)
                styled.insert(step.classes.begin(), step.classes.end());
    for (const char* name :
         {"active", "category-button", "item-card", "item-icon", "item-name", "item-price", "item-level",
          "upgrade-container", "upgrade-arrow", "upgrade-icon", "apply-button", "upgrade-button"})
        EXPECT_TRUE(styled.count(name)) << name;
}

} // namespace
