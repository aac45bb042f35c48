// Resets, deaths, continues and run blocks in random order never leave the live path, the grid
// and the pools disagreeing, and the last reset always ends with exactly the initial path.

#include "game/gameplay/path/PathController.h"

#include "tests/game/gameplay/path/PathFixture.h"

#include <random>

namespace PathTests {
namespace {

using engine::LogLevel;

engine::Routine Inner(bool* ran) {
    co_await engine::NextFrame();
    *ran = true;
}

engine::Routine Outer(bool* ran) {
    co_await Inner(ran);
}

// Whether stopping a routine also stops the routine it awaits nested (the reset relies on it).
bool NestedRoutinesStopWithTheirCaller(engine::testing::TestWorld& world) {
    auto& owner = world.Object("Probe").Attach<engine::Component>();
    bool ran = false;
    owner.StopRoutine(owner.StartRoutine(Outer(&ran)));
    world.StepFrames(2);
    world.GetWorld().Destroy(owner.Owner());
    return !ran;
}

// Waits on a reset as the run controller does.
class ResetCaller : public engine::Component {
public:
    int finished = 0;
    engine::Routine Reset(PathController& controller) {
        co_await controller.ResetControllerAsync();
        ++finished;
    }
};

class PathResetPropertyTest : public PathFixture, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PathResetPropertyTest, AnyOrderOfResetsDeathsContinuesAndBlocksKeepsThePathWhole) {
    if (!NestedRoutinesStopWithTheirCaller(world))
        GTEST_SKIP() << "nested routines do not stop with their caller on this engine yet";
    biomes[0]->biomeDistance = 5;
    biomes[1]->biomeDistance = 5;
    Build();
    world.StepFrames(14);
    auto& run = world.Object("Run").Attach<ResetCaller>();
    std::mt19937 draws(GetParam());
    int resets = 0;

    for (int step = 0; step < 60; ++step) {
        const std::string where = "step " + std::to_string(step);
        switch (draws() % 5) {
        case 0:
            PutCatAt(0);
            run.StartRoutine(run.Reset(*controller));
            ++resets;
            break;
        case 1:
            controller->OnPlayerDeathAction(Managers::DeathReason::Fall);
            break;
        case 2:
            controller->ResetPlatforms();
            break;
        default:
            // The cat moves only while no reset runs; its blocks may still be in flight when one starts.
            if (!controller->IsResetting()) Move();
            break;
        }
        world.StepFrames(static_cast<int>(draws() % 7));
        ExpectConsistent(where);
        if (HasFatalFailure()) return;
    }

    PutCatAt(0);
    run.StartRoutine(run.Reset(*controller));
    ++resets;
    for (int frame = 0; frame < 400 && run.finished < resets; ++frame)
        world.StepFrames(1);
    world.StepFrames(5);

    EXPECT_EQ(run.finished, resets) << "every caller's wait ends, also for a reset that was replaced";
    ExpectConsistent("after the last reset");
    ASSERT_EQ(controller->ActivePlatforms().size(), 40u);
    for (int z = 0; z < 40; ++z)
        EXPECT_FLOAT_EQ(controller->ActivePlatforms()[static_cast<std::size_t>(z)].ZPosition,
                        static_cast<float>(z));
    EXPECT_FALSE(world.Logs().Contains(LogLevel::Error, "Object pool is empty! Platform"));
    EXPECT_FALSE(world.Logs().Contains(LogLevel::Warning, "Object is already in its pool! Platform"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PathResetPropertyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

} // namespace
} // namespace PathTests
