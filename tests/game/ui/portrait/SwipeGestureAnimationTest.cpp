// The swipe hints of portrait mode on the virtual clock: they come after about half the
// threshold without a swipe, fade in, move outward with an ease-out, pause and repeat; a swipe
// fades them out; leaving portrait mode stops them.
#include "game/foundation/services/InputManager.h"
#include "game/ui/portrait/PortraitMenu.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using Managers::InputManager;
using UI::Game::Controllers::SwipeGestureAnimation;
using UI::Game::Menus::PortraitMenu;

struct HintsGame {
    HintsGame() {
        InputManager::Look = {};
        game.home->EnterState("Portrait");
        menu = game.world->FindFirst<PortraitMenu>();
    }
    ~HintsGame() { InputManager::Look = {}; }
    std::shared_ptr<engine::ui::Element> Hint(std::string_view name) { return game.HomeDriver().Find(name); }
    float TranslateY(std::string_view name) {
        auto hint = Hint(name);
        return hint->Style().translate ? hint->Style().translate->y.value : 0.0f;
    }
    float TranslateX(std::string_view name) {
        auto hint = Hint(name);
        return hint->Style().translate ? hint->Style().translate->x.value : 0.0f;
    }
    void Swipe(engine::Vector2 look) {
        InputManager::OnScreenPressAction.Invoke(true);
        InputManager::Look = look;
        game.world.StepFrames(1);
        InputManager::OnScreenPressAction.Invoke(false);
    }
    ui_test::UiGame game;
    PortraitMenu* menu = nullptr;
};

// Steps until the hints run; the seconds it took.
double SecondsUntilAnimating(HintsGame& hints) {
    double seconds = 0.0;
    while (!hints.menu->SwipeGestures()->IsAnimating() && seconds < 20.0) {
        hints.game.world.StepSeconds(0.01);
        seconds += 0.01;
    }
    return seconds;
}

TEST(SwipeGestureAnimationTest, HintsComeAtHalfTheThresholdFadeInAndMoveOutward) {
    HintsGame hints;
    ASSERT_NE(hints.menu, nullptr);
    ASSERT_NE(hints.menu->SwipeGestures(), nullptr);
    for (const auto& [name, direction] : SwipeGestureAnimation::Hints) {
        EXPECT_FALSE(hints.Hint(name)->IsVisible()) << name;
        EXPECT_EQ(hints.Hint(name)->Opacity(), 0.0f) << name;
    }
    // The frame step and the monitor both add to the timer, so 7 s of threshold take about 3.5 s.
    const double wait = SecondsUntilAnimating(hints);
    EXPECT_NEAR(wait, 3.5, 0.1);
    EXPECT_FALSE(hints.menu->SwipeGestures()->IsPlayerActive());

    hints.game.world.StepSeconds(0.15);
    const float halfway = hints.Hint("topButton")->Opacity();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.2f);
    hints.game.world.StepSeconds(0.16);
    for (const auto& [name, direction] : SwipeGestureAnimation::Hints) {
        EXPECT_TRUE(hints.Hint(name)->IsVisible()) << name;
        EXPECT_FLOAT_EQ(hints.Hint(name)->Opacity(), 0.3f) << name;
    }

    // Half a second into the move: 1 - 0.5^3 of the 30 pixels, each hint its own way.
    hints.game.world.StepSeconds(0.5);
    const float eased = 30.0f * (1.0f - 0.125f);
    EXPECT_NEAR(hints.TranslateY("topButton"), -eased, 1.0f);
    EXPECT_NEAR(hints.TranslateY("bottomButton"), eased, 1.0f);
    EXPECT_NEAR(hints.TranslateX("leftButton"), -eased, 1.0f);
    EXPECT_NEAR(hints.TranslateX("rightButton"), eased, 1.0f);
    EXPECT_EQ(hints.TranslateX("topButton"), 0.0f);
    // The move ends back at the start and the next one begins after the 0.7 s pause.
    hints.game.world.StepSeconds(0.6);
    EXPECT_EQ(hints.TranslateY("topButton"), 0.0f);
    hints.game.world.StepSeconds(0.7);
    EXPECT_LT(hints.TranslateY("topButton"), -5.0f);
}

TEST(SwipeGestureAnimationTest, ASwipeFadesTheHintsOutAndRestartsTheWait) {
    HintsGame hints;
    SecondsUntilAnimating(hints);
    hints.game.world.StepSeconds(0.5);
    SwipeGestureAnimation& gestures = *hints.menu->SwipeGestures();

    hints.Swipe({0.6f, 0.0f});
    EXPECT_TRUE(gestures.IsPlayerActive());
    EXPECT_FALSE(gestures.IsAnimating());
    EXPECT_EQ(gestures.InactivityTimer(), 0.0f);
    hints.game.world.StepSeconds(0.35);
    for (const auto& [name, direction] : SwipeGestureAnimation::Hints) {
        EXPECT_FALSE(hints.Hint(name)->IsVisible()) << name;
        EXPECT_EQ(hints.Hint(name)->Opacity(), 0.0f) << name;
        EXPECT_EQ(hints.TranslateX(name) + hints.TranslateY(name), 0.0f) << name;
    }
    EXPECT_NEAR(0.35 + SecondsUntilAnimating(hints), 3.5, 0.1) << "the wait starts again from the swipe";
}

TEST(SwipeGestureAnimationTest, LookWithoutAPressOrWhileActiveIsNoSwipe) {
    HintsGame hints;
    SecondsUntilAnimating(hints);
    SwipeGestureAnimation& gestures = *hints.menu->SwipeGestures();
    InputManager::Look = {0.8f, 0.0f};
    hints.game.world.StepFrames(1);
    EXPECT_TRUE(gestures.IsAnimating()) << "a look without a press";

    hints.menu->ShowSwipeGestures(false);
    EXPECT_TRUE(gestures.IsPlayerActive());
    hints.game.world.StepSeconds(1.0);
    const float timer = gestures.InactivityTimer();
    hints.Swipe({0.0f, 0.9f});
    // The Part's own quirk: a swipe while the player already counts as active leaves the timer.
    EXPECT_GE(gestures.InactivityTimer(), timer);
    EXPECT_EQ(hints.menu->GetSwipeDebugInfo().rfind("Inactivity: ", 0), 0u);
}

TEST(SwipeGestureAnimationTest, LeavingPortraitModeStopsTheHintsAndComingBackStartsAfresh) {
    HintsGame hints;
    SecondsUntilAnimating(hints);
    hints.game.world.StepSeconds(0.6);
    ASSERT_LT(hints.TranslateY("topButton"), 0.0f);
    auto top = hints.Hint("topButton");

    hints.game.home->EnterState("Cave");
    EXPECT_EQ(hints.menu->SwipeGestures(), nullptr);
    EXPECT_EQ(hints.menu->GetSwipeDebugInfo(), "Swipe gestures not initialized");
    EXPECT_FALSE(top->IsVisible());
    const float frozen = top->Style().translate->y.value;
    hints.game.world.StepSeconds(1.0);
    EXPECT_EQ(top->Style().translate->y.value, frozen) << "no hint routine runs on";

    hints.game.home->EnterState("Portrait");
    ASSERT_NE(hints.menu->SwipeGestures(), nullptr);
    EXPECT_EQ(hints.menu->SwipeGestures()->InactivityTimer(), 0.0f);
    EXPECT_FALSE(hints.Hint("topButton")->IsVisible());
    EXPECT_NEAR(SecondsUntilAnimating(hints), 3.5, 0.1);
}

} // namespace
