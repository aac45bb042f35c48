#include "engine/testing/TestWorld.h"
#include "engine/toolkit/Messages.h"
#include "game/gameplay/run/GameController.h"
#include "game/gameplay/run/cameras/FreeLookCamera.h"
#include "game/gameplay/run/cameras/GameLookCamera.h"

#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The committed "Game" scene: the run's four messages reach the run controller and switch between
// the cave and the run cameras.
TEST(RunSceneWiringTest, StartAndResetMessagesSwitchBetweenTheCaveAndTheRunCamera) {
    GameTests::GameSceneFixture game;
    auto& world = game.world;
    ASSERT_TRUE(game.Load(2));
    auto* run = world->FindFirst<Healpers::Game::GameController>();
    auto* cave = world->FindFirst<Objects::Cave::FreeLookCamera>(true);
    auto* follow = world->FindFirst<Objects::Cave::GameLookCamera>(true);
    ASSERT_TRUE(run && cave && follow);
    EXPECT_TRUE(cave->IsInitialized()) << "the cave view is on from the start";
    EXPECT_TRUE(cave->Owner().ActiveInTree());
    EXPECT_FALSE(follow->Owner().ActiveInTree());

    engine::toolkit::Messages::Send("ON_START");
    world.StepFrames(1);
    EXPECT_TRUE(run->IsGameStarted());
    EXPECT_FALSE(cave->Owner().ActiveInTree());
    EXPECT_FALSE(cave->IsInitialized());
    EXPECT_TRUE(follow->Owner().ActiveInTree());
    EXPECT_TRUE(follow->IsInitialized());

    world.StepSeconds(5.0f); // the intro plays out: a return is taken once the run runs
    engine::toolkit::Messages::Send("ON_RESET");
    // The return waits for the live path to be cleared and rebuilt over a few dozen frames.
    for (int frame = 0; frame < 600 && (run->IsResetting() || run->IsGameStarted()); ++frame)
        world.StepFrames(1);
    EXPECT_FALSE(run->IsGameStarted());
    EXPECT_FALSE(run->IsResetting());
    EXPECT_TRUE(cave->Owner().ActiveInTree());
    EXPECT_TRUE(cave->IsInitialized());
    EXPECT_FALSE(follow->Owner().ActiveInTree());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u);
}

} // namespace
