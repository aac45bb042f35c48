#include "game/gameplay/run/GameController.h"

#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "tests/game/gameplay/run/RunFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Healpers::Game::GameController;
using Managers::GameLogicManager;

class GameControllerTest : public RunTests::RunFixture {
protected:
    // The lane of a block as the run controller picks it.
    float LaneOf(int z) const { return controller->HasPlatformAtPosition(-1, z) ? -1.0f : 1.0f; }
    void ExpectCatOnBlock(int z, const char* where) {
        EXPECT_LT(engine::Vector3::Distance(CatPosition(), {LaneOf(z), 4.1f, static_cast<float>(z)}), 1e-4f)
            << where;
    }
};

// Without an intro sequence the run begins at once, with the warning, on block 0's lane.
TEST_F(GameControllerTest, StartWithoutAnIntroRunsAtOnceOnTheLaneOfBlockZero) {
    BuildRun();
    cat->SetEnabled(false);
    run->StartGame();

    EXPECT_TRUE(world.Logs().Contains(
        engine::LogLevel::Warning, "TimelineManager or PlayerController is null. Starting infinite game."));
    EXPECT_TRUE(run->IsGameStarted());
    EXPECT_TRUE(cat->Enabled());
    EXPECT_TRUE(cat->IsRunActive());
    EXPECT_TRUE(run->staminaComponent->CanUseStamina());
    EXPECT_FLOAT_EQ(run->staminaComponent->currentStamina, 100.0f);
    ExpectCatOnBlock(0, "start");
}

// Which commands each state takes: a start or continue is dropped while resetting or restarting,
// a reset while resetting; a restart during a restart starts over.
TEST_F(GameControllerTest, CommandsDuringAResetOrARestartFollowTheTable) {
    BuildRun();
    run->StartGame();
    world.StepFrames(2);
    using Command = void (*)(GameController&);
    const Command start = [](GameController& c) { c.StartGame(); };
    const Command carryOn = [](GameController& c) { c.ContinueGame(); };
    const Command restart = [](GameController& c) { c.RestartGame(); };
    const Command reset = [](GameController& c) { c.ResetGame(); };
    struct Row {
        const char* busy;
        Command enter, command;
        bool resetting, restarting;
    };
    const Row rows[] = {
        {"start during reset", reset, start, true, false},
        {"continue during reset", reset, carryOn, true, false},
        {"restart during reset", reset, restart, true, false},
        {"reset during reset", reset, reset, true, false},
        {"start during restart", restart, start, false, true},
        {"continue during restart", restart, carryOn, false, true},
        {"restart during restart", restart, restart, false, true},
    };
    for (const Row& row : rows) {
        row.enter(*run);
        world.StepFrames(1);
        row.command(*run);
        EXPECT_EQ(run->IsResetting(), row.resetting) << row.busy;
        EXPECT_EQ(run->IsRestarting(), row.restarting) << row.busy;
        EXPECT_FALSE(run->IsGameStarted()) << row.busy;
        StepUntilSettled();
        ASSERT_FALSE(run->IsResetting() || run->IsRestarting()) << row.busy << " never ended";
        ExpectConsistent(row.busy);
    }
}

// A restart during a restart, and a reset during a restart, each leave one path reset running,
// and the reset clears the restart's flag, so the next start is heard.
TEST_F(GameControllerTest, OverlappingRestartsAndAResetDuringARestartRunOnePathResetAndLeaveNoFlagBehind) {
    BuildRun();
    run->StartGame();
    for (int i = 0; i < 3; ++i) {
        run->RestartGame();
        world.StepFrames(3);
        ExpectConsistent("restart over restart");
    }
    StepUntilSettled();
    ExpectCatOnBlock(0, "after the last restart");
    EXPECT_TRUE(run->IsGameStarted());
    EXPECT_TRUE(cat->IsRunActive());

    run->RestartGame();
    world.StepFrames(3);
    run->ResetGame();
    EXPECT_FALSE(run->IsRestarting());
    StepUntilSettled();
    ExpectConsistent("reset over restart");
    EXPECT_FALSE(run->IsGameStarted());

    run->StartGame();
    EXPECT_TRUE(run->IsGameStarted()) << "a start after the cut-short restart is heard";
}

TEST_F(GameControllerTest, ContinueAfterAStaminaDeathRefillsAndPutsTheCatOnItsBlocksLane) {
    BuildRun();
    run->StartGame();
    int deaths = 0;
    auto token = GameLogicManager::OnPlayerDeathAction.Add([&](Managers::DeathReason) { ++deaths; });
    for (int z = 1; z <= 6; ++z)
        Move();
    world.StepSeconds(11.0);
    GameLogicManager::OnPlayerDeathAction.Remove(token);
    ASSERT_EQ(deaths, 1);
    EXPECT_FALSE(cat->IsRunActive()) << "no taps after death";

    // What the death page does as the sender of "ON_CONTINUE".
    GameLogicManager::ResetState();
    run->ContinueGame();

    EXPECT_FLOAT_EQ(run->staminaComponent->currentStamina, 100.0f);
    EXPECT_TRUE(run->staminaComponent->CanUseStamina());
    EXPECT_TRUE(cat->Enabled());
    EXPECT_TRUE(cat->IsRunActive());
    ExpectCatOnBlock(6, "continue");
}

TEST_F(GameControllerTest, ReturningToTheCavePlacesTheCatAndTheFollowerAtHomeAndStopsTheStamina) {
    BuildRun();
    run->StartGame();
    for (int z = 1; z <= 4; ++z)
        Move();
    Managers::EventManager::RaiseDistanceChange(4); // as the cat's last move does
    world.StepSeconds(2.1);                         // four blocks at two units a second
    ASSERT_GT(follower->GetTransform().Position().z, 3.9f);

    run->ResetGame();
    StepUntilSettled();

    EXPECT_EQ(CatPosition(), GameController::CavePosition);
    EXPECT_EQ(follower->GetTransform().Position(), engine::Vector3::Zero);
    EXPECT_FALSE(cat->Enabled());
    EXPECT_FALSE(cat->IsRunActive());
    EXPECT_FALSE(run->staminaComponent->CanUseStamina());
    EXPECT_FALSE(run->IsGameStarted());
}

// The restart rebuilds the path, then places the cat on block 0 once.
TEST_F(GameControllerTest, RestartPlacesTheCatOnBlockZeroOnceThePathIsRebuilt) {
    BuildRun();
    run->StartGame();
    for (int z = 1; z <= 3; ++z)
        Move();
    std::vector<int> distances;
    auto token = Managers::EventManager::OnDistanceChange.Add([&](int z) { distances.push_back(z); });
    run->RestartGame();
    EXPECT_TRUE(distances.empty()) << "placed only after the rebuild";
    StepUntilSettled();
    Managers::EventManager::OnDistanceChange.Remove(token);
    EXPECT_THAT(distances, ::testing::ElementsAre(0));
    ExpectCatOnBlock(0, "restart");
    EXPECT_TRUE(run->IsGameStarted());
}

// Block 0 without a platform record: the lane comes from the probe at column -1 (none: right).
TEST_F(GameControllerTest, RestartOverABlockZeroWithoutAPlatformTakesTheProbedLane) {
    for (auto& biome : biomes)
        biome->platformBlocks.pathDates.clear();
    BuildRun();
    run->StartGame();
    run->RestartGame();
    StepUntilSettled();
    EXPECT_LT(engine::Vector3::Distance(CatPosition(), {1.0f, 4.1f, 0.0f}), 1e-4f);
    EXPECT_TRUE(cat->IsRunActive());
}

// The follower eases over a one-block move (0.5 s), and a move that cuts into another goes on
// linearly from where it stands; it stands still while paused.
TEST_F(GameControllerTest, TheFollowerEasesOneBlockInHalfASecondAndAnInterruptedMoveRunsLinearly) {
    BuildRun();
    auto z = [&] { return follower->GetTransform().Position().z; };
    Managers::EventManager::RaiseDistanceChange(1);
    world.StepSeconds(0.25);
    EXPECT_NEAR(z(), 0.5f, 0.05f) << "half way at half time (eased)";
    world.StepSeconds(0.26);
    EXPECT_FLOAT_EQ(z(), 1.0f);

    Managers::EventManager::RaiseDistanceChange(2);
    world.StepSeconds(0.1);
    const float eased = z() - 1.0f;
    EXPECT_LT(eased, 0.2f) << "a fresh move starts slowly";
    Managers::EventManager::RaiseDistanceChange(3);
    const float from = z();
    world.StepSeconds(0.1);
    const float linearStep = z() - from;
    EXPECT_NEAR(linearStep, 0.2f, 0.02f) << "two units per second, not eased";

    GameLogicManager::SetPauseState(true);
    world.StepFrames(1); // the step already measured before the pause lands
    const float held = z();
    world.StepFrames(20);
    EXPECT_FLOAT_EQ(z(), held);
}

} // namespace
