#include "game/gameplay/run/cameras/FreeLookCamera.h"

#include "engine/animation/CameraShake.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/run/cameras/GameLookCamera.h"
#include "game/gameplay/run/cameras/PortraitLookCamera.h"
#include "tests/game/gameplay/run/cameras/CameraFixture.h"

namespace {

using Objects::Cave::FreeLookCamera;

class FreeLookCameraTest : public CameraTests::CameraFixture {
protected:
    FreeLookCamera& camera = cameraObject.Attach<FreeLookCamera>();
};

TEST_F(FreeLookCameraTest, ADragPastTheYClampStopsAtNinetyAndTheCurrentAngleNeverOvershoots) {
    camera.Enable();
    Drag({0.0f, 10.0f}); // 50 degrees a frame at the default rotation speed
    for (int frame = 0; frame < 300; ++frame) {
        world.StepFrames(1);
        ASSERT_LE(camera.GetCurrentRotation().y, 90.0f);
    }
    EXPECT_FLOAT_EQ(camera.GetTargetRotation().y, 90.0f);
    EXPECT_NEAR(camera.GetCurrentRotation().y, 90.0f, 1e-3f);
    // Pitch from Y, yaw from X, written as the local rotation.
    EXPECT_LT(engine::Quaternion::Angle(cameraObject.GetTransform().LocalRotation(),
                                        engine::Quaternion::FromEuler(90.0f, 0.0f, 0.0f)),
              0.1f);
}

TEST_F(FreeLookCameraTest, SmoothingTakesTheShorterArcAndStandsStillWhileThePauseHoldsTheClock) {
    camera.Enable();
    camera.SetRotation(170.0f, 0.0f, true);
    camera.SetRotation(-170.0f, 0.0f, false);

    world.StepFrames(1);
    // 20 degrees apart through 180: a tenth of the way (10 per second × 10 ms) is +2.
    EXPECT_NEAR(camera.GetCurrentRotation().x, 172.0f, 1e-3f);

    Managers::GameLogicManager::SetPauseState(true);
    const engine::Quaternion held = cameraObject.GetTransform().LocalRotation();
    Drag({10.0f, 10.0f});
    world.StepFrames(20);
    EXPECT_NEAR(camera.GetCurrentRotation().x, 172.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.GetTargetRotation().x, -170.0f) << "no input is read while paused";
    EXPECT_EQ(cameraObject.GetTransform().LocalRotation(), held);
}

TEST_F(FreeLookCameraTest, DisableReturnsToRestAndStopsListeningToTheScreen) {
    camera.Enable();
    Drag({4.0f, 2.0f});
    world.StepFrames(5);
    ASSERT_GT(camera.GetTargetRotation().x, 0.0f);

    camera.Disable();
    Release();
    Drag({4.0f, 2.0f}); // not heard: the press flag stays clear
    EXPECT_EQ(camera.GetCurrentRotation(), engine::Vector2(0.0f, 0.0f));
    const engine::Quaternion before = cameraObject.GetTransform().LocalRotation();
    world.StepFrames(5);
    EXPECT_EQ(camera.GetTargetRotation(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(cameraObject.GetTransform().LocalRotation(), before) << "an inert camera writes nothing";

    camera.Enable();
    world.StepFrames(5);
    EXPECT_EQ(camera.GetTargetRotation(), engine::Vector2(0.0f, 0.0f)) << "the old press was not heard";
}

TEST_F(FreeLookCameraTest, RotationSpeedMovesLinearlyOverItsTransitionThenLandsExactly) {
    camera.rotationSpeed = 5.0f;
    camera.StartRoutine(camera.SetRotationSpeed(15.0f, 0.1f));
    EXPECT_FLOAT_EQ(camera.rotationSpeed, 5.0f);
    world.StepFrames(5);
    EXPECT_NEAR(camera.rotationSpeed, 10.0f, 1e-3f);
    world.StepFrames(6);
    EXPECT_FLOAT_EQ(camera.rotationSpeed, 15.0f);
}

// The shake receiver offsets the pose the cameras wrote: every follow camera steps before it.
TEST_F(FreeLookCameraTest, EveryFollowCameraStepsBeforeTheShakeReceiver) {
    const int receiver = cameraObject.Attach<engine::animation::ImpulseReceiver>().ExecutionOrder();
    engine::SceneObject& other = world.Object("Other");
    for (const engine::Component* follow :
         {static_cast<engine::Component*>(&camera),
          static_cast<engine::Component*>(&other.Attach<Objects::Cave::GameLookCamera>()),
          static_cast<engine::Component*>(&other.Attach<Objects::Cave::PortraitLookCamera>())})
        EXPECT_LT(follow->ExecutionOrder(), receiver) << follow->TypeName();
}

} // namespace
