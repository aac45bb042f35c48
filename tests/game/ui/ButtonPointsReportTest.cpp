// The read-only list of the controls on screen that the play tests click by: controls that code
// builds without a name are listed by their card, a scroll view lists only what it shows, every
// control keeps to one line, and named labels are listed with the text they show.
#include "game/ui/pages/ButtonPointsReport.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "tests/game/ui/ShopFixture.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

using UI::ButtonPointsReport;

// One line of the list: a control's (or a label's) document, name and point, and a label's text.
struct Listed {
    std::string document, name, x, y, text;
};

std::vector<Listed> Lines() {
    std::vector<Listed> lines;
    std::istringstream list(ButtonPointsReport::Describe());
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        Listed listed;
        fields >> listed.document >> listed.name >> listed.x >> listed.y;
        std::getline(fields >> std::ws, listed.text);
        lines.push_back(listed);
    }
    return lines;
}

// The names the list gives the document's controls and labels, in order.
std::vector<std::string> NamesIn(const std::string& document) {
    std::vector<std::string> names;
    for (const Listed& line : Lines())
        if (line.document == document) names.push_back(line.name);
    return names;
}

// The text listed for a named label, or "<unlisted>".
std::string LabelText(const std::string& document, const std::string& name) {
    for (const Listed& line : Lines())
        if (line.document == document && line.name == name) return line.text;
    return "<unlisted>";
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
    EXPECT_EQ(std::find(first.begin(), first.end(), "apply-button[Fish_bowl]"), first.end())
        << "the fifth card lies below the grid's view";

    auto grid = std::dynamic_pointer_cast<engine::ui::ScrollView>(game.ui.Find("decorationsGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->MaxScrollOffset(), 0.0f);
    grid->SetScrollOffset(grid->MaxScrollOffset());
    game.world.StepFrames(1);
    const std::vector<std::string> scrolled = NamesIn("HomeUI");
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), "apply-button[Lamp]"), scrolled.end())
        << "its button still inside the view";
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), "apply-button[Fish_bowl]"), scrolled.end());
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

TEST(ButtonPointsReportTest, ARowCaptionOfSeveralLinesKeepsItsButtonOnOneLine) {
    ui_test::UiGame game;
    engine::ui::UiSystem system(game.world.GetWorld());
    system.SetWindowSize(1080, 1920);
    game.overlay->EnterState("Pause");
    ASSERT_TRUE(game.OverlayDriver().Click("creditsButton"));
    game.world.StepFrames(2);
    const std::vector<Listed> lines = Lines();
    for (const Listed& line : lines) {
        EXPECT_TRUE(line.document == "HomeUI" || line.document == "OverlayUI") << line.document;
        EXPECT_FALSE(line.x.empty() || line.y.empty()) << line.name;
        EXPECT_TRUE(std::all_of(line.x.begin(), line.x.end(), ::isdigit)) << line.name << " at " << line.x;
    }
    // A developer row reads "Name: …\nRole: …\nContacts: …".
    const auto row = std::find_if(lines.begin(), lines.end(), [](const Listed& line) {
        return line.name.rfind("apply-button[Name:_", 0) == 0;
    });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->name.find_first_of(" \n"), std::string::npos) << row->name;
    EXPECT_NE(row->name.find("_Role:_"), std::string::npos) << row->name;
}

TEST(ButtonPointsReportTest, ANamedLabelIsListedWithTheTextItShows) {
    ui_test::UiGame game;
    engine::ui::UiSystem system(game.world.GetWorld());
    system.SetWindowSize(1080, 1920);
    game.home->EnterState("Portrait");
    game.world.StepFrames(1);
    EXPECT_EQ(LabelText("HomeUI", "animationNameLabel"), "Pose - 0");
    ASSERT_TRUE(game.HomeDriver().Click("nextButton"));
    game.world.StepFrames(1);
    EXPECT_EQ(LabelText("HomeUI", "animationNameLabel"), "Pose - 1");
}

} // namespace
