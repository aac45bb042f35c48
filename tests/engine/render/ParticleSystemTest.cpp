/*
 * Runs particle systems in a small test world with a fixed frame time and checks what they hold
 * and what a render system draws of them. The fixture hands out quiet systems: emptied, not
 * looping and with no emission rate, so a test gets just the particles it asks for through bursts,
 * a rate or Emit. Simulation tests step frames and count particles, while drawing tests place a
 * camera, build a frame and read the mesh and material of its transparent items. One test walks
 * the reflected modules instead and copies them setting by setting.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using engine::reflect::FieldInfo;
using engine::reflect::TypeOf;
using engine::reflect::ValueKind;
using engine::reflect::ValueType;
using engine::serialize::ToPlainJson;
using namespace engine::render;

// Gives every setting reachable from a value a value other than its default.
void Fill(const ValueType& type, void* value, int& seed) {
    // The seed is shared by reference through the whole recursion, so neighbouring settings get
    // different offsets. With seed 1, f is 0.25: a float grows by 0.75 and an integer by 4.
    ++seed;
    const float f = 0.25f * static_cast<float>(seed);
    switch (type.Kind()) {
    case ValueKind::Bool:
        *static_cast<bool*>(value) = !*static_cast<bool*>(value);
        break;
    case ValueKind::Int32:
        *static_cast<std::int32_t*>(value) += 3 + seed;
        break;
    case ValueKind::Float:
        *static_cast<float*>(value) += 0.5f + f;
        break;
    case ValueKind::String:
        *static_cast<std::string*>(value) += "#" + std::to_string(seed);
        break;
    case ValueKind::Enum:
        // Picks 1 unless the value is already 1, then 2, so the result always differs from the
        // value before: 0 becomes 1, 1 becomes 2 and 2 becomes 1. An enum setting therefore needs
        // both values to be valid.
        type.enumSet(value, type.enumGet(value) == 1 ? 2 : 1);
        break;
    case ValueKind::Vector3:
        *static_cast<Vector3*>(value) += Vector3(1.0f + f, 2.0f, -f);
        break;
    // Colours are replaced, not offset. Only green follows the seed, in steps small enough to stay
    // near 0.2: seed 4 gives 0.21.
    case ValueKind::Color:
        *static_cast<Color*>(value) = Color(0.1f, 0.2f + 0.01f * f, 0.3f, 0.4f);
        break;
    case ValueKind::List:
        // Two elements, whatever the list held before, so that the copy has to carry over the
        // length as well as the contents. The burst checks at the end of the copy test count on
        // this size.
        type.list.resize(value, 2);
        for (std::size_t i = 0; i < 2; ++i)
            Fill(type.Element(), type.list.at(value, i), seed);
        break;
    case ValueKind::Record:
        type.Record().ForEachField(
            value, [&](const FieldInfo& field, void* address) { Fill(field.Type(), address, seed); });
        break;
    default:
        // A setting of a new kind fails here rather than being left at its default unnoticed. FAIL
        // returns from this call only, so the callers go on filling the remaining settings.
        FAIL() << "a module setting of a kind the filler does not know: " << type.TypeName();
    }
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // A stepped frame lasts 0.1 s, so StepFrames(10) is one second. The expected counts in the
    // tests below are worked out from this.
    engine::testing::TestWorld world{0.1};

    // A camera on the z axis, looking along +z at the particles around the origin.
    SceneObject& AddCameraAt(float z) {
        SceneObject& eye = world.Object("Eye");
        eye.GetTransform().SetPosition({0.0f, 0.0f, z});
        eye.Attach<Camera>();
        return eye;
    }

    ParticleSystem& AddSystem(const char* name = "Particles", SceneObject* parent = nullptr) {
        SceneObject& object = world->CreateObject(name, parent);
        auto& system = object.Attach<ParticleSystem>();
        // Clearing first gives the test an empty system even if attaching the component has
        // already started it.
        system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        // Long enough that particles do not die of age during the tests that step a few seconds.
        // Tests about ageing set their own lifetime or simulate a large part of this one.
        system.main.startLifetime = 100.0f;
        system.main.duration = 2.0f;
        system.main.looping = false;
        system.emission.rateOverTime = 0.0f;
        return system;
    }
};

// Takes a snapshot of the source's modules, changes every setting, copies them to the target one
// by one and compares. Equality with the source alone would not show a setting that was never
// changed, so each copied setting must also differ from its snapshot.
TEST_F(ParticleSystemTest, EveryModuleCopiesSettingBySettingThroughTheRegistry) {
    ParticleSystem& source = AddSystem("Source");
    ParticleSystem& target = AddSystem("Target");
    const auto& type = TypeOf<ParticleSystem>();
    int seed = 0, groups = 0;
    std::map<std::string, engine::serialize::Json> before;
    type.ForEachField(static_cast<void*>(&source), [&](const FieldInfo& module, void* address) {
        ASSERT_EQ(module.Type().Kind(), ValueKind::Record) << module.Name();
        // The snapshot has to be taken before Fill changes the module in place.
        before[module.Name()] = ToPlainJson(module.Type(), address);
        Fill(module.Type(), address, seed);
        ++groups;
    });
    // Guards against a walk that visits too few modules, which would let the comparisons below
    // pass with little compared. Adding or removing a reflected module changes this number.
    EXPECT_EQ(groups, 16);

    // Copy one setting at a time, as a tool would.
    type.ForEachField(static_cast<const void*>(&source), [&](const FieldInfo& module, const void* from) {
        // The field description finds the same module inside the other object, so the copy needs
        // no code of its own for each module.
        void* to = module.Address(&target);
        module.Type().Record().ForEachField(from, [&](const FieldInfo& setting, const void* value) {
            // The value travels as JSON and is read back into the target's field, so this checks
            // writing and reading of each setting as well as its address.
            engine::serialize::ReadValue(ToPlainJson(setting.Type(), value), setting.Type(),
                                         setting.Address(to), {});
        });
    });

    type.ForEachField(static_cast<const void*>(&source), [&](const FieldInfo& module, const void* from) {
        const auto copied = ToPlainJson(module.Type(), module.Address(&target));
        EXPECT_EQ(copied, ToPlainJson(module.Type(), from)) << module.Name();
        // Every setting was changed, so a setting the copy missed would show above.
        for (const auto& [name, value] : before[module.Name()].items())
            EXPECT_NE(copied[name], value) << module.Name() << "." << name;
    });
    // Fatal, because the next line indexes the second burst.
    ASSERT_EQ(target.emission.bursts.size(), 2u);
    EXPECT_EQ(target.emission.bursts[1].count, source.emission.bursts[1].count);
    EXPECT_EQ(target.subEmitters.emitters[0].emitter, source.subEmitters.emitters[0].emitter);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndFiresBurstsOncePerCycle) {
    ParticleSystem& system = AddSystem();
    system.emission.rateOverTime = 10.0f; // one per 0.1 s frame
    // The burst time lies between two frame ends: after five frames, at 0.5 s, it is still to
    // come, and the sixth frame, ending at 0.6 s, passes it. That keeps the check clear of
    // rounding at a frame boundary.
    system.emission.bursts = {{0.55f, 5}};
    system.Play(false);

    world.StepFrames(5);
    EXPECT_EQ(system.ParticleCount(), 5);
    world.StepFrames(1);
    EXPECT_EQ(system.ParticleCount(), 6 + 5);
    world.StepFrames(4);
    EXPECT_EQ(system.ParticleCount(), 10 + 5);
    // The cycle ends at 2 s without looping: emission stops, the particles live on.
    world.StepFrames(15);
    const int atEnd = system.ParticleCount();
    // By now 2.5 s have passed. The twentieth particle of the rate falls due right at the end of
    // the cycle, so rounding decides whether it still appears, and both counts are accepted.
    EXPECT_GE(atEnd, 19 + 5);
    EXPECT_LE(atEnd, 20 + 5);
    EXPECT_FALSE(system.IsEmitting());
    // Playing and emitting are separate: a system counts as playing while particles live, even
    // after its emission has ended.
    EXPECT_TRUE(system.IsPlaying());
    world.StepFrames(5);
    EXPECT_EQ(system.ParticleCount(), atEnd);
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheBurstAtTheStartOfEachCycle) {
    ParticleSystem& system = AddSystem();
    system.main.looping = true;
    system.main.duration = 1.0f;
    system.emission.bursts = {{0.0f, 5}};
    system.Play(false);
    EXPECT_EQ(system.ParticleCount(), 5); // at once, not a frame later
    world.StepFrames(5);
    EXPECT_EQ(system.ParticleCount(), 5);
    // This brings the time to 1.5 s, the middle of the second cycle. The burst has fired at 0 s
    // and at 1 s, and the next one is due at 2 s, so ten is expected without any doubt at the
    // edges.
    world.StepFrames(10);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndTheArrayNeverGrows) {
    ParticleSystem& system = AddSystem();
    // Three frames reach 0.3 s, short of the lifetime, and the fourth reaches 0.4 s, past it.
    // Choosing 0.35 keeps the death away from a frame boundary.
    system.main.startLifetime = 0.35f;
    system.main.maxParticles = 4;
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 4); // capped at the capacity
    world.StepFrames(3);
    EXPECT_EQ(system.ParticleCount(), 4);
    world.StepFrames(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    // Play was never called here: the emitted particles alone kept the system going, and with the
    // last one gone it is no longer playing.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesRunOutAndStopAndClearRemovesThem) {
    struct Case {
        ParticleStopBehavior behavior;
        bool withChildren;
        int parentLeft, childLeft;
        bool childEmitting;
    };
    // The last case stops the parent alone, so the child goes on emitting: its ten particles
    // become thirteen in the three frames after the stop.
    for (const Case c : {Case{ParticleStopBehavior::StopEmitting, true, 10, 10, false},
                         Case{ParticleStopBehavior::StopEmittingAndClear, true, 0, 0, false},
                         Case{ParticleStopBehavior::StopEmittingAndClear, false, 0, 10, true}}) {
        ParticleSystem& parent = AddSystem("Parent");
        ParticleSystem& child = AddSystem("Child", &parent.Owner());
        for (ParticleSystem* s : {&parent, &child}) {
            s->emission.rateOverTime = 10.0f;
            s->main.looping = true;
        }
        // Starts the child too, which is why it is expected to hold ten particles of its own when
        // the parent is stopped.
        parent.Play(true);
        world.StepFrames(10);
        ASSERT_EQ(parent.ParticleCount(), 10);

        parent.Stop(c.withChildren, c.behavior);
        world.StepFrames(3);
        EXPECT_EQ(parent.ParticleCount(), c.parentLeft);
        EXPECT_FALSE(parent.IsEmitting());
        EXPECT_EQ(parent.IsPlaying(), c.parentLeft > 0);
        EXPECT_EQ(child.ParticleCount(), c.childLeft + (c.childEmitting ? 3 : 0));
        EXPECT_EQ(child.IsEmitting(), c.childEmitting);
        // The pair is taken out before the next case builds its own, so the cases do not run side
        // by side.
        world->Destroy(parent.Owner());
        world.StepFrames(1);
    }
}

TEST_F(ParticleSystemTest, SimulatesShapeSpeedGravityAndSizeOverLifetime) {
    ParticleSystem& system = AddSystem();
    system.Owner().GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    // World space makes the particle positions comparable with the emitter's world position below,
    // with no transform in between.
    system.main.simulationSpace = ParticleSpace::World;
    system.main.startSpeed = 2.0f;
    system.main.gravityModifier = 1.0f;
    system.main.startLifetime = 2.0f;
    system.shape.shape = EmitterShape::Sphere;
    system.shape.radius = 0.5f;
    system.sizeOverLifetime = {true, 1.0f, 0.0f};
    system.Emit(20);
    for (int i = 0; i < system.ParticleCount(); ++i) {
        const Particle& p = system.Particles()[i];
        EXPECT_LE((p.position - Vector3(0.0f, 10.0f, 0.0f)).Magnitude(), 0.5f + 1e-5f);
        EXPECT_NEAR(p.velocity.Magnitude(), 2.0f, 1e-4f);
    }
    // A copy, not a reference: the simulation changes the particle in the array, and the values
    // from before are needed for comparison.
    const Particle first = system.Particles()[0];
    world.StepFrames(10); // one second: half the lifetime
    const Particle& later = system.Particles()[0];
    // Gravity acts for one second at a modifier of 1, so only y changes, by -9.81. The start
    // velocity differs from particle to particle and is therefore taken from the copy.
    EXPECT_TRUE(mathtest::Near(later.velocity, first.velocity + Vector3(0.0f, -9.81f, 0.0f), 1e-3f));
    // Size runs from 1 to 0 over two seconds, so after one second half of the start size is left.
    EXPECT_NEAR(later.size, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, DrawsCameraFacingQuadsAsTransparentItems) {
    RenderSystem renderer;
    SceneObject& eye = world.Object("Eye");
    // Ten units from the particles, turned to look at them (what it cannot see is not drawn).
    eye.GetTransform().SetPosition({-5.0f, 0.0f, -8.660254f});
    // Turned by 30 degrees, the camera looks along (0.5, 0, 0.866), and ten units that way from
    // its position lies the origin. An oblique view also tells quads that face the camera from
    // quads that merely lie in the xy plane.
    eye.GetTransform().SetEuler({0.0f, 30.0f, 0.0f});
    eye.Attach<Camera>();
    ParticleSystem& system = AddSystem();
    system.renderer.materialColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    system.Emit(3);

    const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());
    ASSERT_FALSE(frame.transparent.empty());
    const DrawItem& item = frame.transparent.front();
    EXPECT_EQ(item.material->Shader(), "Additive");
    EXPECT_EQ(item.material->MainColor(), Color(1.0f, 0.5f, 0.25f, 1.0f));
    ASSERT_EQ(item.mesh->VertexCount(), 12);
    const auto& v = item.mesh->Vertices();
    const Vector3 forward = eye.GetTransform().Forward();
    for (int q = 0; q < 3; ++q) {
        // These are the two diagonals of the quad. If both are at right angles to the view
        // direction, the whole quad faces the camera.
        const Vector3 across = v[q * 4 + 2] - v[q * 4], down = v[q * 4 + 1] - v[q * 4 + 3];
        EXPECT_NEAR(Vector3::Dot(across, forward), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(down, forward), 0.0f, 1e-5f);
        EXPECT_NEAR(across.Magnitude(), std::sqrt(2.0f), 1e-5f); // the diagonal of a unit quad
    }
    // Sums the indices over all transparent items: three quads of two triangles with three indices
    // each make 18.
    int triangles = 0;
    for (const DrawItem& drawn : frame.transparent)
        triangles += static_cast<int>(drawn.mesh->Triangles(drawn.submesh).size());
    EXPECT_EQ(triangles, 3 * 6);
}

// A round spot goes on the octagon around it: every pixel the spot lights is inside (its sides
// touch the rim), the picture is the quad's (texture coordinates follow the positions), and the
// triangles face the camera as the quads do.
TEST_F(ParticleSystemTest, RoundSpritesAreDrawnOnTheOctagonAroundTheSpot) {
    RenderSystem renderer;
    SceneObject& eye = AddCameraAt(-10.0f);
    ParticleSystem& system = AddSystem();
    system.renderer.sprite = ParticleSprite::SoftRound;
    system.Emit(2);

    const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());
    ASSERT_FALSE(frame.transparent.empty());
    const engine::render::Mesh& mesh = *frame.transparent.front().mesh;
    ASSERT_EQ(mesh.VertexCount(), 2 * 8);
    const auto& v = mesh.Vertices();
    const auto& uv = mesh.UVs();
    const auto& tris = mesh.Triangles(0);
    // Eight corners split into six triangles, so each sprite takes 18 indices.
    ASSERT_EQ(tris.size(), 2u * 6 * 3);
    const Vector3 forward = eye.GetTransform().Forward();
    for (int q = 0; q < 2; ++q) {
        const float half = system.Particles()[static_cast<std::size_t>(q)].size * 0.5f;
        // The mean of the eight corners, each weighted by 0.125, is the centre because the octagon
        // is regular.
        Vector3 centre;
        for (int k = 0; k < 8; ++k)
            centre = centre + v[static_cast<std::size_t>(q * 8 + k)] * 0.125f;
        for (int k = 0; k < 8; ++k) {
            const Vector3 a = v[static_cast<std::size_t>(q * 8 + k)],
                          b = v[static_cast<std::size_t>(q * 8 + (k + 1) % 8)];
            // The middle of a side is its point nearest the centre. At a distance of half the size
            // it touches the spot's rim, and the corners lie a little outside. The modulo above
            // closes the ring from the last corner to the first.
            EXPECT_NEAR(((a + b) * 0.5f - centre).Magnitude(), half, 1e-4f) << "side " << k;
            const Vector3 offset = a - centre;
            const engine::Vector2 t = uv[static_cast<std::size_t>(q * 8 + k)];
            // The centre maps to 0.5, and a point half the size to the camera's right maps to 1,
            // just as on the full quad.
            EXPECT_NEAR(t.x, 0.5f + 0.5f * Vector3::Dot(offset, eye.GetTransform().Right()) / half, 1e-4f);
            EXPECT_NEAR(t.y, 0.5f + 0.5f * Vector3::Dot(offset, eye.GetTransform().Up()) / half, 1e-4f);
        }
    }
    // Clockwise on screen as seen from the camera, as the quads are.
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        // The cross product of two edges gives the side a triangle faces. A negative product with
        // the view direction means it points back at the camera.
        const Vector3 normal = Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]);
        EXPECT_LT(Vector3::Dot(normal, forward), 0.0f) << "triangle " << t / 3;
    }
}

} // namespace

namespace {

// A preset applied whole: the capacity follows at once, an emitting system starts a fresh cycle
// (its bursts fire again, its old particles go), a stopped one stays stopped.
TEST_F(ParticleSystemTest, ApplyingAModuleSetResizesTheArrayAndRestartsAnEmittingSystem) {
    ParticleSystem& system = AddSystem();
    system.main.maxParticles = 10;
    system.Emit(50);
    ASSERT_EQ(system.ParticleCount(), 10);

    ParticleModuleSet preset = system.Modules();
    preset.main.maxParticles = 40;
    preset.emission.bursts = {{0.0f, 25}};
    system.ApplyModules(preset);
    // The burst at time 0 must not fire either: a count above ten would mean that applying the
    // preset had started the system.
    EXPECT_EQ(system.ParticleCount(), 10) << "a stopped system keeps what it had";
    EXPECT_FALSE(system.IsEmitting());
    system.Emit(50);
    // The ten old particles stay and thirty new ones fit, although fifty were asked for.
    EXPECT_EQ(system.ParticleCount(), 40) << "the larger array is there before any simulation";

    system.Play(false);
    world.StepFrames(5);
    // Makes sure the cycle has moved on, or the check for a cycle time of zero below would prove
    // nothing.
    ASSERT_GT(system.CycleTime(), 0.0f);
    preset.main.maxParticles = 30;
    preset.main.startSize = 0.3f;
    system.ApplyModules(preset);
    EXPECT_TRUE(system.IsEmitting());
    EXPECT_EQ(system.CycleTime(), 0.0f);
    // The array was full with 40 particles. Exactly 25 means that the old ones went and the burst
    // fired again within the call, with no frame stepped.
    ASSERT_EQ(system.ParticleCount(), 25) << "only the new cycle's burst is alive";
    EXPECT_EQ(system.Particles()[0].size, 0.3f);
    system.Emit(50);
    // The 25 burst particles leave room for five more under the new limit of 30.
    EXPECT_EQ(system.ParticleCount(), 30);
}

// A whole system is one draw: each quad carries its particle's colour over its lifetime, and the
// material the renderer module's colour.
TEST_F(ParticleSystemTest, ASystemIsOneDrawWithEachQuadInItsParticlesColour) {
    RenderSystem renderer;
    AddCameraAt(-5.0f);
    ParticleSystem& system = AddSystem();
    system.renderer.materialColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.startColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    system.colorOverLifetime.endColor = Color(0.0f, 0.0f, 1.0f, 0.0f);
    // Without speed the first particle is not carried out of the camera's view during the 50
    // simulated seconds.
    system.main.startSpeed = 0.0f;
    system.Emit(1);
    system.Simulate(50.0f); // half its life
    // Emitted after the simulation, so these two have age zero and keep the start colour, while
    // the first is halfway to the end colour.
    system.Emit(2);

    const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());
    ASSERT_EQ(frame.transparent.size(), 1u);
    const DrawItem& item = frame.transparent.front();
    EXPECT_EQ(item.material->MainColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(item.mesh->Triangles(item.submesh).size(), 3u * 6u);
    const auto& colors = item.mesh->Colors();
    ASSERT_EQ(colors.size(), 12u);
    for (int q = 0; q < 3; ++q) {
        // The colour is chosen by age, not by index, so the test does not depend on where the
        // array keeps the older particle. Halfway from (1, 0, 0, 1) to (0, 0, 1, 0) is (0.5, 0,
        // 0.5, 0.5).
        const Color expected =
            system.Particles()[q].age > 0.0f ? Color(0.5f, 0.0f, 0.5f, 0.5f) : Color(1.0f, 0.0f, 0.0f, 1.0f);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_TRUE(colors[static_cast<std::size_t>(q * 4 + corner)] == expected) << "quad " << q;
    }
}

TEST_F(ParticleSystemTest, RoundSpritesDrawWithASoftSpotAndSquaresWithoutOne) {
    RenderSystem renderer;
    // Back from the particles, so they are in sight.
    AddCameraAt(-5.0f);
    ParticleSystem& system = AddSystem();
    system.Emit(2);
    // Builds a new frame on each call, so a sprite changed between calls shows in the answer. An
    // empty frame is reported and gives null, since a failed EXPECT does not leave the function.
    auto drawnTexture = [&] {
        const RenderFrame& frame = renderer.BuildFrame(world.GetWorld());
        EXPECT_FALSE(frame.transparent.empty());
        return frame.transparent.empty() ? nullptr : frame.transparent.front().material->MainTexture();
    };
    EXPECT_EQ(drawnTexture(), nullptr);

    system.renderer.sprite = ParticleSprite::SoftRound;
    const auto spot = drawnTexture();
    ASSERT_NE(spot, nullptr);
    const int size = spot->Width();
    auto alpha = [&](int x, int y) {
        // Four bytes a pixel with alpha last. The width serves as the row length.
        return spot->Pixels()[static_cast<std::size_t>((y * size + x) * 4 + 3)];
    };
    EXPECT_GT(alpha(size / 2, size / 2), 240) << "solid in the middle";
    EXPECT_EQ(alpha(0, 0), 0) << "clear in the corners";
    EXPECT_EQ(alpha(0, size / 2), 0) << "faded out at the rim";
    // A quarter of the way across the middle row is halfway between rim and centre, where the spot
    // must be neither clear nor solid.
    EXPECT_GT(alpha(size / 4, size / 2), 0);
    EXPECT_LT(alpha(size / 4, size / 2), 240) << "soft between";

    system.renderer.sprite = ParticleSprite::Square;
    // Going back to squares must drop the spot again, not leave the texture of the earlier frame
    // on the material.
    EXPECT_EQ(drawnTexture(), nullptr);
}

} // namespace
