// The credits page on the committed scene: opened from the pause page, it lists the credits
// file in three tabs, opens links through the URL opener and rebuilds its lists at each opening.
#include "game/ui/credits/CreditsMenu.h"
#include "engine/platform/UrlOpener.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/framework/JsonLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::platform::UrlOpener;
using engine::ui::DisplayMode;
using engine::ui::Label;
using UI::Global::Menus::CreditsMenu;

struct CreditsGame {
    CreditsGame() {
        game.overlay->EnterState("Pause");
        auto ui = game.OverlayDriver();
        EXPECT_TRUE(ui.Click("creditsButton"));
        game.world.StepFrames(1);
    }
    std::string Text(std::string_view name) {
        auto label = std::dynamic_pointer_cast<Label>(game.OverlayDriver().Find(name));
        return label ? label->Text() : "<missing>";
    }
    std::vector<std::string> RowTexts(std::string_view scrollView) {
        std::vector<std::string> out;
        for (const auto& item : game.OverlayDriver().Find(scrollView)->QueryAll("item-name"))
            out.push_back(std::dynamic_pointer_cast<Label>(item)->Text());
        return out;
    }
    ui_test::UiGame game;
};

TEST(CreditsMenuTest, OpensFromPauseWithTheFileInItsTabsAndUpperCasedCaptions) {
    CreditsGame credits;
    ASSERT_EQ(credits.game.overlay->CurrentStateName(), "Credits");
    EXPECT_EQ(credits.Text("developersTab"), "TEAM");
    EXPECT_EQ(credits.Text("assetsTab"), "ASSETS");
    EXPECT_EQ(credits.Text("acknowledgmentsTab"), "THANKS");
    EXPECT_EQ(credits.Text("backButton"), "BACK");

    const auto file = Vantorel::Api::Utilities::JsonLoader::LoadJsonFile<CreditsMenu::CreditsData>(
        CreditsMenu::CreditsFile);
    ASSERT_TRUE(file);
    const auto developers = credits.RowTexts("developersScrollView");
    ASSERT_EQ(developers.size(), file->developers.size());
    const CreditsMenu::Developer& first = file->developers[0];
    EXPECT_EQ(developers[0],
              "Name: " + first.name + "\nRole: " + first.role + "\nContacts: " + first.contacts);
    const auto assets = credits.RowTexts("assetsScrollView");
    ASSERT_EQ(assets.size(), file->assets.size());
    EXPECT_EQ(assets[0], "Asset: " + file->assets[0].name + "\nAuthor: " + file->assets[0].author);
    const auto thanks = credits.RowTexts("acknowledgmentsScrollView");
    ASSERT_EQ(thanks.size(), file->acknowledgments.size());
    EXPECT_EQ(thanks.back(), file->acknowledgments.back().message);
    auto ui = credits.game.OverlayDriver();
    for (const auto& row : ui.Find("assetsScrollView")->QueryAll("input-action-item"))
        EXPECT_EQ(std::dynamic_pointer_cast<Label>(row->QueryAll("apply-button").at(0))->Text(), "Open");

    // Back to the pause page and in again: the lists are built afresh, not added to.
    ASSERT_TRUE(ui.Click("backButton"));
    credits.game.world.StepFrames(1);
    EXPECT_EQ(credits.game.overlay->CurrentStateName(), "Pause");
    ASSERT_TRUE(credits.game.OverlayDriver().Click("creditsButton"));
    credits.game.world.StepFrames(1);
    EXPECT_EQ(credits.RowTexts("assetsScrollView"), assets);
}

TEST(CreditsMenuTest, EachTabShowsItsPaneAloneAndMarksItsButton) {
    CreditsGame credits;
    const std::array<std::pair<const char*, const char*>, 3> tabs{
        {{"developersTab", "developersContent"},
         {"assetsTab", "assetsContent"},
         {"acknowledgmentsTab", "acknowledgmentsContent"}}};
    auto check = [&](std::size_t chosen) {
        auto ui = credits.game.OverlayDriver();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(ui.Find(tabs[i].second)->Display(), i == chosen ? DisplayMode::Flex : DisplayMode::None)
                << tabs[i].second;
            EXPECT_EQ(ui.Find(tabs[i].first)->HasClass("active"), i == chosen) << tabs[i].first;
        }
    };
    check(0);
    for (std::size_t chosen : {2u, 1u, 1u, 0u}) {
        SCOPED_TRACE(tabs[chosen].first);
        ASSERT_TRUE(credits.game.OverlayDriver().Click(tabs[chosen].first));
        check(chosen);
    }
}

TEST(CreditsMenuTest, LinkButtonsHandTheirAddressToTheOpener) {
    std::vector<std::pair<std::string, std::vector<std::string>>> launched;
    UrlOpener::SetLauncher([&](const std::string& program, const std::vector<std::string>& args) {
        launched.emplace_back(program, args);
        return true;
    });
    {
        CreditsGame credits;
        auto ui = credits.game.OverlayDriver();
        ASSERT_TRUE(ui.Click("assetsTab"));
        auto rows = ui.Find("assetsScrollView")->QueryAll("input-action-item");
        ASSERT_FALSE(rows.empty());
        ui.Click(*rows[0]->QueryAll("apply-button").at(0));
    }
    UrlOpener::SetLauncher({});
    using Launch = std::pair<std::string, std::vector<std::string>>;
    EXPECT_EQ(launched, (std::vector<Launch>{{"xdg-open", {"https://dejavu-fonts.github.io/License.html"}}}));
}

TEST(CreditsMenuTest, MissingDataIsLoggedAndTheTabsStillWork) {
    CreditsGame credits;
    auto* menu = credits.game.world->FindFirst<CreditsMenu>();
    ASSERT_NE(menu, nullptr);
    menu->PopulateUI(nullptr);
    const auto& entries = credits.game.world.Logs().Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().text, "Error - the credits data is missing");
    EXPECT_TRUE(credits.RowTexts("developersScrollView").empty());
    ASSERT_TRUE(credits.game.OverlayDriver().Click("assetsTab"));
    EXPECT_EQ(credits.game.OverlayDriver().Find("assetsContent")->Display(), DisplayMode::Flex);
}

// The cards are laid out on the real page in both languages: each grows to hold its text beside
// its link button, so no text spills over its card onto the next one.
TEST(CreditsMenuTest, EveryCardHoldsItsTextAndTheNextCardStartsBelowIt) {
    for (const char* language : {"en", "ru"}) {
        CreditsGame credits;
        auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
        auto loading = texts->LoadLocalizedText(language);
        credits.game.world.StepFrames(3);
        ASSERT_TRUE(loading.IsCompleted());
        // The captions are read when the page opens.
        auto ui = credits.game.OverlayDriver();
        ASSERT_TRUE(ui.Click("backButton"));
        credits.game.world.StepFrames(1);
        ASSERT_TRUE(credits.game.OverlayDriver().Click("creditsButton"));
        credits.game.world.StepFrames(1);
        ui = credits.game.OverlayDriver();
        for (const char* tab : {"developersTab", "assetsTab"}) {
            ASSERT_TRUE(ui.Click(tab));
            ui.Refresh();
            const auto cards =
                ui.Find(tab == std::string("developersTab") ? "developersScrollView" : "assetsScrollView")
                    ->QueryAll("input-action-item");
            ASSERT_FALSE(cards.empty());
            float previousBottom = -1.0f;
            for (const auto& card : cards) {
                const engine::ui::Rect box = card->LayoutRect();
                const engine::ui::Rect text = card->QueryAll("item-name").at(0)->LayoutRect();
                const engine::ui::Rect button = card->QueryAll("apply-button").at(0)->LayoutRect();
                SCOPED_TRACE(std::string(language) + " " + tab + ": " +
                             std::dynamic_pointer_cast<Label>(card->QueryAll("item-name").at(0))->Text());
                EXPECT_GT(text.width, 0.0f);
                EXPECT_GE(text.y, box.y);
                EXPECT_LE(text.y + text.height, box.y + box.height);
                EXPECT_LE(text.x + text.width, button.x) << "the text stays clear of the button";
                EXPECT_LE(button.x + button.width, box.x + box.width);
                EXPECT_GE(box.y, previousBottom);
                previousBottom = box.y + box.height;
            }
        }
    }
}

} // namespace
