#include "tests/game/scene/effects/EffectFixture.h"

#include "engine/math/Curve.h"
#include "game/scene/effects/heartbeat/HeartbeatActions.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Curve;
using Managers::Effects::Heartbeat::HeartbeatEffect;
using Managers::Effects::Heartbeat::HeartbeatSettings;

class HeartbeatEffectTest : public EffectTests::EffectFixture {
protected:
    HeartbeatEffectTest() { world.StepFrames(1); }

    HeartbeatEffect& Heart() { return Effect<HeartbeatEffect>(); }
    Shared::Components::AudioComponent& Sound() { return *Heart().audioComponent.Get(); }

    // A request whose pitch marks each beat with the curve's time at the start of its interval.
    static std::shared_ptr<HeartbeatSettings> Request(Curve beats, float duration) {
        auto request = std::make_shared<HeartbeatSettings>();
        request->BeatCurve = std::move(beats);
        request->PitchCurve = Curve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
        request->VolumeCurve = Curve::Constant(0.0f, 1.0f, 0.7f);
        request->Duration = duration;
        return request;
    }

    // Steps to each time (seconds from now) and reads the pitch the last beat set.
    std::vector<float> PitchesAt(const std::vector<double>& times) {
        std::vector<float> pitches;
        double now = 0.0;
        for (double t : times) {
            world.StepSeconds(t - now);
            now = t;
            pitches.push_back(Sound().Pitch());
        }
        return pitches;
    }
};

MATCHER_P(NearAll, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        if (std::abs(arg[i] - expected[i]) > 1e-4f) return false;
    return true;
}

TEST_F(HeartbeatEffectTest, BeatsComeOneIntervalApartAndNoneFallsAfterTheDuration) {
    Sound().SetPitch(1.0f);
    // Two beats a second for 2 s: beats at 0.5, 1.0, 1.5 and 2.0, each with the pitch of the
    // start of its interval (t = 0, 0.25, 0.5, 0.75); none after.
    Heart().Execute(Request(Curve::Constant(0.0f, 1.0f, 2.0f), 2.0f), false);
    EXPECT_TRUE(Heart().IsForcedActive());
    const std::vector<float> expected{1.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    EXPECT_THAT(PitchesAt({0.45, 0.55, 1.05, 1.55, 2.05, 2.6}), NearAll(expected));
    EXPECT_FALSE(Heart().IsForcedActive());
    EXPECT_FLOAT_EQ(Sound().Volume(), 0.7f);
}

TEST_F(HeartbeatEffectTest, ABeatThatWouldFallAfterTheDurationIsNotPlayed) {
    Sound().SetPitch(1.0f);
    // One beat a second over 2.5 s: beats at 1 and 2; the third wait ends at 3 without a beat.
    Heart().Execute(Request(Curve::Constant(0.0f, 1.0f, 1.0f), 2.5f), false);
    const std::vector<float> expected{0.2f, 0.52f, 0.52f};
    EXPECT_THAT(PitchesAt({1.05, 2.05, 2.95}), NearAll(expected));
    EXPECT_TRUE(Heart().IsForcedActive()) << "still waiting for the third interval";
    world.StepSeconds(0.1);
    EXPECT_FALSE(Heart().IsForcedActive());
    EXPECT_FLOAT_EQ(Sound().Pitch(), 0.52f);
}

TEST_F(HeartbeatEffectTest, TheDefaultActionCurveSlowsTheBeatsDown) {
    Managers::Effects::Heartbeat::Actions::HeartbeatAction action;
    action.heartbeatSettings->PitchCurve = Curve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
    Sound().SetPitch(1.0f);
    action.Execute(nullptr);
    const std::vector<float> expected{1.0f, 0.2f};
    EXPECT_THAT(PitchesAt({0.95, 1.05}), NearAll(expected)) << "the first beat after 1 s";
    // The rate at t = 0.25 is below 1 beat a second, so the next interval is longer than 1 s.
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Sound().Pitch(), 0.2f);
}

TEST_F(HeartbeatEffectTest, ARateAtOrBelowZeroEndsTheHeartbeat) {
    for (const float rate : {0.0f, -2.0f}) {
        SCOPED_TRACE(rate);
        Sound().SetPitch(1.0f);
        Heart().Execute(Request(Curve::Constant(0.0f, 1.0f, rate), 2.0f), false);
        EXPECT_FALSE(Heart().IsForcedActive()) << "ended at once instead of waiting forever";
        world.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(Sound().Pitch(), 1.0f) << "no beat";
    }
    // A curve that falls to zero halfway ends there, after the beats before it.
    Curve falling{{0.0f, 2.0f}, {0.45f, 2.0f}, {0.5f, 0.0f}};
    Heart().Execute(Request(falling, 2.0f), false);
    world.StepSeconds(1.55);
    EXPECT_FALSE(Heart().IsForcedActive());
}

TEST_F(HeartbeatEffectTest, ASecondRequestStartsOverWithItsOwnCurves) {
    Sound().SetPitch(1.0f);
    Heart().Execute(Request(Curve::Constant(0.0f, 1.0f, 2.0f), 2.0f), false);
    world.StepSeconds(1.2);
    auto second = Request(Curve::Constant(0.0f, 1.0f, 1.0f), 3.0f);
    second->PitchCurve = Curve::Constant(0.0f, 1.0f, 0.9f);
    Heart().Execute(second, false);
    const std::vector<float> expected{0.4f, 0.9f};
    EXPECT_THAT(PitchesAt({0.95, 1.05}), NearAll(expected))
        << "the new first beat 1 s after the second request";
}

} // namespace
