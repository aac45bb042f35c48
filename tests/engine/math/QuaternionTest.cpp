/*
 * Fixes the rotation conventions of Quaternion: angles in degrees, roll applied before pitch
 * before yaw, and products that apply their right-hand factor first. Results are compared either
 * by rotating vectors and using Near, or by the angle between two rotations using SameRotation,
 * since trigonometry leaves noise that a relative == would not forgive next to zero. Later cases
 * build on the earlier conventions, as their expected values come from FromEuler.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathAssertions.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(MathQuaternion, EulerAnglesFollowTheAxisConventionsAndTheZXYOrder) {
    const struct {
        const char* what;
        // Pitch about X, yaw about Y and roll about Z, in degrees.
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {"yaw 90 turns forward to right", {0, 90, 0}, Vector3::Forward, Vector3::Right},
        {"yaw 90 turns right to back", {0, 90, 0}, Vector3::Right, Vector3::Back},
        {"pitch 90 tips forward down", {90, 0, 0}, Vector3::Forward, Vector3::Down},
        {"roll 90 turns right to up", {0, 0, 90}, Vector3::Right, Vector3::Up},
        {"yaw -90 turns forward to left", {0, -90, 0}, Vector3::Forward, Vector3::Left},
        {"X before Y: pitch then yaw", {90, 90, 0}, Vector3::Forward, Vector3::Down},
        {"Z before Y: roll then yaw", {0, 90, 90}, Vector3::Right, Vector3::Up},
        {"Z before X: roll then pitch", {90, 0, 90}, Vector3::Right, Vector3::Forward},
        {"all three", {90, 90, 90}, Vector3::Right, Vector3::Right},
    };
    // The combined rows tell the orders apart. In "all three", roll takes right to up, pitch takes
    // up to forward and yaw takes forward back to right.
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::FromEuler(c.euler) * c.input, c.expected)) << c.what;
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromEuler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::Up)));
}

TEST(MathQuaternion, CompositionAppliesTheRightHandSideFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up);
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward, Vector3::Down));
    // Yaw goes first and gives right, which is the pitch axis, so pitch leaves it there.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward, Vector3::Right));
    // A vector off the axes would expose an error in a component that the unit axes multiply by
    // zero.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3(1, 2, 3), yaw * (pitch * Vector3(1, 2, 3))));
}

TEST(MathQuaternion, FacingRotationLooksAlongTheDirection) {
    const struct {
        const char* what;
        Vector3 forward;
        // Forward alone leaves the roll open. With up = right, the rotation has to carry the up
        // axis to the right, which is a roll of -90.
        Vector3 up;
        Quaternion expected;
    } cases[] = {
        {"right is yaw 90", Vector3::Right, Vector3::Up, Quaternion::FromEuler(0, 90, 0)},
        {"forward is identity", Vector3::Forward, Vector3::Up, Quaternion::Identity},
        {"back is yaw 180", Vector3::Back, Vector3::Up, Quaternion::FromEuler(0, 180, 0)},
        {"down is pitch 90", Vector3::Down, Vector3::Up, Quaternion::FromEuler(90, 0, 0)},
        {"length does not matter", Vector3(5, 0, 5), Vector3::Up, Quaternion::FromEuler(0, 45, 0)},
        {"up vector sets the roll", Vector3::Forward, Vector3::Right, Quaternion::FromEuler(0, 0, -90)},
        {"zero direction is identity", Vector3::Zero, Vector3::Up, Quaternion::Identity},
        {"forward parallel to up turns the shortest way", Vector3::Up, Vector3::Up,
         Quaternion::FromEuler(-90, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameRotation(Quaternion::FacingRotation(c.forward, c.up), c.expected)) << c.what;
}

TEST(MathQuaternion, FacingRotationKeepsUpAsUprightAsItCan) {
    // None of these is vertical: there the projection of up used below would have zero length.
    const Vector3 directions[] = {{1, 2, 3}, {-4, -1, 0.5f}, {0.2f, -3, -1}, {-1, 0, -1}};
    for (const Vector3& direction : directions) {
        const Quaternion facing = Quaternion::FacingRotation(direction);
        EXPECT_TRUE(Near(facing * Vector3::Forward, direction.Normalized())) << direction.ToString();
        const Vector3 up = facing * Vector3::Up;
        // The rotated up is the world up with its part along the direction removed.
        const Vector3 f = direction.Normalized();
        // For (-1, 0, -1) the dot product is 0, so the expected up is the world up itself.
        const Vector3 expectedUp = (Vector3::Up - f * Vector3::Dot(Vector3::Up, f)).Normalized();
        EXPECT_TRUE(Near(up, expectedUp)) << direction.ToString();
    }
}

TEST(MathQuaternion, EulerRoundTrip) {
    // Each pitch lies strictly within 90 degrees of level (350 is -10, 280 is -80), where the
    // angles are unique up to full turns. A pitch of 100 could come back as a different triple for
    // the same rotation.
    const Vector3 angles[] = {{10, 20, 30}, {350, 200, 5},  {45, 0, 0},
                              {0, 0, 270},  {80, 300, 120}, {280, 15, 359}};
    for (const Vector3& euler : angles) {
        const Vector3 back = Quaternion::FromEuler(euler).ToEuler();
        // DeltaAngle ignores full turns, so a pitch of 350 may come back as -10. Yaw is held to 0
        // up to 360 below.
        EXPECT_NEAR(engine::math::DeltaAngle(back.x, euler.x), 0, 1e-3f) << euler.ToString();
        EXPECT_NEAR(engine::math::DeltaAngle(back.y, euler.y), 0, 1e-3f) << euler.ToString();
        EXPECT_NEAR(engine::math::DeltaAngle(back.z, euler.z), 0, 1e-3f) << euler.ToString();
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // At ±90 pitch yaw and roll share an axis: the angles differ, the rotation does not.
    for (const Vector3& locked : {Vector3(90, 30, 40), Vector3(-90, 200, 10)}) {
        const Quaternion q = Quaternion::FromEuler(locked);
        EXPECT_TRUE(SameRotation(Quaternion::FromEuler(q.ToEuler()), q)) << locked.ToString();
        // Roll is reported as 0 and yaw takes up the whole turn: (90, 30, 40) is the same rotation
        // as (90, -10, 0).
        EXPECT_FLOAT_EQ(q.ToEuler().z, 0);
    }
}

TEST(MathQuaternion, SlerpAndLerpClampTAndTakeTheShortArc) {
    const Quaternion a = Quaternion::Identity;
    const Quaternion b = Quaternion::FromEuler(0, 90, 0);
    const Quaternion flipped(-b.x, -b.y, -b.z, -b.w); // the same rotation, on the far side of the sphere
    // Both functions share one signature, so the same checks run on each through a function
    // pointer.
    for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_TRUE(SameRotation(interpolate(a, b, -1), a));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 2), b));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 0.5f), Quaternion::FromEuler(0, 45, 0)));
        // Blending towards the negated quaternion without switching its sign would go the long way
        // and give -135 degrees instead of 45.
        EXPECT_TRUE(SameRotation(interpolate(a, flipped, 0.5f), Quaternion::FromEuler(0, 45, 0)));
    }
    // Only Slerp keeps a constant angular speed.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::FromEuler(0, 22.5f, 0)));
    // At the midpoint symmetry makes both agree. At a quarter, a straight blend reaches only about
    // 21.6 degrees, far outside the 0.01 degree tolerance.
    EXPECT_FALSE(SameRotation(Quaternion::Lerp(a, b, 0.25f), Quaternion::FromEuler(0, 22.5f, 0)));
}

TEST(MathQuaternion, InverseAngleAndEquality) {
    const Quaternion q = Quaternion::FromEuler(30, 60, 10);
    const Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::FromEuler(0, 90, 0)), 90, 1e-4f);
    // The cosine of half this angle rounds to 1 in float, so an angle taken from acos of the dot
    // product would be 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::AngleAxis(0.01f, Vector3::Up)), 0.01f,
                1e-4f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0, 1e-2f);
    // Equality compares rotations, so q and its negation are equal although their components are
    // not.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_EQ(Quaternion::FacingRotation(Vector3::Right), Quaternion::FromEuler(0, 90, 0));
    EXPECT_NE(q, Quaternion::Identity);
}

TEST(MathQuaternion, DegenerateInputsGiveIdentity) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero), Quaternion::Identity));
    // Dividing by the zero length would give NaN, which would then spread through later products.
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity));
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).Inverse(), Quaternion::Identity));
    EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::Identity));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3(0, 7, 0)), Quaternion::FromEuler(0, 90, 0)));
    // The length is sqrt(8), and 2 / 2.8284 = 0.7071.
    EXPECT_NEAR(Quaternion(0, 2, 0, 2).Normalized().w, 0.7071068f, 1e-6f);
}

} // namespace
