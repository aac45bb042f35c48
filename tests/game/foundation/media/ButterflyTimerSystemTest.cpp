/*
 * Tests a timer that sends a butterfly past the cat again and again: a ten-second wait, then a
 * fly-by of nine seconds made of an appearance, a float and a departure. Init supplies the cat and
 * hides the butterfly, Enable starts the cycle and Disable ends it. The tests step the world in
 * small frames and record when the butterfly's visibility changes, or sample its position. A pause
 * freezes both the wait and the flight.
 */
#include "game/foundation/media/ButterflyTimerSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/services/GameLogicManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using Managers::GameLogicManager;
using Shared::Components::ButterflyTimerSystem;

// The cat stands on the path; the butterfly starts out visible, as scenes place it.
class ButterflyTest : public ::testing::Test {
protected:
    ButterflyTest() {
        cat.GetTransform().SetPosition({0.0f, 4.1f, 20.0f});
        // Object and transform are separate fields of the system, and both have to point to the
        // same butterfly.
        system.butterflyObject = &butterfly;
        system.butterflyTransform = &butterfly;
    }
    ~ButterflyTest() override { GameLogicManager::ResetState(); }

    // Real time, which keeps running during a pause, so recorded times include paused stretches.
    double Now() { return world->Time().realSinceStart; }
    // Steps for `seconds` and notes when the butterfly appears and disappears, in seconds from `origin`.
    struct Change {
        double at;
        bool visible;
    };
    // Only changes are recorded, so an empty result means that the visibility stayed as it was at
    // the call, be it shown or hidden.
    std::vector<Change> Watch(double seconds, double origin) {
        std::vector<Change> changes;
        bool visible = butterfly.ActiveInTree();
        // The small margin in the loop condition keeps rounding in the summed frame times from
        // adding one more frame.
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) {
            world.StepFrames(1);
            if (butterfly.ActiveInTree() != visible) {
                visible = butterfly.ActiveInTree();
                changes.push_back({Now() - origin, visible});
            }
        }
        return changes;
    }
    Vector3 Position() const { return butterfly.GetTransform().Position(); }

    // Frames of 0.02 s. The world comes first because the members below are created from it.
    engine::testing::TestWorld world{0.02};
    engine::SceneObject& cat = world.Object("Cat");
    engine::SceneObject& butterfly = world.Object("Butterfly");
    ButterflyTimerSystem& system = world.Object("Run").Attach<ButterflyTimerSystem>();
};

TEST(ButterflyEasingTest, EasesInAndOut) {
    const struct {
        // The values fit 2t² up to the middle and 1 - 2(1 - t)² after it: 0.25 gives 2 x 0.0625 =
        // 0.125, and 0.75 gives 1 - 0.125 = 0.875.
        float t, eased;
    } rows[] = {{0.0f, 0.0f}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.0f, 1.0f}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(ButterflyTimerSystem::EasingFunction(row.t), row.eased) << row.t;
}

TEST_F(ButterflyTest, FlyBysLastNineSecondsAndBeginTenSecondsAfterThePreviousOneEnded) {
    system.Init(cat.GetTransform());
    EXPECT_FALSE(butterfly.ActiveInTree()) << "Init hides the butterfly";
    const double start = Now();
    system.Enable();
    // Fly-bys run from about 10 to 19 s, 29 to 38 s and 48 to 57 s. Stopping at 58 s catches
    // exactly three, each with one appearance and one disappearance.
    const std::vector<Change> changes = Watch(58.0, start);
    ASSERT_EQ(changes.size(), 6u);
    double previousEnd = 0.0;
    for (std::size_t i = 0; i < changes.size(); i += 2) {
        ASSERT_TRUE(changes[i].visible);
        ASSERT_FALSE(changes[i + 1].visible);
        EXPECT_NEAR(changes[i].at - previousEnd, 10.0, 0.03) << "wait before fly-by " << i / 2;
        // Each of the three phases ends on the frame after its time is up.
        EXPECT_NEAR(changes[i + 1].at - changes[i].at, 9.0, 0.1) << "fly-by " << i / 2;
        // The wait is measured from the actual end of the last fly-by, so the small overruns of
        // the phases add up; the checks on absolute times below are looser for that reason.
        previousEnd = changes[i + 1].at;
    }
    EXPECT_NEAR(changes[2].at, 29.0, 0.2);
    EXPECT_NEAR(changes[4].at, 48.0, 0.3);
}

TEST_F(ButterflyTest, AFlyByLandsInFrontOfTheCatFloatsAndLeavesUpAndAway) {
    system.Init(cat.GetTransform());
    system.Enable();
    // Half a second into the appearance, early enough for the cat's move to affect the landing.
    world.StepSeconds(10.5);
    ASSERT_TRUE(butterfly.ActiveInTree());
    cat.GetTransform().SetPosition({0.0f, 4.1f, 30.0f}); // the cat walks on during the appearance
    world.StepSeconds(1.46);                             // the last frames of the two-second appearance
    const Vector3 landing = system.LandingPosition();
    EXPECT_GE(landing.x, -1.0f);
    EXPECT_LE(landing.x, 1.0f);
    EXPECT_FLOAT_EQ(landing.y, 4.1f + 5.0f);
    // Three ahead of the cat's new position at 30. A landing fixed when the fly-by began would be
    // at 23.
    EXPECT_FLOAT_EQ(landing.z, 33.0f) << "the landing follows the cat";
    EXPECT_NEAR(Vector3::Distance(Position(), landing), 0.0f, 0.05f) << "eased in onto the landing";

    // About 16 s after the start, inside the float that lasts from 12 to 17 s. The height now
    // swings around 5 itself, no longer around the landing height of 9.1, so the two checks on y
    // differ on purpose.
    world.StepSeconds(4.06); // deep in the float
    EXPECT_GE(Position().x, -1.0f);
    EXPECT_LE(Position().x, 1.0f);
    EXPECT_NEAR(Position().y, 5.0f, 0.6f);
    EXPECT_NEAR(Position().z, 33.0f, 0.01f);

    // The last two seconds take it ten up and ten on before it is hidden.
    struct Sample {
        double at;
        Vector3 position;
    };
    std::vector<Sample> seen;
    while (butterfly.ActiveInTree()) {
        seen.push_back({Now(), Position()});
        world.StepFrames(1);
    }
    // Guards the index below and makes sure that the sample taken there exists.
    ASSERT_GT(seen.size(), 110u);
    const Sample& last = seen.back();
    // This sample lies 101 frames before the last, and 101 x 0.02 = 2.02 s, just over the length
    // of the departure. The difference between the two therefore covers the whole climb.
    const Sample& before = seen[seen.size() - 102];
    EXPECT_NEAR(last.at - before.at, 2.02, 1e-6);
    EXPECT_NEAR(last.position.y - before.position.y, 10.0f, 0.1f);
    EXPECT_NEAR(last.position.z - before.position.z, 10.0f, 0.1f);
    EXPECT_EQ(Position(), last.position) << "hidden where the last step put it";
}

TEST_F(ButterflyTest, EnableNeedsACatAndStartsOneTimer) {
    system.Enable();
    EXPECT_FALSE(system.IsRunning()) << "no cat yet";
    // Twelve seconds outlast the ten-second wait, so a timer that had started without a cat would
    // show up here.
    EXPECT_TRUE(Watch(12.0, Now()).empty());

    system.Init(cat.GetTransform());
    const double start = Now();
    system.Enable();
    world.StepSeconds(5.0);
    // A restarted wait would end at 15 s instead of 10. Watching until 15.5 s covers that case as
    // well as a second timer.
    system.Enable(); // neither restarts the wait nor adds a second timer
    const std::vector<Change> changes = Watch(10.5, start);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 10.0, 0.05);
    // A second timer would start its own fly-by at 15 s and put the butterfly back at its spawn,
    // five above its landing height.
    EXPECT_LT(Position().y, 4.1f + 5.0f);
}

TEST_F(ButterflyTest, APauseStopsTheWaitAndHoldsTheButterflyInTheAir) {
    system.Init(cat.GetTransform());
    const double start = Now();
    system.Enable();
    world.StepSeconds(5.0);
    GameLogicManager::SetPauseState(true);
    // Twice the usual wait passes during the pause without a fly-by. Five seconds had run before
    // it and five are left after it, so the butterfly appears at 5 + 20 + 5 = 30 s.
    EXPECT_TRUE(Watch(20.0, start).empty());
    GameLogicManager::SetPauseState(false);
    std::vector<Change> changes = Watch(6.0, start);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 30.0, 0.05) << "the wait resumes where it stopped";

    // Brings the fly-by to about four seconds, into the float, where the butterfly would move on
    // each frame if the pause did not hold it.
    world.StepSeconds(3.0);
    GameLogicManager::SetPauseState(true);
    const Vector3 held = Position();
    world.StepSeconds(10.0);
    EXPECT_EQ(Position(), held);
    EXPECT_TRUE(butterfly.ActiveInTree());
}

TEST_F(ButterflyTest, DisableDuringAFlyByHidesTheButterflyAndStopsIt) {
    system.Init(cat.GetTransform());
    const double start = Now();
    system.Enable();
    // Three seconds into the first fly-by.
    world.StepSeconds(13.0);
    ASSERT_TRUE(butterfly.ActiveInTree());
    system.Disable();
    EXPECT_FALSE(system.IsRunning());
    EXPECT_FALSE(butterfly.ActiveInTree());
    const Vector3 stopped = Position();
    // Long enough for at least one more complete cycle, had the timer survived.
    EXPECT_TRUE(Watch(30.0, start).empty());
    EXPECT_EQ(Position(), stopped) << "nothing moves it any more";

    // The next run starts afresh.
    const double restart = Now();
    // No second Init is needed, as the cat is kept. The full ten-second wait applies again and
    // nothing of the broken-off fly-by carries over.
    system.Enable();
    const std::vector<Change> changes = Watch(10.5, restart);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].at, 10.0, 0.05);
}

TEST_F(ButterflyTest, DestroyedDuringAFlyByTheButterflyGoesOutOfSight) {
    struct Case {
        const char* name;
        bool butterflyBelowTheSystem;
    };
    // A butterfly outside the destroyed object lives on and must be hidden by the system. One
    // below it is destroyed along with it, and the clean-up must not stumble over that.
    for (const Case c : {Case{"a butterfly of its own", false}, Case{"a butterfly below the system", true}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& holder = world.Object("Level");
        engine::SceneObject& own =
            c.butterflyBelowTheSystem ? world->CreateObject("Wings", &holder) : butterfly;
        auto& flying = holder.Attach<ButterflyTimerSystem>();
        flying.butterflyObject = &own;
        flying.butterflyTransform = &own;
        // After the destruction the plain reference may refer to an object that is gone, so the
        // checks go through this one, which compares equal to null in that case.
        const engine::Ref<engine::SceneObject> watched(own);
        flying.Init(cat.GetTransform());
        flying.Enable();
        world.StepSeconds(12.0);
        ASSERT_TRUE(own.ActiveInTree());
        world->Destroy(holder);
        world.StepFrames(2);
        if (c.butterflyBelowTheSystem) {
            EXPECT_EQ(watched, nullptr) << "gone with the system";
        } else {
            EXPECT_FALSE(watched->ActiveInTree());
        }
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
    }
}

} // namespace
