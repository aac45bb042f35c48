/*
 * Drives a VisualEffect by named events and checks what its particle system does in response. An
 * event travels from SendEvent, with an optional attribute record, to a burst in either the system
 * the effect made for itself or one it was pointed at. The attributes can override position,
 * velocity and size, and the rest is left to the system's own settings. Culling is tested
 * separately, by moving the effect around a camera.
 */
#include "engine/render/VisualEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace engine::render;

class VisualEffectTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;

    // The position is set before the effect is attached, so whatever runs on attaching already
    // finds the object in its place.
    VisualEffect& AddEffect(const Vector3& at = {}) {
        SceneObject& object = world.Object("Effect");
        object.GetTransform().SetPosition(at);
        return object.Attach<VisualEffect>();
    }
};

TEST_F(VisualEffectTest, AttributesRecordFloatsAndVectorsSeparately) {
    VisualEffectAttributes attributes;
    attributes.SetFloat("size", 2.0f);
    attributes.SetVector3("position", {1.0f, 2.0f, 3.0f});
    attributes.SetFloat("size", 3.0f); // replaces, does not add
    EXPECT_TRUE(attributes.HasFloat("size"));
    EXPECT_FALSE(attributes.HasFloat("position"));
    EXPECT_TRUE(attributes.HasVector3("position"));
    EXPECT_FALSE(attributes.HasFloat("Size")); // names are exact
    EXPECT_EQ(attributes.GetFloat("size"), 3.0f);
    EXPECT_EQ(attributes.GetFloat("missing", -1.0f), -1.0f);
    attributes.Clear();
    EXPECT_FALSE(attributes.HasVector3("position"));
}

TEST_F(VisualEffectTest, AnEventWithAttributesBurstsAtTheGivenPosition) {
    VisualEffect& effect = AddEffect({5.0f, 0.0f, 0.0f});
    ParticleSystem* system = effect.Particles();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->ParticleCount(), 0); // its own system waits for events
    // The 4 is the burst size, as the particle count after SendEvent shows.
    effect.events.push_back({"OnHit", 4, false, false});

    VisualEffectAttributes attributes;
    // This is a world position: the object stands at x = 5, yet the particles are expected at x =
    // 1, with no offset added.
    attributes.SetVector3("position", {1.0f, 2.0f, 3.0f});
    attributes.SetVector3("velocity", {0.0f, 1.0f, 0.0f});
    attributes.SetFloat("size", 0.25f);
    effect.SendEvent("OnHit", &attributes);
    ASSERT_EQ(system->ParticleCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Particle& p = system->Particles()[i];
        EXPECT_TRUE(mathtest::Near(system->WorldPosition(p), {1.0f, 2.0f, 3.0f}));
        EXPECT_TRUE(mathtest::Near(p.velocity, {0.0f, 1.0f, 0.0f}));
        EXPECT_EQ(p.size, 0.25f);
    }
    world.StepFrames(10);
    // Ten frames at a speed of 1 raise y from 2.0 to 2.1, so a frame lasts a hundredth of a second
    // here and nothing else pulls on the particle.
    EXPECT_TRUE(mathtest::Near(system->WorldPosition(system->Particles()[0]), {1.0f, 2.1f, 3.0f}, 1e-4f));

    effect.SendEvent("OnMiss", &attributes); // not configured
    EXPECT_EQ(system->ParticleCount(), 4);
    effect.SendEvent("OnPlay");
    // The test never adds OnPlay to the events, yet it bursts 30 particles on top of the 4 already
    // alive and starts emission.
    EXPECT_EQ(system->ParticleCount(), 4 + 30);
    EXPECT_TRUE(system->IsEmitting());
    effect.SendEvent("OnStop");
    EXPECT_FALSE(system->IsEmitting());
}

// Callers test "has a float size" before setting it, so the record must declare it; declared
// values that nobody set leave the burst as the modules shape it.
TEST_F(VisualEffectTest, EventAttributesDeclarePositionSizeAndVelocityAndOnlySetOnesOverride) {
    VisualEffect& effect = AddEffect({5.0f, 0.0f, 0.0f});
    effect.events.push_back({"OnHit", 3, false, false});
    ParticleSystem& system = *effect.Particles();
    // Set before the record is created, because the record takes its declared size from here, as
    // the last check of this test shows.
    system.main.startSize = 0.7f;
    VisualEffectAttributes attributes = effect.CreateEventAttributes();
    EXPECT_TRUE(attributes.HasVector3("position"));
    EXPECT_TRUE(attributes.HasVector3("velocity"));
    EXPECT_TRUE(attributes.HasFloat("size"));
    // Declared and set are separate states: the Has checks above pass while IsSet is still false.
    for (const char* name : {"position", "velocity", "size"})
        EXPECT_FALSE(attributes.IsSet(name)) << name;

    attributes.DeclareFloat("size", 9.0f); // a second declaration keeps the first
    attributes.SetVector3("velocity", {0.0f, 0.0f, 4.0f});
    effect.SendEvent("OnHit", &attributes);
    ASSERT_EQ(system.ParticleCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Particle& p = system.Particles()[i];
        EXPECT_EQ(p.size, 0.7f) << "the declared size was not set";
        EXPECT_TRUE(mathtest::Near(p.velocity, {0.0f, 0.0f, 4.0f}));
    }
    // Still 0.7: neither the 9.0 of the second declaration nor sending the event changed it.
    EXPECT_EQ(attributes.GetFloat("size"), 0.7f);
}

TEST_F(VisualEffectTest, BurstsGoToTheReferencedSystem) {
    SceneObject& other = world.Object("Sparks");
    auto& sparks = other.Attach<ParticleSystem>();
    // Emptied first, so the count at the end reflects what OnPlay caused and not what the system
    // emitted on being attached.
    sparks.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    // Created inactive so that the reference is in place before the effect wakes. An effect
    // without one gets a system of its own, which the null check below rules out.
    SceneObject& object = world->CreateInactiveObject("Effect");
    auto& effect = object.Attach<VisualEffect>();
    effect.particles = &sparks;
    object.SetActive(true);
    effect.SendEvent("OnPlay");
    EXPECT_EQ(effect.Particles(), &sparks);
    EXPECT_EQ(object.Get<ParticleSystem>(), nullptr);
    EXPECT_GE(sparks.ParticleCount(), 30);
}

TEST_F(VisualEffectTest, CulledOutsideTheDrawingCamerasView) {
    VisualEffect& effect = AddEffect();
    EXPECT_TRUE(effect.Culled()); // no camera draws

    SceneObject& eye = world.Object("Eye");
    eye.Attach<Camera>();
    struct Case {
        Vector3 at;
        bool culled;
    };
    // With the eye at the origin, the cases are ahead, behind, far to the side, just behind and
    // too far away. The one at -0.5 still counts as visible, so the effect is treated as having
    // some extent and not as a bare point.
    for (const Case c : {Case{{0.0f, 0.0f, 10.0f}, false}, Case{{0.0f, 0.0f, -10.0f}, true},
                         Case{{100.0f, 0.0f, 10.0f}, true}, Case{{0.0f, 0.0f, -0.5f}, false},
                         Case{{0.0f, 0.0f, 1000.0f}, true}}) {
        effect.GetTransform().SetPosition(c.at);
        EXPECT_EQ(effect.Culled(), c.culled) << c.at.ToString();
    }
    eye.GetTransform().SetEuler({0.0f, 180.0f, 0.0f}); // turned round: what was behind is in view
    effect.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    EXPECT_FALSE(effect.Culled());
}

} // namespace
