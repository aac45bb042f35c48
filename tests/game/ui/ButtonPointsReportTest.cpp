// The read-only list of the controls on screen that the play tests click by: controls that code
// builds without a name are listed by their card, and a scroll view lists only what it shows.
#include "game/ui/pages/ButtonPointsReport.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "tests/game/ui/ShopFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using UI::ButtonPointsReport;

// The names the list gives the document's controls, in order.
std::vector<std::string> NamesIn(const std::string& document) {
    std::vector<std::string> names;
    std::istringstream text(ButtonPointsReport::Describe());
    for (std::string owner, name, x, y; text >> owner >> name >> x >> y;)
        if (owner == document) names.push_back(name);
    return names;
}

TEST(ButtonPointsReportTest, CardButtonsAreListedByTheirCardAndOnlyWhileScrolledIntoView) {
    shop_test::ShopGame game(100);
    // A window of the reference size: the list's pixels are the layout's.
    engine::ui::UiSystem system(game.world.GetWorld());
    system.SetWindowSize(1080, 1920);
    // The cards arrive a few frames apart, as their pictures load.
    game.world.StepFrames(60);
    const std::vector<std::string> first = NamesIn("HomeUI");
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[2], "apply-button[Bed]") << "after the two tabs";
    EXPECT_EQ(first.back(), "backButton");
    EXPECT_EQ(std::find(first.begin(), first.end(), "apply-button[FishBowl]"), first.end())
        << "the fifth card lies below the grid's view";

    auto grid = std::dynamic_pointer_cast<engine::ui::ScrollView>(game.ui.Find("decorationsGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->MaxScrollOffset(), 0.0f);
    grid->SetScrollOffset(grid->MaxScrollOffset());
    game.world.StepFrames(1);
    const std::vector<std::string> scrolled = NamesIn("HomeUI");
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), "apply-button[Lamp]"), scrolled.end())
        << "its button still inside the view";
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), "apply-button[FishBowl]"), scrolled.end());
}

TEST(ButtonPointsReportTest, ABoughtDecorationListsItsUpgradeButtonUnderItsCard) {
    shop_test::ShopGame game(100);
    // A window of the reference size: the list's pixels are the layout's.
    engine::ui::UiSystem system(game.world.GetWorld());
    system.SetWindowSize(1080, 1920);
    // The cards arrive a few frames apart, as their pictures load.
    game.world.StepFrames(60);
    const auto cards = game.Cards("decorationsGrid");
    ASSERT_FALSE(cards.empty());
    game.ui.Click(*shop_test::PartOf(*cards.front(), "apply-button"));
    game.world.StepFrames(2);
    const std::vector<std::string> names = NamesIn("HomeUI");
    EXPECT_NE(std::find(names.begin(), names.end(), "upgrade-button[Bed]"), names.end());
}

} // namespace
