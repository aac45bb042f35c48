/*
 * Checks the spatial audio maths as plain functions: distance to gain, pan to a pair of channel
 * gains, and a listener's pose with a source position to a pan. Each test feeds one of them fixed
 * inputs and compares the result with values worked out by hand, so the tests do not depend on one
 * another or on their order.
 */
#include "engine/audio/Spatial.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using engine::Curve;
using engine::Keyframe;
using engine::Quaternion;
using engine::Vector3;
using engine::WeightedMode;
using namespace engine::audio;

// The fall-off the game's sound component installs: gain over distance, flat weighted tangents.
Curve GameRolloff() {
    Curve curve;
    for (auto [d, gain] :
         {std::pair{1.0f, 1.0f}, {2.0f, 0.8f}, {4.0f, 0.4f}, {6.0f, 0.2f}, {8.0f, 0.1f}, {10.0f, 0.0f}}) {
        Keyframe key{d, gain};
        // Only the time, the value and the weighting are set, so the tangents stay at the key's
        // defaults. The ease between two such keys is symmetrical, which is why 5, midway between
        // the keys at 4 and 6, gives (0.4 + 0.2) / 2 = 0.3.
        key.weightedMode = WeightedMode::Both;
        curve.AddKey(key);
    }
    return curve;
}

TEST(Spatial, RolloffGainAtDistances) {
    const Curve game = GameRolloff();
    const Curve none;
    // Linear falls from 1 at min to 0 at max: (11 - 6) / (11 - 1) = 0.5. Logarithmic is min /
    // distance, 2 / 4 = 0.5, and is held at max, 2 / 20 = 0.1, so it does not reach silence.
    // Custom reads the curve no nearer than min: distance 1 with a minimum of 4 gives the key at
    // 4. A curve without keys leaves the gain at 1.
    const struct {
        const char* name;
        RolloffMode mode;
        const Curve* curve;
        float min, max, distance, gain;
    } cases[] = {
        {"custom, inside the minimum", RolloffMode::Custom, &game, 1, 15, 0.0f, 1.0f},
        {"custom, on a key", RolloffMode::Custom, &game, 1, 15, 2.0f, 0.8f},
        {"custom, on a key", RolloffMode::Custom, &game, 1, 15, 4.0f, 0.4f},
        {"custom, between flat keys", RolloffMode::Custom, &game, 1, 15, 5.0f, 0.3f},
        {"custom, the last key", RolloffMode::Custom, &game, 1, 15, 10.0f, 0.0f},
        {"custom, past the maximum", RolloffMode::Custom, &game, 1, 15, 40.0f, 0.0f},
        {"custom, minimum past the first key", RolloffMode::Custom, &game, 4, 15, 1.0f, 0.4f},
        {"custom without keys", RolloffMode::Custom, &none, 1, 15, 12.0f, 1.0f},
        {"linear, halfway", RolloffMode::Linear, &none, 1, 11, 6.0f, 0.5f},
        {"linear, at the maximum", RolloffMode::Linear, &none, 1, 11, 11.0f, 0.0f},
        {"logarithmic, inside the minimum", RolloffMode::Logarithmic, &none, 2, 20, 1.0f, 1.0f},
        {"logarithmic, twice the minimum", RolloffMode::Logarithmic, &none, 2, 20, 4.0f, 0.5f},
        {"logarithmic, held at the maximum", RolloffMode::Logarithmic, &none, 2, 20, 80.0f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.distance));
        EXPECT_NEAR(RolloffGain(c.mode, *c.curve, c.min, c.max, c.distance), c.gain, 1e-5f);
    }
}

TEST(Spatial, PanTurnsDownTheFarSideOnly) {
    // The channel opposite the pan loses as much as the pan's size: 0.5 leaves left at 1 - 0.5. A
    // pan of 3 counts as 1, so left stops at 0 instead of going negative.
    const struct {
        float pan, left, right;
    } cases[] = {{0.0f, 1.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, {3.0f, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pan);
        const StereoGain gain = PanGains(c.pan);
        EXPECT_FLOAT_EQ(gain.left, c.left);
        EXPECT_FLOAT_EQ(gain.right, c.right);
    }
}

TEST(Spatial, DirectionPanFollowsTheListenersTurn) {
    const ListenerPose ahead{{0, 0, 0}, Quaternion::Identity};
    const ListenerPose turnedRight{{10, 0, 0}, Quaternion::FromEuler(0, 90, 0)}; // faces +X
    EXPECT_NEAR(DirectionPan(ahead, {3, 0, 0}), 1.0f, 1e-5f);
    // The pan is the sideways part of the unit direction: -2 / sqrt(4 + 4) = -0.70711.
    EXPECT_NEAR(DirectionPan(ahead, {-2, 0, 2}), -0.70711f, 1e-4f);
    EXPECT_NEAR(DirectionPan(ahead, {0, 0, -5}), 0.0f, 1e-5f) << "behind is centred";
    // A zero offset has no direction to normalise. The exact comparison also rejects a NaN from
    // dividing by its length.
    EXPECT_EQ(DirectionPan(ahead, {0, 0, 0}), 0.0f) << "on top of the listener is centred";
    EXPECT_NEAR(DirectionPan(turnedRight, {10, 0, -3}), 1.0f, 1e-5f) << "-Z is to the right after turning";
    EXPECT_NEAR(DirectionPan(turnedRight, {14, 0, 0}), 0.0f, 1e-5f);
}

} // namespace
