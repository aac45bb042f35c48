#include "game/gameplay/run/StaminaComponent.h"

#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/UserInterfaceEvents.h"
#include "tests/game/gameplay/run/RunFixture.h"

#include <vector>

namespace {

using Managers::DeathReason;
using Managers::GameLogicManager;
using Managers::Events::BonusEvents;
using Managers::Events::UserInterfaceEvents;

// A run started without an intro, with every stamina report and death written down.
class StaminaComponentTest : public RunTests::RunFixture {
protected:
    StaminaComponentTest() {
        _reported =
            UserInterfaceEvents::OnStaminaChanged.Add([this](float value) { reported.push_back(value); });
        _pause =
            BonusEvents::OnStaminaStopTimerChanged.Add([this](float left) { pauseLeft.push_back(left); });
        _death = GameLogicManager::OnPlayerDeathAction.Add([this](DeathReason reason) {
            deaths.push_back(reason);
            deathFrame = reported.size();
        });
        BuildRun();
        run->StartGame();
    }
    ~StaminaComponentTest() override {
        UserInterfaceEvents::OnStaminaChanged.Remove(_reported);
        BonusEvents::OnStaminaStopTimerChanged.Remove(_pause);
        GameLogicManager::OnPlayerDeathAction.Remove(_death);
    }
    Healpers::Game::Components::StaminaComponent& Stamina() { return *run->staminaComponent; }

    std::vector<float> reported, pauseLeft;
    std::vector<DeathReason> deaths;
    std::size_t deathFrame = 0;

private:
    engine::HandlerToken _reported, _pause, _death;
};

// 10 per second from 100: the frame that crosses 0 reports the negative value, the next late
// frame reports the death by stamina, and 0 itself is never reported.
TEST_F(StaminaComponentTest, ATapFreeRunDiesOfStaminaInTheLateFrameAfterItCrossesZero) {
    world.StepSeconds(9.9);
    ASSERT_TRUE(deaths.empty());
    world.StepSeconds(0.3);

    ASSERT_EQ(deaths, std::vector<DeathReason>{DeathReason::Stamina});
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(deathFrame, reported.size()) << "nothing is reported after the death";
    EXPECT_LE(reported.back(), 0.0f);
    for (std::size_t i = 1; i < reported.size(); ++i) {
        ASSERT_NEAR(reported[i - 1] - reported[i], 0.1f, 1e-3f) << "10 per second at 10 ms frames";
        ASSERT_NE(reported[i], 0.0f);
    }
    EXPECT_NEAR(static_cast<float>(reported.size()) * 0.01f, 10.0f, 0.02f);
    EXPECT_FALSE(Stamina().CanUseStamina());
    EXPECT_FLOAT_EQ(Stamina().currentStamina, 0.0f);
}

TEST_F(StaminaComponentTest, MovesAndTheStaminaBonusRefillUpToTheMaximumWithoutAReport) {
    world.StepSeconds(3.0); // about 70 left
    const float before = Stamina().currentStamina;
    const std::size_t reports = reported.size();
    Managers::Events::PlayerEvents::RaiseMoveChange();
    EXPECT_FLOAT_EQ(Stamina().currentStamina, before + 5.0f);
    BonusEvents::RaiseAddStamina(20.0f);
    EXPECT_FLOAT_EQ(Stamina().currentStamina, before + 25.0f);
    BonusEvents::RaiseAddStamina(50.0f);
    EXPECT_FLOAT_EQ(Stamina().currentStamina, 100.0f);
    EXPECT_EQ(reported.size(), reports) << "the next late frame reports the value";
}

// The pause timer is reported every late frame (negative with no pause running); while a pause
// runs nothing drains and no stamina is reported; a new pause replaces the running one.
TEST_F(StaminaComponentTest, AStaminaPauseHoldsTheDrainAndANewOneReplacesTheRunningOne) {
    world.StepFrames(10);
    ASSERT_FALSE(pauseLeft.empty());
    EXPECT_LT(pauseLeft.back(), 0.0f);

    BonusEvents::RaiseAddStaminaStop(nullptr, 0.5f);
    world.StepSeconds(0.3);
    BonusEvents::RaiseAddStaminaStop(nullptr, 0.5f); // from now, not added up
    const float held = Stamina().currentStamina;
    const std::size_t reports = reported.size();
    pauseLeft.clear();
    world.StepSeconds(0.45);
    EXPECT_EQ(reported.size(), reports);
    EXPECT_FLOAT_EQ(Stamina().currentStamina, held);
    ASSERT_FALSE(pauseLeft.empty());
    EXPECT_NEAR(pauseLeft.front(), 0.5f, 0.011f);
    EXPECT_GT(pauseLeft.back(), 0.0f);

    world.StepSeconds(0.1);
    EXPECT_GT(reported.size(), reports) << "the drain resumes after 0.5 s";
    EXPECT_LT(Stamina().currentStamina, held);
}

} // namespace
