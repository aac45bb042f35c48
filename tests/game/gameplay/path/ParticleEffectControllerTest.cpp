#include "game/gameplay/path/effects/ParticleEffectController.h"

#include "engine/core/SceneObject.h"
#include "engine/serialize/ObjectCloner.h"
#include "tests/game/gameplay/path/PathFixture.h"

namespace PathTests {
namespace {

using engine::LogLevel;
using Objects::Cave::Logic::ParticleEffectController;
using Objects::Cave::Logic::ParticlePreset;

class ParticleEffectControllerTest : public PathFixture {
protected:
    ParticlePreset Embers() const {
        ParticlePreset preset;
        preset.main.startColor = engine::Color::Red;
        preset.main.maxParticles = 12;
        preset.emission.rateOverTime = 40.0f;
        preset.shape.radius = 0.2f;
        preset.trigger.enabled = true;
        preset.renderer.shader = "Transparent";
        return preset;
    }
    engine::SceneObject& host = world.Object("Decoration");
};

TEST_F(ParticleEffectControllerTest, APresetReachesAnInactiveCopyThroughTheReferenceSetInItsTemplate) {
    engine::SceneObject* copy =
        loader.InstantiateTemplateText(effectTemplate->Json().dump(), "Templates/Effect.json",
                                       engine::serialize::Placement().Under(&host).Inactive());
    ASSERT_NE(copy, nullptr);
    auto* effect = copy->Get<ParticleEffectController>();
    ASSERT_TRUE(effect && effect->reference);
    const ParticlePreset preset = Embers();
    effect->ApplyPreset(&preset);
    EXPECT_EQ(effect->reference->main.startColor, engine::Color::Red);
    EXPECT_EQ(&effect->reference->Owner(), copy) << "its own system, not the template's";
    EXPECT_FALSE(copy->OwnActive());
}

TEST_F(ParticleEffectControllerTest, APlayingAndAStoppedDecorationBothTakeThePresetAndKeepTheirState) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "stopped");
        engine::SceneObject& object = world.Object("Effect");
        auto& particles = object.Attach<engine::render::ParticleSystem>();
        auto& effect = object.Attach<ParticleEffectController>();
        EXPECT_EQ(effect.reference.Get(), &particles) << "found beside it when not set";
        if (!playing) particles.Stop(true, engine::render::ParticleStopBehavior::StopEmittingAndClear);
        world.StepFrames(3);

        const ParticlePreset preset = Embers();
        effect.ApplyPreset(&preset);
        world.StepFrames(30);
        EXPECT_EQ(particles.IsEmitting(), playing);
        EXPECT_EQ(particles.emission.rateOverTime, 40.0f);
        EXPECT_EQ(particles.renderer.shader, "Transparent");
        EXPECT_LE(particles.ParticleCount(), 12) << "the new capacity holds";
        if (playing) {
            EXPECT_GT(particles.ParticleCount(), 0);
        }
        EXPECT_TRUE(world.Logs().Contains(
            LogLevel::Warning,
            "Триггер-коллайдеры не могут быть скопированы через API — назначьте вручную."));
    }
}

TEST_F(ParticleEffectControllerTest, SwitchedOffGroupsKeepTheirOwnSettings) {
    auto& particles = host.Attach<engine::render::ParticleSystem>();
    auto& effect = host.Attach<ParticleEffectController>();
    effect.copyEmission = false;
    effect.copyTrigger = false;
    effect.copyRenderer = false;
    const ParticlePreset preset = Embers();
    effect.ApplyPreset(&preset);
    EXPECT_EQ(particles.main.startColor, engine::Color::Red);
    EXPECT_FLOAT_EQ(particles.shape.radius, 0.2f);
    EXPECT_FLOAT_EQ(particles.emission.rateOverTime, engine::render::ParticleEmissionModule{}.rateOverTime);
    EXPECT_FALSE(particles.trigger.enabled);
    EXPECT_EQ(particles.renderer.shader, "Additive");
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0u);
    effect.ApplyPreset(nullptr);
    EXPECT_EQ(particles.main.startColor, engine::Color::Red) << "no preset changes nothing";
}

} // namespace
} // namespace PathTests
