/*
 * Checks how MovementComponent carries a walk or a jump from one block to the next, and how the
 * cat is placed on a block. A move command raises the path Z at once, while the position follows
 * over later updates until it lands exactly on the target. The lone fixture calls the update
 * itself with chosen time steps, so positions can be compared step by step. Cases in a table share
 * one component, so its path Z keeps growing from case to case.
 */
#include "tests/game/gameplay/player/CatFixture.h"

#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace CatTests {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A movement component alone on an object, stepped by hand: no cat root, so a finished move
// builds no path and checks no landing.
class LoneMovement : public ::testing::Test {
protected:
    LoneMovement() : move(world.Object("Cat").Attach<MovementComponent>()) {}
    void PlaceAt(const Vector3& position) { move.GetTransform().SetPosition(position); }
    Vector3 Position() const { return move.GetTransform().Position(); }

    // Must stay declared above the reference: members are initialised in declaration order, and
    // the reference is bound to a component that lives in this world.
    engine::testing::TestWorld world;
    MovementComponent& move;
};

// Positions along a walk and a jump, and the step on which each lands. Steps of 1/16 s with a
// 0.25 s jump keep every fraction exact.
TEST_F(LoneMovement, WalksAndJumpsFollowTheirPathsAndLandOnTheTarget) {
    struct Sample {
        int step;
        Vector3 at;
    };
    const struct {
        const char* name;
        float fromX;
        bool jump;
        float toX;
        // The walk covers 0.625 in a step of 0.0625 s, which is 10 a second, so the second step
        // would reach 1.25 and is cut off at the target. The jump takes 0.25 / 0.0625 = 4 steps.
        int landingStep;
        // Z is relative to the starting block. In the jump, x changes by 2 / 4 = 0.5 a step and
        // the height follows half a sine wave 0.5 high: about 4.45 after one step, 4.6 at the
        // middle.
        std::vector<Sample> samples;
    } cases[] = {
        {"walk on the right lane", 1.0f, false, 1.0f, 2, {{1, {1.0f, 4.1f, 0.625f}}}},
        {"jump to the left lane",
         1.0f,
         true,
         -1.0f,
         4,
         {{1, {0.5f, 4.1f + 0.5f * std::sin(0.25f * 3.14159265f), 0.25f}},
          {2, {0.0f, 4.6f, 0.5f}},
          {3, {-0.5f, 4.1f + 0.5f * std::sin(0.75f * 3.14159265f), 0.75f}}}},
    };
    move.jumpDuration = 0.25f;
    const float dt = 0.0625f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read from the component, because the case before has already moved it on by one block.
        const int z = move.GetCurrentPathZ();
        PlaceAt({c.fromX, 4.1f, static_cast<float>(z)});
        c.jump ? move.MoveToLane(c.toX) : move.MoveForward(c.toX);
        EXPECT_EQ(move.GetCurrentPathZ(), z + 1);
        for (int step = 1; step <= c.landingStep; ++step) {
            // Checked before the update, so a move that ends too early is reported with its step,
            // while one that ends too late fails the check after the loop.
            EXPECT_TRUE(move.IsMoving()) << "landed before step " << step;
            move.UpdateComponent(dt);
            for (const Sample& sample : c.samples)
                if (sample.step == step) {
                    const Vector3 expected = sample.at + Vector3(0.0f, 0.0f, static_cast<float>(z));
                    EXPECT_NEAR(Position().x, expected.x, 1e-4f) << "step " << step;
                    EXPECT_NEAR(Position().y, expected.y, 1e-4f) << "step " << step;
                    EXPECT_NEAR(Position().z, expected.z, 1e-4f) << "step " << step;
                }
        }
        EXPECT_FALSE(move.IsMoving());
        // Exact equality is meant here: landing sets the target position itself and leaves no rest
        // from the added steps.
        EXPECT_EQ(Position(), Vector3(c.toX, 4.1f, static_cast<float>(z + 1)));
    }
}

// A jump turns the body towards the new lane and back after landing; a jump that stays on the
// left lane keeps facing forward.
TEST_F(LoneMovement, AJumpTurnsTowardsTheNewLaneAndBackAfterLanding) {
    const struct {
        const char* name;
        float fromX, toX;
        const Quaternion& turn;
    } cases[] = {
        {"right to left", 1.0f, -1.0f, MovementComponent::LeftRotation},
        {"left to right", -1.0f, 1.0f, MovementComponent::RightRotation},
        {"left to left", -1.0f, -1.0f, MovementComponent::ForwardRotation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceAt({c.fromX, 4.1f, static_cast<float>(move.GetCurrentPathZ())});
        move.MoveToLane(c.toX);
        // The command sets the target rotation at once, before any update. The body itself turns
        // during the updates.
        EXPECT_LT(Quaternion::Angle(move.TargetRotation(), c.turn), 0.01f);
        // The limit of 30 steps, or 0.45 s, keeps a jump that doesn't land from hanging the test.
        for (int i = 0; i < 30 && move.IsMoving(); ++i)
            move.UpdateComponent(0.015f);
        ASSERT_FALSE(move.IsMoving());
        EXPECT_LT(Quaternion::Angle(move.TargetRotation(), MovementComponent::ForwardRotation), 0.01f);
        // Landing has only set the target back to forward. The body gets up to 200 more steps, 3
        // s, to follow it.
        for (int i = 0; i < 200 && move.IsRotating(); ++i)
            move.UpdateComponent(0.015f);
        EXPECT_LT(Quaternion::Angle(move.GetTransform().Rotation(), MovementComponent::ForwardRotation),
                  0.5f);
    }
}

TEST_F(LoneMovement, ACommandDuringAMoveIsIgnoredAndAStoppedClockFreezesIt) {
    PlaceAt({1.0f, 4.1f, 0.0f});
    int distances = 0;
    auto token = Managers::EventManager::OnDistanceChange.Add([&](int) { ++distances; });
    move.MoveToLane(-1.0f);
    // Sent while the jump is under way. Had it been accepted, the path Z would be 2 and a second
    // distance would have been announced.
    move.MoveForward(1.0f);
    EXPECT_EQ(move.GetCurrentPathZ(), 1);
    EXPECT_EQ(distances, 1);
    const Vector3 before = Position();
    const Quaternion turn = move.GetTransform().Rotation();
    // A time step of 0 must change neither position nor rotation, and must not end the move
    // either.
    for (int i = 0; i < 10; ++i)
        move.UpdateComponent(0.0f);
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(move.GetTransform().Rotation(), turn);
    EXPECT_TRUE(move.IsMoving());
    // The handler holds a reference to a local counter, while the event is static and outlives the
    // test, so it has to be removed before the function ends.
    Managers::EventManager::OnDistanceChange.Remove(token);
}

class MovementOnTheCat : public CatFixture {};

TEST_F(MovementOnTheCat, PlacingTheCatTruncatesTheBlockAndStandsItAtItsHeight) {
    Start(false);
    std::vector<int> distances;
    auto token = Managers::EventManager::OnDistanceChange.Add([&](int z) { distances.push_back(z); });
    // A yaw of 40 gives the rotation check at the end something to prove: placing the cat must
    // turn it back to forward.
    runCat->GetTransform().SetEuler({0.0f, 40.0f, 0.0f});
    // Z 12.7 is cut to block 12, not rounded to 13, and the given height of 0 is replaced by 4.1.
    // The x is kept.
    runCat->ResetTargetPathZ({1.0f, 0.0f, 12.7f});
    Managers::EventManager::OnDistanceChange.Remove(token);
    EXPECT_EQ(CatPosition(), Vector3(1.0f, 4.1f, 12.0f));
    EXPECT_EQ(runCat->GetCurrentPathZ(), 12);
    EXPECT_EQ(distances, std::vector<int>{12});
    EXPECT_LT(Quaternion::Angle(runCat->GetTransform().Rotation(), MovementComponent::ForwardRotation),
              0.01f);
}

} // namespace
} // namespace CatTests
