#include "game/gameplay/run/cameras/PortraitLookCamera.h"

#include "engine/math/Quaternion.h"
#include "tests/game/gameplay/run/cameras/CameraFixture.h"

#include <cmath>

namespace {

using Objects::Cave::PortraitLookCamera;

class PortraitLookCameraTest : public CameraTests::CameraFixture {
protected:
    PortraitLookCameraTest() {
        camera.offsetFromCurve = {0.0f, 4.5f, -12.0f};
        camera.xClamp = {-90, 90};
        camera.yClamp = {0.0f, 1.5f};
    }
    // Drags long enough for the current angles to settle on the clamped targets.
    void Settle(engine::Vector2 look) {
        Drag(look);
        world.StepFrames(400);
        Release();
    }

    PortraitLookCamera& camera = cameraObject.Attach<PortraitLookCamera>();
    engine::Transform& view = cameraObject.GetTransform();
};

TEST_F(PortraitLookCameraTest, EnablingTurnsTheCatToFaceTheCameraAndDisablingTurnsItBack) {
    CameraTests::TestCatRoot& cat = MakeCat({0.5f, 4.1f, -9.0f});
    camera.Enable();
    EXPECT_LT(engine::Quaternion::Angle(cat.GetTransform().Rotation(),
                                        engine::Quaternion::FromEuler(0.0f, 180.0f, 0.0f)),
              0.01f);
    camera.Disable();
    EXPECT_EQ(cat.GetTransform().Rotation(), engine::Quaternion::Identity);
}

// The arc runs curveWidth wide around the cat's x; its height is a parabola peaking at current Y
// in the middle; the depth is the offset's alone. Y drags are inverted.
TEST_F(PortraitLookCameraTest, TheArcFollowsTheClampedAnglesAndAlwaysLooksAtTheCat) {
    CameraTests::TestCatRoot& cat = MakeCat({0.5f, 4.1f, -9.0f});
    camera.Enable();
    struct Row {
        const char* pose;
        engine::Vector2 look;
        engine::Vector3 expected;
    };
    const Row rows[] = {
        {"rest: middle, at the offset's height", {0.0f, 0.0f}, {0.5f, 4.5f, -12.0f}},
        {"dragged down: middle, peak height", {0.0f, -1.0f}, {0.5f, 6.0f, -12.0f}},
        {"dragged left: the arc's left end", {-10.0f, 0.0f}, {0.5f - 10.0f, 4.5f, -12.0f}},
        {"dragged right: the arc's right end", {20.0f, 0.0f}, {0.5f + 10.0f, 4.5f, -12.0f}},
    };
    for (const Row& row : rows) {
        Settle(row.look);
        EXPECT_LT(engine::Vector3::Distance(view.Position(), row.expected), 1e-3f)
            << row.pose << ": at " << view.Position().x << ", " << view.Position().y;
        const engine::Vector3 toCat = (cat.GetTransform().Position() - view.Position()).Normalized();
        EXPECT_GT(engine::Vector3::Dot(view.Forward(), toCat), 0.9999f) << row.pose;
    }
}

TEST_F(PortraitLookCameraTest, AnEmptyXRangePutsTheCameraAtTheArcsStartInsteadOfDividingByZero) {
    camera.xClamp = {0, 0};
    MakeCat({0.0f, 4.1f, -9.0f});
    camera.Enable();
    Settle({5.0f, -1.0f});
    const engine::Vector3 at = view.Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_LT(engine::Vector3::Distance(at, {-10.0f, 4.5f, -12.0f}), 1e-3f);
}

TEST_F(PortraitLookCameraTest, NothingMovesWhilePausedOrWithoutACat) {
    camera.Enable();
    Settle({0.0f, -1.0f});
    EXPECT_EQ(view.Position(), engine::Vector3::Zero) << "no cat: inert";

    MakeCat({0.0f, 4.1f, -9.0f});
    Managers::GameLogicManager::SetPauseState(true);
    Settle({0.0f, -1.0f});
    EXPECT_EQ(view.Position(), engine::Vector3::Zero) << "paused: inert";
}

} // namespace
