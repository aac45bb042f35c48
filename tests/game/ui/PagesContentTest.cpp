// Every element the menus look up by name exists in its committed layout, of the kind the menu
// reads, so a renamed element fails here rather than on screen.
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::Label;
using engine::ui::Slider;

enum class Kind { Element, Label, Button, Slider };

struct PageCase {
    const char* layout;
    std::vector<std::pair<std::string, Kind>> elements;
};

bool IsKind(const Element& root, const std::string& name, Kind kind) {
    switch (kind) {
    case Kind::Element:
        return root.Query<Element>(name) != nullptr;
    case Kind::Label:
        return root.Query<Label>(name) != nullptr;
    case Kind::Button:
        return root.Query<Button>(name) != nullptr;
    case Kind::Slider:
        return root.Query<Slider>(name) != nullptr;
    }
    return false;
}

std::vector<std::pair<std::string, Kind>> CustomizationElements() {
    std::vector<std::pair<std::string, Kind>> out{{"backButton", Kind::Button},
                                                  {"customizationGrid", Kind::Element}};
    for (const char* k : {"head", "tail", "belt", "face", "fur"}) {
        out.emplace_back(std::string(k) + "TabButton", Kind::Button);
        out.emplace_back(std::string(k) + "Label", Kind::Label);
        out.emplace_back(std::string(k) + "Element", Kind::Element);
    }
    return out;
}

const std::vector<std::pair<std::string, Kind>> Roots{{"pageRootElement", Kind::Element},
                                                      {"backgroundRootElement", Kind::Element},
                                                      {"secondRootElement", Kind::Element},
                                                      {"thirdRootElement", Kind::Element},
                                                      {"effectsRootElement", Kind::Element}};

TEST(PagesContentTest, EveryElementTheMenusLookUpIsInItsLayout) {
    const auto previous = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
    const std::vector<PageCase> pages{
        {"UI/Layouts/HomeRoot.xml", Roots},
        {"UI/Layouts/OverlayRoot.xml", Roots},
        {"UI/Layouts/CavePage.xml",
         {{"coinsLabel", Kind::Label},
          {"cameraButton", Kind::Button},
          {"settingsButton", Kind::Button},
          {"customizationButton", Kind::Button},
          {"startButton", Kind::Button},
          {"shopButton", Kind::Button}}},
        {"UI/Layouts/CustomizationPage.xml", CustomizationElements()},
        {"UI/Layouts/HudPage.xml",
         {{"effectsVisualElement", Kind::Element},
          {"subtitlesElement", Kind::Element},
          {"subtitleElement", Kind::Element},
          {"prioritySubtitleElement", Kind::Element},
          {"staminaSlider", Kind::Slider},
          {"settingsButton", Kind::Button},
          {"coinsLabel", Kind::Label},
          {"distanceTraveledLabel", Kind::Label},
          {"leftButton", Kind::Button},
          {"rightButton", Kind::Button},
          {"leftArrow", Kind::Element},
          {"rightArrow", Kind::Element},
          {"autoMoveButton", Kind::Button}}},
        {"UI/Layouts/PausePage.xml",
         {{"pauseElement", Kind::Element},
          {"buttonsElement", Kind::Element},
          {"pauseLabel", Kind::Label},
          {"resumeButton", Kind::Button},
          {"settingsButton", Kind::Button},
          {"creditsButton", Kind::Button},
          {"quitButton", Kind::Button}}},
        {"UI/Layouts/SettingsPage.xml",
         {{"generalTab", Kind::Button},
          {"audioTab", Kind::Button},
          {"graphicsTab", Kind::Button},
          {"controlsTab", Kind::Button},
          {"backButton", Kind::Button},
          {"generalContent", Kind::Element},
          {"audioContent", Kind::Element},
          {"graphicsContent", Kind::Element},
          {"controlsContent", Kind::Element}}},
    };
    for (const PageCase& page : pages) {
        SCOPED_TRACE(page.layout);
        auto handle = engine::Assets::LoadNow<engine::ui::LayoutDocument>(page.layout);
        auto layout = handle.Result();
        ASSERT_NE(layout, nullptr) << handle.Error();
        auto root = layout->Instantiate();
        for (const auto& [name, kind] : page.elements)
            EXPECT_TRUE(IsKind(*root, name, kind)) << name;
    }
    engine::Assets::SetContentRoot(previous);
}

TEST(PagesContentTest, SettingsPanesAreMarkedAndRootsLetThePointerThrough) {
    const auto previous = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
    auto settings =
        engine::Assets::LoadNow<engine::ui::LayoutDocument>("UI/Layouts/SettingsPage.xml").Result();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Instantiate()->QueryAll("tab-pane").size(), 4u);
    for (const char* layout : {"UI/Layouts/HomeRoot.xml", "UI/Layouts/OverlayRoot.xml"}) {
        auto root = engine::Assets::LoadNow<engine::ui::LayoutDocument>(layout).Result()->Instantiate();
        for (const auto& [name, kind] : Roots)
            EXPECT_FALSE(root->QueryName(name)->IsPicking()) << layout << " " << name;
    }
    engine::Assets::SetContentRoot(previous);
}

} // namespace
