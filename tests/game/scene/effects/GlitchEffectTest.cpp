#include "tests/game/scene/effects/EffectFixture.h"

#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/text/Format.h"
#include "engine/toolkit/StartReceiver.h"
#include "game/scene/effects/glitch/GlitchActions.h"
#include "game/scene/effects/glitch/GlitchEffect.h"
#include "game/scene/effects/glitch/OnGlitchEvent.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Curve;
using Managers::Effects::Glitch::GlitchEffect;
using Managers::Effects::Glitch::GlitchSettings;
using Managers::Effects::Glitch::PlayerGlitchSettings;
using Managers::Effects::Glitch::Actions::ConfigureGlitchAction;

struct Values {
    float intensity, scanLines, pixelation;
};

class GlitchEffectTest : public EffectTests::EffectFixture {
protected:
    GlitchEffectTest() { world.StepFrames(1); }

    GlitchEffect& Glitch() { return Effect<GlitchEffect>(); }
    static Values Read(const engine::render::Material* material) {
        return {material->GetFloat("_GlitchIntensity"), material->GetFloat("_ScanLines"),
                material->GetFloat("_PixelationIntensity")};
    }
    Values View() { return Read(Glitch().FullScreenGlitchMaterial()); }
    Values Global() { return Read(Glitch().FullScreenGlitchGlobalMaterial()); }
};

void ExpectValues(const Values& actual, const Values& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.intensity, expected.intensity, tolerance);
    EXPECT_NEAR(actual.scanLines, expected.scanLines, tolerance * 25.0f);
    EXPECT_NEAR(actual.pixelation, expected.pixelation, tolerance);
}

TEST_F(GlitchEffectTest, CurveValuesMapOntoTheMaterialsPropertiesAndStayAfterTheFadeIn) {
    struct Case {
        float curve;
        Values expected;
    };
    const std::vector<Case> cases{
        {-0.5f, {-0.5f, 0.0f, 0.0f}},  {0.0f, {0.0f, 0.0f, 0.0f}},  {0.03f, {0.03f, 0.75f, 0.6f}},
        {0.05f, {0.05f, 1.25f, 1.0f}}, {0.5f, {0.5f, 12.5f, 1.0f}}, {1.0f, {1.0f, 25.0f, 1.0f}},
        {2.0f, {2.0f, 25.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        ConfigureGlitchAction action;
        action.glitchSettings->periodicEnabled = true;
        action.glitchSettings->duration = 0.5f;
        action.glitchSettings->intensityCurve = Curve::Constant(0.0f, 1.0f, c.curve);
        action.glitchSettings->scanLinesCurve = Curve::Constant(0.0f, 1.0f, c.curve);
        action.glitchSettings->pixelationCurve = Curve::Constant(0.0f, 1.0f, c.curve);
        action.Execute(nullptr);
        EXPECT_EQ(Glitch().glitchSettings, action.glitchSettings) << "the action's own record";
        world.StepSeconds(1.0);
        ExpectValues(Global(), c.expected);
        ExpectValues(View(), {0.0f, 0.0f, 0.0f});
    }
}

TEST_F(GlitchEffectTest, ConfiguringItOffRunsTheCurvesOverTheDelayAndThenZeroesTheGlobalMaterial) {
    ConfigureGlitchAction action;
    action.glitchSettings->delay = 3.0f;
    action.Execute(nullptr);
    world.StepSeconds(1.5);
    ExpectValues(Global(), {0.5f, 12.5f, 1.0f}, 0.01f);
    world.StepSeconds(1.4);
    EXPECT_GT(Global().intensity, 0.0f);
    world.StepSeconds(0.1);
    ExpectValues(Global(), {0.0f, 0.0f, 0.0f});
}

TEST_F(GlitchEffectTest, ThePlayerSequenceFadesRestsFadesAgainAndResets) {
    Glitch().Execute(std::make_shared<PlayerGlitchSettings>(), false);
    world.StepSeconds(0.2);
    ExpectValues(View(), {0.5f, 12.5f, 0.0f}, 0.03f);
    world.StepSeconds(1.2);
    EXPECT_NEAR(View().intensity, 0.025f, 0.03f) << "the rest keeps the last values";
    EXPECT_GT(View().intensity, 0.0f);
    world.StepSeconds(1.5);
    ExpectValues(View(), {0.5f, 12.5f, 0.0f}, 0.03f);
    world.StepSeconds(0.6);
    ExpectValues(View(), {0.0f, 0.0f, 0.0f});
    ExpectValues(Global(), {0.0f, 0.0f, 0.0f});

    // A new request while one runs starts from its first phase again.
    Glitch().Execute(std::make_shared<PlayerGlitchSettings>(), false);
    world.StepSeconds(1.0);
    Glitch().Execute(std::make_shared<PlayerGlitchSettings>(), false);
    world.StepSeconds(0.01);
    ExpectValues(View(), {1.0f, 25.0f, 1.0f}, 0.03f);
}

TEST_F(GlitchEffectTest, AnUnforcedGlitchWithinTheDelayIsSkippedAndAForcedOneNotifies) {
    Glitch().logGlitches = true;
    auto& receiverObject = world.Object("Receiver");
    receiverObject.Attach<Managers::Effects::Glitch::Actions::OnGlitchEvent>();
    ASSERT_EQ(Glitch().Receivers().size(), 1u);
    auto* sound = Glitch().audioComponent.Get();

    const auto logged = [&](float at) {
        return world.Logs().Contains(engine::LogLevel::Info,
                                     engine::text::Format("Glitch executed at {0}", at));
    };
    world.StepSeconds(3.5);
    const auto request = std::make_shared<GlitchSettings>();
    const float first = static_cast<float>(engine::Time::SinceStart());
    Glitch().Execute(request, false);
    EXPECT_TRUE(logged(first));
    sound->Stop();
    world.StepSeconds(1.0);
    const float second = static_cast<float>(engine::Time::SinceStart());
    Glitch().Execute(request, false);
    EXPECT_FALSE(logged(second)) << "1 s after the first with a delay of 3";
    EXPECT_FALSE(sound->IsPlaying());
    Glitch().Execute(request, true);
    EXPECT_TRUE(logged(second));
    EXPECT_TRUE(sound->IsPlaying());
    ExpectValues(Global(), {0.0f, 0.0f, 0.0f});
}

// A level's start hands the effects a heartbeat and the glitch settings, then the level goes away
// while both still run.
TEST_F(GlitchEffectTest, RequestsOfAnUnloadedLevelStayValidForTheEffectsRunningThem) {
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [{"name": "Start", "components": [
        {"$type": "Engine.Toolkit.StartReceiver", "actions": {"actions": [
            {"$type": "Managers.Effects.Heartbeat.Actions.HeartbeatAction", "heartbeatSettings": {
                "BeatCurve": {"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 2}]},
                "PitchCurve": {"keys": [{"time": 0, "value": 0.2, "outTangent": 0.8},
                                        {"time": 1, "value": 1, "inTangent": 0.8}]},
                "VolumeCurve": {"keys": [{"time": 0, "value": 1}]},
                "Duration": 2}},
            {"$type": "Managers.Effects.Glitch.Actions.ConfigureGlitchAction",
             "glitchSettings": {"delay": 2}}]}}]}]})",
                                     "level.json", "Level", 7))
        << loader.LastError();
    world.StepFrames(2);
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": []})", "empty.json", "Empty", 8)) << loader.LastError();
    ASSERT_EQ(world->FindFirst<engine::toolkit::StartReceiver>(), nullptr) << "the level is gone";

    auto& heart = Effect<Managers::Effects::Heartbeat::HeartbeatEffect>();
    auto* beatSound = heart.audioComponent.Get();
    world.StepSeconds(1.05);
    EXPECT_NEAR(beatSound->Pitch(), 0.4f, 1e-3f) << "the second beat, by the unloaded level's curve";
    EXPECT_FLOAT_EQ(Glitch().glitchSettings->delay, 2.0f);
    EXPECT_GT(Global().intensity, 0.0f);
    world.StepSeconds(1.0);
    ExpectValues(Global(), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(heart.IsForcedActive());
}

} // namespace
