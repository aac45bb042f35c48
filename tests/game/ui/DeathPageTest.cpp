// The death page on the real scene: the reason and the counted-up result, one continue per run
// after a rewarded advert (and the buttons always coming back when no advert plays), restart and
// return home, and how the overlay root is left for the pages after it.
#include "engine/core/Time.h"
#include "engine/platform/AdvertOverlay.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/UiDriver.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Action.h"
#include "engine/toolkit/MessageReceiver.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/AdsEvents.h"
#include "game/gameplay/run/GameController.h"
#include "game/gameplay/run/PlayerCoinComponent.h"
#include "game/ui/AdsManager.h"
#include "game/ui/global/DeathMenu.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::platform::AdvertMode;
using Managers::DeathReason;
using Managers::GameLogicManager;
using UI::Global::Menus::DeathMenu;

// The advert switch for one test; the advert service is asked about the network when the
// fixture makes the managers, so the scope comes first.
struct AdvertScope {
    explicit AdvertScope(AdvertMode mode) {
        engine::platform::Adverts::SetModeOverride(mode);
        Managers::Ads::AdsManager::ADRewardId = "test-unit";
    }
    ~AdvertScope() {
        engine::platform::Adverts::Reset();
        Managers::Ads::AdsManager::ADRewardId.clear();
    }
};

// Notes each run-controller message as it arrives, with the pause and the overlay state then.
struct Heard {
    std::string message;
    bool paused;
    std::string overlayState;
    bool operator==(const Heard&) const = default;
};

class RecordAction : public engine::toolkit::Action {
public:
    RecordAction(std::string message, std::vector<Heard>& heard, UI::Global::UIGlobalController& overlay)
        : _message(std::move(message)), _heard(heard), _overlay(overlay) {}
    void Execute(engine::SceneObject*) override {
        _heard.push_back({_message, GameLogicManager::IsGamePaused(), _overlay.CurrentStateName()});
    }

private:
    std::string _message;
    std::vector<Heard>& _heard;
    UI::Global::UIGlobalController& _overlay;
};

class DeathPage {
public:
    explicit DeathPage(AdvertMode mode)
        : _adverts(mode), game({{"Managers.Ads.AdsManager", engine::toolkit::ManagerSource::BareObject}}) {
        page = game.world->FindFirst<DeathMenu>();
        auto& listener = game.world.Object("RunMessages");
        listener.SetActive(false);
        for (const char* message : {"ON_CONTINUE", "ON_RESTART", "ON_RESET"}) {
            auto& receiver = listener.Attach<engine::toolkit::MessageReceiver>();
            receiver.message = message;
            receiver.actions.actions.push_back(std::make_unique<RecordAction>(message, heard, *game.overlay));
        }
        listener.SetActive(true);
        game.world.StepFrames(1); // the first advert loads
    }

    // The cat dies; the page plays its whole entrance.
    void Die(DeathReason reason = DeathReason::Stamina) {
        game.overlay->HandleDeathAction(reason);
        game.world.StepSeconds(3.0);
    }
    std::shared_ptr<engine::ui::Element> Find(const char* name) { return game.OverlayDriver().Find(name); }
    std::string Text(const char* name) {
        auto label = std::dynamic_pointer_cast<engine::ui::Label>(Find(name));
        return label ? label->Text() : "(no " + std::string(name) + ")";
    }
    bool Click(const char* name) { return game.OverlayDriver().Click(name); }
    bool ContinueOffered() {
        auto button = Find("continueButton");
        return button && button->IsVisible() && button->IsEnabledSelf();
    }
    bool ButtonsEnabled() { return Find("buttonsElement") && Find("buttonsElement")->IsEnabledSelf(); }
    std::string State() { return game.overlay->CurrentStateName(); }

private:
    AdvertScope _adverts;

public:
    ui_test::UiGame game;
    DeathMenu* page = nullptr;
    std::vector<Heard> heard;
};

TEST(DeathPageTest, ShowsTheReasonAndCountsUpTheRunsCoinsAndDistance) {
    DeathPage death(AdvertMode::Offline);
    ASSERT_NE(death.page, nullptr);
    auto* run = Healpers::Game::GameController::Get();
    ASSERT_NE(run, nullptr);
    const std::string distance = std::to_string(static_cast<int>(run->GetTargetPathZ())) + "m";

    struct Case {
        DeathReason reason;
        int coins;
        const char* reasonText;
        const char* coinsText;
    };
    const Case cases[] = {
        {DeathReason::Stamina, 0, "Your cat ran out of stamina", "0"},
        {DeathReason::Fall, 1234, "Your cat fell into a gap", "1,234"},
        // Whatever the restart left in the run.
        {DeathReason::Trap, 0, "Your cat was caught in a trap", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reasonText);
        if (c.coins > 0) run->playerCoinComponent->AddTemporaryCoins(c.coins);
        death.game.world.Logs().Clear();
        death.game.overlay->HandleDeathAction(c.reason);
        EXPECT_EQ(death.State(), "Death");
        EXPECT_TRUE(death.game.world.Logs().Contains(engine::LogLevel::Info, "DeathMenu Enable"));
        EXPECT_EQ(death.Text("deathReasonLabel"), c.reasonText);
        EXPECT_EQ(death.Text("deathLabel"), "Oh no!");
        // Before the counters start the page still hides its stats and buttons.
        EXPECT_EQ(death.Find("buttonsElement")->Opacity(), 0.0f);
        death.game.world.StepSeconds(1.25);
        // Just after the counters start: a run without coins shows 0 from their first frame.
        if (c.coinsText && std::string_view(c.coinsText) == "0") {
            EXPECT_EQ(death.Text("coinsLabel"), "0");
        }
        death.game.world.StepSeconds(2.0);
        EXPECT_EQ(death.Text("coinsLabel"), c.coinsText
                                                ? std::string(c.coinsText)
                                                : engine::text::Format("{0:N0}", run->GetTemporaryCoins()));
        EXPECT_EQ(death.Text("distanceLabel"), distance);
        EXPECT_EQ(death.Find("buttonsElement")->Opacity(), 1.0f);
        EXPECT_EQ(death.game.overlay->secondRootElement->Opacity(), 1.0f);
        ASSERT_TRUE(death.Click("restartButton"));
        death.game.world.StepFrames(1);
    }
}

TEST(DeathPageTest, TheReasonStaysInItsLanguageWhileTheCaptionsFollowTheSwitch) {
    DeathPage death(AdvertMode::Offline);
    death.Die(DeathReason::Fall);
    auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
    auto loading = texts->LoadLocalizedText("ru");
    death.game.world.StepFrames(3);
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_EQ(death.Text("deathLabel"), "Ой-ой!");
    EXPECT_EQ(death.Text("restartButton"), "Ещё раз");
    EXPECT_EQ(death.Text("deathReasonLabel"), "Your cat fell into a gap");
}

TEST(DeathPageTest, OneContinuePerRunAfterAWatchedAdvert) {
    DeathPage death(AdvertMode::Online);
    death.Die();
    ASSERT_TRUE(death.ContinueOffered());
    ASSERT_TRUE(death.Click("continueButton"));
    EXPECT_FALSE(death.ButtonsEnabled()) << "no second press while the advert plays";
    EXPECT_NE(death.game.world->FindFirst<engine::platform::AdvertOverlay>(), nullptr);
    death.game.world.StepSeconds(engine::platform::RewardedAdvert::Length + 0.5);

    EXPECT_EQ(death.heard, (std::vector<Heard>{{"ON_CONTINUE", false, "Death"}}));
    EXPECT_EQ(death.State(), "None");
    EXPECT_EQ(death.page->AdCounts(), 0);
    EXPECT_FALSE(GameLogicManager::IsGameEnd());
    EXPECT_EQ(death.game.world->FindFirst<engine::platform::AdvertOverlay>(), nullptr);

    // The same run: no second continue, though the next advert has loaded.
    death.Die();
    EXPECT_FALSE(death.ContinueOffered());
    EXPECT_FALSE(death.Find("continueButton")->IsVisible());
    ASSERT_TRUE(death.Click("restartButton"));

    // The run controller's new run gives the continue back.
    Managers::Events::AdsEvents::RaiseRewardCount();
    death.Die();
    EXPECT_TRUE(death.ContinueOffered());
}

// The advert stand-in's page reads in the player's language, like the page that called it.
TEST(DeathPageTest, TheAdvertPageSpeaksTheChosenLanguage) {
    DeathPage death(AdvertMode::Online);
    auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
    auto loading = texts->LoadLocalizedText("ru");
    death.game.world.StepFrames(3);
    ASSERT_TRUE(loading.IsCompleted());
    death.Die();
    ASSERT_TRUE(death.Click("continueButton"));
    auto* overlay = death.game.world->FindFirst<engine::platform::AdvertOverlay>();
    ASSERT_NE(overlay, nullptr);
    engine::testing::UiDriver advert(overlay->Owner().Get<engine::ui::UiDocument>()->Root());
    auto text = [&](const char* name) {
        auto label = std::dynamic_pointer_cast<engine::ui::Label>(advert.Find(name));
        return label ? label->Text() : std::string("(no ") + name + ")";
    };
    EXPECT_EQ(text("advertTitle"), "Реклама");
    EXPECT_EQ(text("advertCountdown"), "Награда через 5 с");
    death.game.world.StepSeconds(2.5);
    EXPECT_EQ(text("advertCountdown"), "Награда через 3 с");
}

TEST(DeathPageTest, APressThatPlaysNoAdvertGivesTheButtonsBack) {
    struct Case {
        const char* name;
        AdvertMode mode;
        bool offered;        // Continue shown at the death
        const char* logLine; // the error the press leaves, if any
    };
    const Case cases[] = {
        {"no network at start-up", AdvertMode::Offline, false, nullptr},
        {"closed before its end", AdvertMode::DismissEarly, true, "HandleAdDismissed"},
        {"failed to show", AdvertMode::FailShow, true, "HandleAdFailedToShow"},
        {"nothing loaded", AdvertMode::FailLoad, true, "rewarded add is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathPage death(c.mode);
        death.Die();
        EXPECT_EQ(death.ContinueOffered(), c.offered);
        if (!c.offered) continue;
        death.game.world.Logs().Clear();
        ASSERT_TRUE(death.Click("continueButton"));
        death.game.world.StepFrames(3);
        EXPECT_TRUE(death.game.world.Logs().Contains(engine::LogLevel::Error, c.logLine));
        EXPECT_TRUE(death.ButtonsEnabled());
        EXPECT_TRUE(death.ContinueOffered());
        EXPECT_EQ(death.page->AdCounts(), 1);
        EXPECT_EQ(death.State(), "Death");
        EXPECT_TRUE(death.heard.empty());
        // The way out stays open.
        ASSERT_TRUE(death.Click("quitButton"));
        EXPECT_EQ(death.State(), "None");
    }
}

TEST(DeathPageTest, RestartUnpausesBeforeItsMessageAndQuitSendsItsMessageFirst) {
    for (const char* button : {"restartButton", "quitButton"}) {
        SCOPED_TRACE(button);
        DeathPage death(AdvertMode::Offline);
        death.Die();
        GameLogicManager::SetPauseState(true);
        ASSERT_TRUE(death.Click(button));
        EXPECT_FALSE(death.ButtonsEnabled());
        const bool restart = std::string_view(button) == "restartButton";
        EXPECT_EQ(death.heard, (std::vector<Heard>{restart ? Heard{"ON_RESTART", false, "None"}
                                                           : Heard{"ON_RESET", true, "Death"}}));
        EXPECT_EQ(death.State(), "None");
        EXPECT_FALSE(GameLogicManager::IsGamePaused());
        EXPECT_FALSE(GameLogicManager::IsGameEnd());
    }
}

TEST(DeathPageTest, AFailedDeathShowsTheWholePageAndLeavesTheRootForTheNextPage) {
    DeathPage death(AdvertMode::Offline);
    if (auto* run = Healpers::Game::GameController::Get()) death.game.world.GetWorld().Destroy(run->Owner());
    death.game.world.StepFrames(1);
    death.game.world.Logs().Clear();
    death.game.overlay->HandleDeathAction(DeathReason::Fall);
    EXPECT_TRUE(death.game.world.Logs().Contains(engine::LogLevel::Error, "Error - GameController is null"));
    for (const char* name : {"statsContainer", "buttonsElement"})
        EXPECT_EQ(death.Find(name)->Opacity(), 1.0f) << name;
    EXPECT_EQ(death.game.overlay->secondRootElement->Opacity(), 1.0f);
    ASSERT_TRUE(death.Click("quitButton"));

    auto& root = *death.game.overlay->secondRootElement;
    EXPECT_FALSE(root.Style().opacity.has_value());
    EXPECT_FALSE(root.Style().transitionDuration.has_value());
    GameLogicManager::OnPauseStateChanged.Invoke(true);
    death.game.world.StepFrames(1);
    EXPECT_EQ(root.Opacity(), 1.0f);
    EXPECT_NE(death.Find("pauseLabel"), nullptr);
}

TEST(DeathPageTest, TheFallingCatStartsAcrossTheMiddleHalfOfThePanel) {
    DeathPage death(AdvertMode::Offline);
    // A landscape window: its width in pixels (1280) is not the panel's in reference pixels.
    engine::ui::UiSystem ui(death.game.world.GetWorld());
    ui.SetWindowSize(1280, 720);
    const float width = ui.PanelSize().x;
    ASSERT_GT(width, 0.0f);
    for (int round = 0; round < 12; ++round) {
        death.game.overlay->HandleDeathAction(DeathReason::Stamina);
        auto icon = death.Find("catFallingIcon");
        ASSERT_NE(icon, nullptr);
        const auto left = icon->Style().left;
        ASSERT_TRUE(left.has_value());
        EXPECT_GE(left->value, width / 4 - 1.0f);
        EXPECT_LT(left->value, width * 3 / 4);
        ASSERT_TRUE(death.Click("restartButton"));
    }
}

} // namespace
