// The run HUD: its labels follow coins and blocks, the stamina bar follows stamina and shakes
// below 70, bonus icons appear, count down and stack, and the lane hints fade in again after a
// new start.
#include "game/ui/hud/GameMenu.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/UserInterfaceEvents.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::DisplayMode;
using engine::ui::Label;
using Managers::EventManager;
using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;
using Managers::Events::UserInterfaceEvents;
using UI::Game::Menus::GameMenu;
using BonusType = GameMenu::BonusType;

class GameMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.home->EnterState("Game");
        hud = game.world->FindFirst<GameMenu>();
        ASSERT_NE(hud, nullptr);
    }
    std::string TextOf(std::string_view name) {
        auto label = std::dynamic_pointer_cast<Label>(ui.Find(name));
        return label ? label->Text() : "<missing>";
    }
    std::string IconText(BonusType type) {
        const auto* icon = hud->BonusIcon(type);
        return icon ? icon->TextLabel->Text() : "<none>";
    }

    ui_test::UiGame game;
    engine::testing::UiDriver ui = game.HomeDriver();
    GameMenu* hud = nullptr;
};

TEST_F(GameMenuTest, LabelsFollowCoinsAndBlocksWithAPunch) {
    EXPECT_EQ(TextOf("coinsLabel"), "0") << "the run controller's run coins before a run";
    EXPECT_EQ(TextOf("distanceTraveledLabel"), "0") << "the cat's block before a run";
    PlayerEvents::RaiseTemporaryCoinsChange(1500);
    EventManager::RaiseDistanceChange(3);
    EXPECT_EQ(TextOf("coinsLabel"), "1,500");
    EXPECT_EQ(TextOf("distanceTraveledLabel"), "3");
    game.world.StepFrames(10); // 0.1 s into the 0.2 s growth
    EXPECT_GT(ui.Find("coinsLabel")->Style().scale->x, 1.0f);
    game.world.StepFrames(40);
    EXPECT_EQ(ui.Find("coinsLabel")->Style().scale->x, 1.0f);

    // Once the HUD is left it follows nothing.
    hud->Disable();
    PlayerEvents::RaiseTemporaryCoinsChange(9);
    EXPECT_EQ(TextOf("coinsLabel"), "1,500");
}

TEST_F(GameMenuTest, StaminaSetsTheBarAndTheShake) {
    auto bar = std::dynamic_pointer_cast<engine::ui::Slider>(ui.Find("staminaSlider"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->High(), 100.0f);
    EXPECT_FALSE(bar->IsPicking());
    struct Case {
        float stamina;
        bool shaking;
        float amplitude;
    };
    // Above 70 the amplitude keeps its last value.
    const Case cases[] = {{80, false, 0.0f}, {70, true, 0.02f}, {47.5f, true, 0.06f},
                          {25, true, 0.1f},  {3, true, 0.1f},   {90, false, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        UserInterfaceEvents::RaiseStaminaChange(c.stamina);
        EXPECT_EQ(bar->Value(), c.stamina);
        EXPECT_EQ(hud->IsShaking(), c.shaking);
        EXPECT_NEAR(hud->ShakeAmplitude(), c.amplitude, 1e-6f);
    }
    UserInterfaceEvents::RaiseStaminaChange(10);
    game.world.StepFrames(5);
    const float shaken = bar->Style().scale->x;
    EXPECT_NE(shaken, 1.0f);
    UserInterfaceEvents::RaiseStaminaChange(95);
    game.world.StepFrames(5);
    EXPECT_EQ(bar->Style().scale->x, shaken) << "the bar stays as last drawn";
}

TEST_F(GameMenuTest, TimedIconsCountDownAndGoStackedOnesCount) {
    BonusEvents::RaiseAddStamina(10.0f);
    BonusEvents::RaiseAddCoinBonus(5);
    EXPECT_TRUE(ui.Find("effectsVisualElement")->Children().empty()) << "stamina and coins show no icon";

    BonusEvents::RaiseAddDoubleCoin(nullptr, 3.0f);
    EXPECT_EQ(IconText(BonusType::DoubleCoin), "3s");
    game.world.StepFrames(100);
    EXPECT_EQ(IconText(BonusType::DoubleCoin), "2s");
    // A second pickup restarts the countdown on the same icon.
    BonusEvents::RaiseAddDoubleCoin(nullptr, 10.0f);
    EXPECT_EQ(IconText(BonusType::DoubleCoin), "10s");
    EXPECT_EQ(ui.Find("effectsVisualElement")->Children().size(), 1u);
    game.world.StepFrames(1001);
    EXPECT_EQ(hud->BonusIcon(BonusType::DoubleCoin), nullptr);
    EXPECT_TRUE(ui.Find("effectsVisualElement")->Children().empty());

    const engine::Color yellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f);
    BonusEvents::RaiseAddExtraLife(nullptr);
    EXPECT_EQ(IconText(BonusType::ExtraLife), "x1");
    EXPECT_EQ(*hud->BonusIcon(BonusType::ExtraLife)->TextLabel->Style().color, yellow);
    BonusEvents::RaiseAddExtraLife(nullptr);
    EXPECT_EQ(IconText(BonusType::ExtraLife), "x2");
    EXPECT_EQ(*hud->BonusIcon(BonusType::ExtraLife)->TextLabel->Style().color, engine::Color::White);
    BonusEvents::RaiseExtraLifeEnded();
    EXPECT_EQ(IconText(BonusType::ExtraLife), "x1");
    BonusEvents::RaiseExtraLifeEnded();
    EXPECT_EQ(hud->BonusIcon(BonusType::ExtraLife), nullptr);

    // A run that ends with a life held starts the next one without icons.
    BonusEvents::RaiseAddExtraLife(nullptr);
    game.home->EnterState("Cave");
    game.home->EnterState("Game");
    EXPECT_EQ(hud->BonusIcon(BonusType::ExtraLife), nullptr);
    BonusEvents::RaiseAddExtraLife(nullptr);
    EXPECT_EQ(IconText(BonusType::ExtraLife), "x1");
}

TEST_F(GameMenuTest, AnIconTakenOffComesBackForTheNextBonusLookingNew) {
    // A stacked icon ends yellow ("x1"), and a timed one does not set the text colour itself.
    BonusEvents::RaiseAddExtraLife(nullptr);
    const auto taken = hud->BonusIcon(BonusType::ExtraLife)->Element;
    BonusEvents::RaiseExtraLifeEnded();
    ASSERT_EQ(hud->BonusIcon(BonusType::ExtraLife), nullptr);

    BonusEvents::RaiseAddDoubleCoin(nullptr, 30.0f); // far from its blinking end
    const auto* icon = hud->BonusIcon(BonusType::DoubleCoin);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Element, taken) << "the element is put up again, not made anew";
    EXPECT_EQ(IconText(BonusType::DoubleCoin), "30s");
    EXPECT_EQ(*icon->TextLabel->Style().color, engine::Color::White);
    EXPECT_EQ(icon->IconElement->Opacity(), 1.0f);
    EXPECT_EQ(ui.Find("effectsVisualElement")->Children().size(), 1u);

    // With the spare in use, a second kind gets an icon of its own.
    BonusEvents::RaiseAddExtraLife(nullptr);
    EXPECT_NE(hud->BonusIcon(BonusType::ExtraLife)->Element, taken);
    EXPECT_EQ(IconText(BonusType::ExtraLife), "x1");
    EXPECT_EQ(ui.Find("effectsVisualElement")->Children().size(), 2u);
}

TEST_F(GameMenuTest, ArrowHintsFadeOutAfterTheFirstBlocksAndInAgainAfterANewStart) {
    ASSERT_EQ(ui.Find("leftArrow")->Display(), DisplayMode::None);
    struct Case {
        int block;
        float opacity;
    };
    // 0 fades in from the start; 9 and beyond change nothing after 8 faded them out.
    const Case cases[] = {{0, 1.0f}, {7, 1.0f}, {8, 0.0f}, {9, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        EventManager::RaiseDistanceChange(c.block);
        game.world.StepFrames(60);
        for (const char* arrow : {"leftArrow", "rightArrow"}) {
            EXPECT_EQ(ui.Find(arrow)->Opacity(), c.opacity) << arrow;
            EXPECT_EQ(ui.Find(arrow)->Display(), c.opacity > 0 ? DisplayMode::Flex : DisplayMode::None)
                << arrow;
        }
    }
    EXPECT_EQ(hud->CalculateOpacity(7), 1.0f);

    // The same block as the last target after a new start still fades the hints in.
    EventManager::RaiseDistanceChange(0);
    game.world.StepFrames(60);
    game.home->EnterState("Cave");
    game.home->EnterState("Game");
    ui = game.HomeDriver();
    EventManager::RaiseDistanceChange(0);
    game.world.StepFrames(60);
    EXPECT_EQ(ui.Find("leftArrow")->Opacity(), 1.0f);
    EXPECT_EQ(ui.Find("leftArrow")->Display(), DisplayMode::Flex);
}

TEST_F(GameMenuTest, LaneButtonsTapAndShrinkTheirArrows) {
    std::vector<bool> taps;
    auto token = PlayerEvents::OnScreenTap.Add([&](bool isLeft) { taps.push_back(isLeft); });
    ASSERT_TRUE(ui.Press("leftButton"));
    EXPECT_EQ(ui.Find("leftArrow")->Style().scale->x, 0.9f);
    ui.Click("leftButton");
    EXPECT_EQ(ui.Find("leftArrow")->Style().scale->x, 1.0f);
    ui.Click("rightButton");
    PlayerEvents::OnScreenTap.Remove(token);
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui.Find("autoMoveButton")->Display(), DisplayMode::None);
}

} // namespace
