#include "game/gameplay/run/cameras/GameLookCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "tests/game/gameplay/run/cameras/CameraFixture.h"

namespace {

using Objects::Cave::GameLookCamera;

class GameLookCameraTest : public CameraTests::CameraFixture {
protected:
    GameLookCamera& camera = cameraObject.Attach<GameLookCamera>();
    engine::Transform& view = cameraObject.GetTransform();
};

TEST_F(GameLookCameraTest, FollowsOnlyTheCatsZOnTheScaledClock) {
    CameraTests::TestCatRoot& cat = MakeCat({1.0f, 4.1f, 10.0f});
    world.StepFrames(1);
    EXPECT_EQ(view.Position(), engine::Vector3::Zero) << "inert until enabled";

    camera.Enable();
    world.StepFrames(1);
    const engine::Vector3 target{0.0f, 1.5f, -3.0f + 10.0f + 0.047f};
    // A tenth of the way per 10 ms frame at smoothSpeed 10.
    EXPECT_LT(engine::Vector3::Distance(view.Position(), target * 0.1f), 1e-4f);

    engine::Time::SetScale(0.0f);
    const engine::Vector3 held = view.Position();
    const engine::Quaternion heldRotation = view.Rotation();
    world.StepFrames(10);
    EXPECT_EQ(view.Position(), held);
    EXPECT_EQ(view.Rotation(), heldRotation);

    engine::Time::SetScale(1.0f);
    cat.GetTransform().SetPosition({-1.0f, 4.1f, 12.0f});
    world.StepFrames(400);
    EXPECT_LT(engine::Vector3::Distance(view.Position(), {0.0f, 1.5f, 9.047f}), 1e-3f)
        << "x and y from the offset";
}

// With tracking off the view is a fixed 45° pitch wherever the cat stands; with it on the camera
// turns towards the cat as it changes lanes.
TEST_F(GameLookCameraTest, CameraTrackingSettingChoosesBetweenTheFixedPitchAndLookingAtTheCat) {
    CameraTests::TestCatRoot& cat = MakeCat({-1.0f, 4.1f, 5.0f});
    camera.Enable();
    const engine::Quaternion pitch = engine::Quaternion::FromEuler(45.0f, 0.0f, 0.0f);
    struct Row {
        bool tracking;
        float catX;
    };
    for (const Row row : {Row{false, -1.0f}, Row{false, 1.0f}, Row{true, -1.0f}, Row{true, 1.0f}}) {
        Settings().gameSettings.CameraTracking = row.tracking;
        cat.GetTransform().SetPosition({row.catX, 4.1f, 5.0f});
        world.StepFrames(400);
        const engine::Vector3 forward = view.Forward();
        if (!row.tracking) {
            EXPECT_LT(engine::Quaternion::Angle(view.Rotation(), pitch), 0.1f) << "cat at x " << row.catX;
        } else {
            const engine::Vector3 toCat = (cat.GetTransform().Position() - view.Position()).Normalized();
            EXPECT_GT(engine::Vector3::Dot(forward, toCat), 0.9999f) << "cat at x " << row.catX;
            EXPECT_EQ(forward.x > 0.0f, row.catX > 0.0f) << "turns towards the lane";
        }
    }
}

TEST_F(GameLookCameraTest, WithoutSmoothRotationItLooksStraightAtTheCatEveryFrame) {
    camera.smoothRotation = false;
    CameraTests::TestCatRoot& cat = MakeCat({1.0f, 4.1f, 3.0f});
    camera.Enable();
    world.StepFrames(1);
    const engine::Vector3 toCat = (cat.GetTransform().Position() - view.Position()).Normalized();
    EXPECT_GT(engine::Vector3::Dot(view.Forward(), toCat), 0.9999f);
}

TEST_F(GameLookCameraTest, ACatThatRegistersAfterEnableIsFollowedAndResetCameraJumpsToIt) {
    camera.Enable();
    world.StepFrames(1);
    EXPECT_EQ(view.Position(), engine::Vector3::Zero) << "no cat yet";

    CameraTests::TestCatRoot& cat = MakeCat({1.0f, 4.1f, 20.0f});
    camera.ResetCamera();
    EXPECT_EQ(view.Position(), engine::Vector3(0.0f, 1.5f, 17.047f));

    camera.Disable(); // only the subscription goes: the camera keeps following
    cat.GetTransform().SetPosition({1.0f, 4.1f, 30.0f});
    world.StepFrames(1);
    EXPECT_GT(view.Position().z, 17.047f);
}

} // namespace
