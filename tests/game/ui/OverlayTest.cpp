// The overlay: Esc and the pause page's buttons pause, resume and open the settings page, whose
// tabs switch panes and mark their button "active".
#include "engine/toolkit/LogAction.h"
#include "engine/toolkit/MessageReceiver.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/services/InputManager.h"
#include "game/ui/global/SettingsMenu.h"
#include "tests/game/ui/UiFixture.h"

#include "game/gameplay/run/GameController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::ui::DisplayMode;
using Managers::GameLogicManager;
using Managers::InputManager;

TEST(OverlayTest, EscAndThePauseButtonsWalkThePages) {
    ui_test::UiGame game;
    ASSERT_NE(game.overlay, nullptr);
    EXPECT_EQ(game.overlay->CurrentStateName(), "None");
    auto ui = game.OverlayDriver();

    // Each step: what is done, then the state and the pause it leaves.
    struct Step {
        const char* action; // "esc" or a button to click
        const char* state;
        bool paused;
    };
    const Step steps[] = {
        {"esc", "Pause", true},        {"esc", "None", false},
        {"esc", "Pause", true},        {"settingsButton", "Settings", true},
        {"esc", "Pause", true},        {"settingsButton", "Settings", true},
        {"backButton", "Pause", true}, {"resumeButton", "None", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        if (std::string_view(step.action) == "esc")
            InputManager::OnEscAction.Invoke();
        else
            ASSERT_TRUE(ui.Click(step.action));
        game.world.StepFrames(1);
        EXPECT_EQ(game.overlay->CurrentStateName(), step.state);
        EXPECT_EQ(GameLogicManager::IsGamePaused(), step.paused);
    }
}

// The scene's run controller taken away, so the pages answer as a scene without one.
void WithoutTheRunController(ui_test::UiGame& game) {
    if (auto* run = game.world->FindFirst<Healpers::Game::GameController>(true))
        game.world.GetWorld().Destroy(run->Owner());
    game.world.StepFrames(1);
}

TEST(OverlayTest, PausePageShowsTheRunLayoutWithoutARunControllerAndTheTextsUpperCased) {
    ui_test::UiGame game;
    WithoutTheRunController(game);
    GameLogicManager::OnPauseStateChanged.Invoke(true);
    auto ui = game.OverlayDriver();
    ASSERT_NE(ui.Find("quitButton"), nullptr);
    EXPECT_EQ(ui.Find("quitButton")->Display(), DisplayMode::Flex);
    EXPECT_EQ(ui.Find("creditsButton")->Display(), DisplayMode::None);
    EXPECT_FALSE(ui.Find("creditsButton")->IsEnabledSelf());
    EXPECT_EQ(std::static_pointer_cast<engine::ui::Label>(ui.Find("pauseLabel"))->Text(), "PAUSED");
}

TEST(OverlayTest, QuitSendsTheResetOnceAndResumes) {
    ui_test::UiGame game;
    WithoutTheRunController(game);
    auto& listener = game.world.Object("ResetListener");
    listener.SetActive(false);
    auto* receiver = &listener.Attach<engine::toolkit::MessageReceiver>();
    receiver->message = "ON_RESET";
    auto heard = std::make_unique<engine::toolkit::LogAction>();
    heard->text = "reset heard";
    receiver->actions.actions.push_back(std::move(heard));
    listener.SetActive(true);
    // The scene's wiring takes the home side back to the cave on the same message.
    game.home->EnterState("Game");
    GameLogicManager::OnPauseStateChanged.Invoke(true);
    auto ui = game.OverlayDriver();
    game.world.Logs().Clear();

    ASSERT_TRUE(ui.Click("quitButton"));
    auto entries = game.world.Logs().Entries();
    EXPECT_EQ(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.text == "reset heard"; }),
        1);
    EXPECT_EQ(game.overlay->CurrentStateName(), "None");
    EXPECT_FALSE(GameLogicManager::IsGamePaused());
    EXPECT_EQ(game.home->CurrentStateName(), "Cave");
}

TEST(OverlayTest, SettingsTabsSwitchPanesAndMarkTheirButton) {
    ui_test::UiGame game;
    GameLogicManager::OnPauseStateChanged.Invoke(true);
    auto ui = game.OverlayDriver();
    ASSERT_TRUE(ui.Click("settingsButton"));
    game.world.StepFrames(1);
    auto* page = game.world->FindFirst<UI::Global::Menus::SettingsMenu>();
    ASSERT_NE(page, nullptr);

    const char* tabs[] = {"generalTab", "audioTab", "graphicsTab", "controlsTab"};
    const char* panes[] = {"generalContent", "audioContent", "graphicsContent", "controlsContent"};
    auto expectSelected = [&](int selected) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ui.Find(tabs[i])->HasClass("active"), i == selected) << tabs[i];
            EXPECT_EQ(ui.Find(panes[i])->Display(), i == selected ? DisplayMode::Flex : DisplayMode::None)
                << panes[i];
        }
        EXPECT_EQ(page->OpenTab()->Root, ui.Find(panes[selected]));
    };
    expectSelected(0);
    for (int i : {2, 3, 1, 0}) {
        ASSERT_TRUE(ui.Click(tabs[i]));
        expectSelected(i);
    }
    // Opening the page again starts on General whichever tab was open.
    ui.Click("graphicsTab");
    ui.Click("backButton");
    game.world.StepFrames(1);
    ui.Click("settingsButton");
    game.world.StepFrames(1);
    expectSelected(0);
    EXPECT_EQ(std::static_pointer_cast<engine::ui::Label>(ui.Find("audioTab"))->Text(), "Audio");
}

} // namespace
