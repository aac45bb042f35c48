// The home side: the cave menu's buttons move the home state machine and its coins follow the
// purse; the customization menu lists the bought parts per tab and marks the worn one.
#include "engine/ui/controls/Label.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/ui/home/CaveMenu.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::Label;
using Managers::Events::PlayerEvents;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::PartType;

std::string TextOf(engine::testing::UiDriver& ui, std::string_view name) {
    auto label = std::dynamic_pointer_cast<Label>(ui.Find(name));
    return label ? label->Text() : "<missing " + std::string(name) + ">";
}

TEST(HomeMenusTest, CaveButtonsMoveTheHomeStateMachine) {
    const std::pair<const char*, const char*> cases[] = {{"customizationButton", "Customization"},
                                                         {"shopButton", "Shop"},
                                                         {"cameraButton", "Portrait"},
                                                         // through the scene's "ON_START" wiring
                                                         {"startButton", "Game"}};
    for (const auto& [button, state] : cases) {
        SCOPED_TRACE(button);
        ui_test::UiGame game;
        ASSERT_NE(game.home, nullptr);
        EXPECT_EQ(game.home->CurrentStateName(), "Cave");
        auto ui = game.HomeDriver();
        ASSERT_TRUE(ui.Click(button));
        game.world.StepFrames(1);
        EXPECT_EQ(game.home->CurrentStateName(), state);
    }
}

TEST(HomeMenusTest, CaveCoinsFollowThePurseAndTheStartButtonPulsesUntilHovered) {
    ui_test::UiGame game;
    auto ui = game.HomeDriver();
    EXPECT_EQ(TextOf(ui, "coinsLabel"), "0") << "a first launch's purse";
    PlayerEvents::RaiseCoinsChange(12345);
    EXPECT_EQ(TextOf(ui, "coinsLabel"), "12,345");

    auto* cave = game.world->FindFirst<UI::Game::Menus::CaveMenu>();
    ASSERT_TRUE(cave->IsPulsing());
    game.world.StepFrames(20);
    auto start = ui.Find("startButton");
    EXPECT_NE(start->Style().scale->x, 1.0f);
    ASSERT_TRUE(ui.MoveOver("startButton"));
    EXPECT_FALSE(cave->IsPulsing());
    EXPECT_EQ(start->Style().scale->x, 1.4f);
    EXPECT_EQ(start->Style().scale->y, 1.3f);
    EXPECT_EQ(*start->Style().rotate, 5.0f);
    ui.MoveTo(5.0f, 1900.0f);
    EXPECT_TRUE(cave->IsPulsing());
}

TEST(HomeMenusTest, CustomizationListsTheBoughtPartsPerTabAndMarksTheWornOne) {
    ui_test::UiGame game;
    auto* parts = CustomizationController::Get();
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(parts->PurchasePartNamed(PartType::Head, "PartyHat"));
    ASSERT_TRUE(parts->PurchasePartNamed(PartType::Head, "TopHat"));
    ASSERT_TRUE(parts->EquipPartNamed(PartType::Head, "PartyHat"));
    game.home->EnterState("Customization");
    auto ui = game.HomeDriver();

    auto cards = [&] {
        std::vector<std::pair<std::string, bool>> out; // name, worn
        for (const auto& card : ui.Find("customizationGrid")->QueryAll("item-card")) {
            auto name = std::dynamic_pointer_cast<Label>(card->QueryAll("item-name").at(0));
            out.emplace_back(name->Text(), card->QueryAll("apply-button").at(0)->HasClass("active"));
        }
        return out;
    };
    using Cards = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(cards(), (Cards{{"Party hat", true}, {"Top hat", false}}));
    EXPECT_TRUE(ui.Find("headTabButton")->HasClass("active"));
    EXPECT_TRUE(ui.Find("headElement")->HasBackgroundTexture());

    // Putting on the other hat takes the first one off; both buttons change.
    auto topHatButton = ui.Find("customizationGrid")->QueryAll("apply-button").at(1);
    ui.Click(*topHatButton);
    EXPECT_EQ(cards(), (Cards{{"Party hat", false}, {"Top hat", true}}));
    EXPECT_EQ(parts->GetEquippedPartsByType(PartType::Head)->objectName, "TopHat");
    EXPECT_EQ(std::dynamic_pointer_cast<Label>(topHatButton)->Text(), "Take off");

    // A kind with nothing bought: an empty grid and the tab marked.
    ASSERT_TRUE(ui.Click("tailTabButton"));
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(ui.Find("tailTabButton")->HasClass("active"));
    EXPECT_FALSE(ui.Find("headTabButton")->HasClass("active"));

    ASSERT_TRUE(ui.Click("backButton"));
    game.world.StepFrames(1);
    EXPECT_EQ(game.home->CurrentStateName(), "Cave");
}

} // namespace
