/*
 * Checks camera shake by emitting an impulse at a point, stepping frames and reading back the
 * receivers' offsets and transforms. The fixture puts one source on an object of its own, and the
 * tests add receivers, with or without a camera, through a shared helper. A receiver lays its
 * offset over a rest pose, so the transform is compared with that pose plus the offset, and with
 * the bare pose once the shake is over. Active impulses are reached through static calls, so the
 * fixture clears them before and after a test.
 */
#include "engine/animation/CameraShake.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace engine::animation;

class CameraShakeTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    ImpulseSource* source = nullptr;

    CameraShakeTest() {
        ImpulseSource::ClearAll();
        // The world owns the object and its component; this pointer only borrows it and is good
        // for as long as the world member lives.
        source = &world.Object("Shaker").Attach<ImpulseSource>();
        source->decayTime = 0.3f;
        source->radius = 20.0f;
    }
    ~CameraShakeTest() override { ImpulseSource::ClearAll(); }

    ImpulseReceiver& AddReceiver(const char* name, const Vector3& at, bool camera) {
        SceneObject& object = world.Object(name);
        object.GetTransform().SetPosition(at);
        if (camera) object.Attach<engine::render::Camera>();
        return object.Attach<ImpulseReceiver>();
    }
};

TEST_F(CameraShakeTest, AnImpulseShakesTheDrawingCameraAndDecaysToItsRestPose) {
    const Vector3 rest{0.0f, 1.0f, -10.0f};
    ImpulseReceiver& receiver = AddReceiver("Eye", rest, true);
    source->SetSustainTime(0.2f);
    source->EmitAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f});

    float largest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) { // through sustain and decay (0.5 s)
        world.StepFrames(1);
        const Vector3 offset = receiver.GetTransform().Position() - rest;
        EXPECT_EQ(offset.x, 0.0f);
        largest = std::max(largest, std::fabs(offset.y));
    }
    // The distance is sqrt(101), about 10.05 of a radius of 20, so about 0.4975 of the strength is
    // left: 0.5 * 0.4975 = 0.249. The bound of 0.125 is half of that, since the sampled frames
    // need not hit the peak.
    EXPECT_GT(largest, 0.5f * 0.5f * 0.5f); // the full strength is 0.5 less half for distance
    world.StepFrames(5);
    EXPECT_EQ(receiver.GetTransform().Position(), rest);
    EXPECT_TRUE(ImpulseSource::Active().empty());
}

TEST_F(CameraShakeTest, TheShakeWeakensWithDistanceAndOnlyTheDrawingCameraShakes) {
    ImpulseReceiver& near = AddReceiver("Near", {5.0f, 0.0f, 0.0f}, false);
    ImpulseReceiver& far = AddReceiver("Far", {15.0f, 0.0f, 0.0f}, false);
    ImpulseReceiver& beyond = AddReceiver("Beyond", {25.0f, 0.0f, 0.0f}, false);
    ImpulseReceiver& drawing = AddReceiver("Drawing", {0.0f, 0.0f, 0.0f}, true);
    drawing.Owner().Get<engine::render::Camera>()->depth = 1.0f;
    ImpulseReceiver& idle = AddReceiver("Idle", {0.0f, 0.0f, 0.0f}, true);
    source->EmitAt({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    world.StepFrames(1);
    ASSERT_GT(std::fabs(near.Offset().x), 0.1f);
    // The falloff is linear, 1 - 5/20 = 0.75 against 1 - 15/20 = 0.25, so the ratio is 3 whatever
    // value the wave has on this frame.
    EXPECT_NEAR(near.Offset().x / far.Offset().x, 0.75f / 0.25f, 1e-3f);
    EXPECT_EQ(beyond.Offset(), Vector3());
    EXPECT_NE(drawing.Offset(), Vector3());
    EXPECT_EQ(idle.Offset(), Vector3());
}

TEST_F(CameraShakeTest, APlaceGivenDuringTheShakeBecomesTheRestPose) {
    ImpulseReceiver& receiver = AddReceiver("Eye", {}, true);
    source->EmitAt({}, {0.0f, 1.0f, 0.0f});
    world.StepFrames(3);
    ASSERT_NE(receiver.Offset(), Vector3());
    // This overwrites a position that still contains an offset. The receiver has to take the new
    // value as its rest pose rather than put the old one back.
    receiver.GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f}); // as a follow rig would
    world.StepFrames(1);
    EXPECT_EQ(receiver.GetTransform().LocalPosition(), Vector3(4.0f, 0.0f, 0.0f) + receiver.Offset());
    world.StepFrames(60);
    EXPECT_EQ(receiver.GetTransform().LocalPosition(), Vector3(4.0f, 0.0f, 0.0f));
}

// A rig that places its camera every late frame, as the follow cameras do; it joins after the
// receiver, so only the step order keeps it from overwriting the shake.
class LateFollower : public engine::Component {
public:
    Vector3 place{2.0f, 3.0f, 4.0f};
    void LateFrameStep() override { GetTransform().SetLocalPosition(place); }
};

TEST_F(CameraShakeTest, TheShakeLandsOnThePoseAFollowingCameraWroteThatFrame) {
    ImpulseReceiver& receiver = AddReceiver("Eye", {}, true);
    LateFollower& follower = receiver.Owner().Attach<LateFollower>();
    source->EmitAt({}, {0.0f, 1.0f, 0.0f});
    world.StepFrames(2);
    ASSERT_NE(receiver.Offset(), Vector3());
    EXPECT_EQ(receiver.GetTransform().LocalPosition(), follower.place + receiver.Offset());
}

TEST_F(CameraShakeTest, DisablingTheReceiverPutsTheCameraBackAtRest) {
    ImpulseReceiver& receiver = AddReceiver("Eye", {1.0f, 2.0f, 3.0f}, true);
    source->EmitAt({}, {0.0f, 1.0f, 0.0f});
    world.StepFrames(2);
    ASSERT_NE(receiver.GetTransform().LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
    receiver.SetEnabled(false);
    // No frame is stepped in between, so the offset must be taken off inside SetEnabled itself.
    EXPECT_EQ(receiver.GetTransform().LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

} // namespace
