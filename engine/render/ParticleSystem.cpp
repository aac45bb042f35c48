/*
 * Simulates a particle system on the CPU and turns its live particles into one camera-facing mesh.
 * Particles sit in an array sized by Reserve, the live ones packed at the front and counted by
 * _count, so births append and deaths fill the hole from the end. Each frame Simulate ages and
 * moves the live ones, then emits new ones by rate and by bursts while _emitting is set. Play,
 * Stop and Clear only change that flag, the clock and the count, on this system or on those below
 * it too. BuildMesh reads the result and must run again after a simulation step for the picture to
 * follow.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {

ENGINE_REFLECT(ParticleSystem, "Engine.Render.ParticleSystem", Component) {
    type.Field("main", &ParticleSystem::main);
    type.Field("emission", &ParticleSystem::emission);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime);
    type.Field("forceOverLifetime", &ParticleSystem::forceOverLifetime);
    type.Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation);
    type.Field("trails", &ParticleSystem::trails);
    type.Field("lights", &ParticleSystem::lights);
    type.Field("noise", &ParticleSystem::noise);
    type.Field("collision", &ParticleSystem::collision);
    type.Field("trigger", &ParticleSystem::trigger);
    type.Field("subEmitters", &ParticleSystem::subEmitters);
    type.Field("renderer", &ParticleSystem::renderer);
    // The values after each method line up with its parameters: children included and, for Stop,
    // live particles left to finish.
    type.Operation("Play", &ParticleSystem::Play, true);
    type.Operation("Stop", &ParticleSystem::Stop, true, ParticleStopBehavior::StopEmitting);
    type.Operation("Clear", &ParticleSystem::Clear, true);
    // The wrapper takes a count alone, leaving the overrides of Emit out of the operation.
    type.Operation("Emit", [](ParticleSystem& system, int count) { system.Emit(count); });
    type.Operation("Simulate", &ParticleSystem::Simulate);
}

ENGINE_REFLECT(ParticleStopBehavior, "Engine.Render.ParticleStopBehavior") {
    type.Enumerator("StopEmitting", ParticleStopBehavior::StopEmitting);
    type.Enumerator("StopEmittingAndClear", ParticleStopBehavior::StopEmittingAndClear);
}

namespace {

constexpr float Gravity = 9.81f;

// Age as a share of the lifetime, from 0 at birth to 1 at death: 1.25 of 5 seconds gives 0.25. A
// lifetime of zero or less counts as fully aged, which also avoids dividing by zero.
float Age01(const Particle& p) {
    return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

// A white spot whose alpha falls smoothly from the centre to nothing at the rim, shared by every
// round sprite; the quad's corners stay clear.
const std::shared_ptr<const Texture>& SoftRoundTexture() {
    // Built on the first call and kept until the program ends, so systems share one texture.
    static const std::shared_ptr<const Texture> texture = [] {
        constexpr int Size = 64;
        // Every byte starts at 255 and only alpha is written below. The clear pixels stay white,
        // so filtering near the rim brings in no dark edge.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size * Size * 4), 255);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // Pixel centres are mapped to -1..1: column 0 gives about -0.984 and column 63
                // about 0.984, so the spot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
                const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Smoothstep, flat at both ends: t = 0.25 gives about 0.156, stored as 40.
                const float alpha = t * t * (3.0f - 2.0f * t);
                rgba[static_cast<std::size_t>((y * Size + x) * 4 + 3)] =
                    static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
            }
        return std::make_shared<const Texture>(Size, Size, std::move(rgba), "SoftRoundParticle");
    }();
    return texture;
}

// The corners of the octagon whose sides touch the round sprite's rim, in half-sizes from the
// centre, clockwise from the lower left as the quad's are (the engine's front faces wind so).
const std::array<Vector2, 8>& OctagonCorners() {
    static const std::array<Vector2, 8> corners = [] {
        std::array<Vector2, 8> out;
        // Corners lie about 1.082 out, so that the middle of each side is exactly 1 from the
        // centre and the octagon cuts nothing off the spot.
        const float reach = 1.0f / std::cos(3.14159265f / 8.0f);
        for (int k = 0; k < 8; ++k) {
            // The first corner, at 202.5 degrees, is about (-1, -0.414); the next, at 157.5, is
            // about (-1, 0.414). Falling angles give the clockwise order.
            const float angle = (202.5f - 45.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
            out[static_cast<std::size_t>(k)] = Vector2(reach * std::cos(angle), reach * std::sin(angle));
        }
        return out;
    }();
    return corners;
}

} // namespace

void ParticleSystem::CreationStep() {
    Reserve();
    // Starts this system alone; a child system decides by its own playOnCreation.
    if (main.playOnCreation) Play(false);
}

void ParticleSystem::EnableStep() {
    RenderLists::Running().particleSystems.Add(*this);
}

void ParticleSystem::DisableStep() {
    RenderLists::Running().particleSystems.Remove(*this);
}

// Replaces the settings but not the running state. A system that was emitting loses its particles
// and starts a new cycle; one that was not keeps its live particles, which go on under the new
// settings, and is not started even if playOnCreation is set.
void ParticleSystem::ApplyModules(const ParticleModuleSet& modules) {
    const bool emitting = _emitting;
    static_cast<ParticleModuleSet&>(*this) = modules;
    Reserve();
    if (!emitting) return;
    ClearOnly();
    // StartEmitting resets the clock and fires the opening bursts only when the flag is down.
    _emitting = false;
    StartEmitting();
}

void ParticleSystem::FrameStep() {
    Simulate(Time::FrameTime());
}

// Makes the array's size equal maxParticles, with a negative value taken as 0. Callers run it
// first because the setting can be changed at any time. With storage for 1000, asking for 1200
// reserves 2000.
void ParticleSystem::Reserve() {
    const auto capacity = static_cast<std::size_t>(std::max(main.maxParticles, 0));
    if (_particles.size() == capacity) return;
    // Capacity changes only here, never during simulation; live particles past it are dropped.
    // A pooled effect takes one preset after another: growing, it keeps twice the room it had, so
    // a few presets in, any of them fits without the heap.
    if (capacity > _particles.capacity()) _particles.reserve(std::max(capacity, _particles.capacity() * 2));
    _particles.resize(capacity);
    _count = std::min(_count, static_cast<int>(capacity));
}

// Runs one step on this system, or on every system the walk over its object finds. They are
// collected before the first step runs, so a step that changes the hierarchy does not disturb the
// walk.
void ParticleSystem::ForChildren(bool withChildren, void (ParticleSystem::*step)()) {
    if (!withChildren || !Created()) {
        (this->*step)();
        return;
    }
    // The systems of the moment, on a scratch stack kept from call to call (decorations start and
    // stop their effects with every block); by index, as a step may reach this again.
    static thread_local std::vector<Ref<ParticleSystem>> scratch;
    // A nested call appends behind this call's entries and trims back to its own start, so each
    // call works on its own slice.
    const std::size_t first = scratch.size();
    Owner().Walk(true, [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* system = component->As<ParticleSystem>()) scratch.emplace_back(system);
        return true;
    });
    // The end is fixed before any step runs. A system that has gone by its turn comes back null
    // from its reference and is skipped.
    const std::size_t end = scratch.size();
    for (std::size_t i = first; i < end; ++i)
        if (ParticleSystem* system = scratch[i].Get()) (system->*step)();
    scratch.resize(first);
}

void ParticleSystem::StartEmitting() {
    Reserve();
    if (!_emitting) {
        // A start after a stop begins a new cycle; Play while emitting changes nothing.
        _time = 0.0f;
        _emitDebt = 0.0f;
        // The lower end of the range is excluded, so -1 lets bursts at time 0 in. The next
        // Simulate starts from 0 and does not fire them again.
        EmitBursts(-1.0f, 0.0f);
    }
    _emitting = true;
}

// Live particles are untouched; Simulate goes on ageing them until they die.
void ParticleSystem::StopOnly() {
    _emitting = false;
}

// Only the count is reset: the slots keep their storage, and a system that is emitting goes on
// doing so.
void ParticleSystem::ClearOnly() {
    _count = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForChildren(withChildren, &ParticleSystem::StartEmitting);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    // Every system is stopped before any is cleared.
    ForChildren(withChildren, &ParticleSystem::StopOnly);
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
        ForChildren(withChildren, &ParticleSystem::ClearOnly);
}

void ParticleSystem::Clear(bool withChildren) {
    ForChildren(withChildren, &ParticleSystem::ClearOnly);
}

// Works whether or not the system is emitting. Once the array is full the rest of the count is
// dropped, not saved for later; a count of zero or less does nothing.
void ParticleSystem::Emit(int count, const ParticleEmitOverrides& overrides) {
    Reserve();
    for (int i = 0; i < count && _count < static_cast<int>(_particles.size()); ++i)
        EmitOne(overrides);
}

// Fills the next free slot from the shape, the main settings and the overrides. The caller must
// have checked that there is room, as the slot is taken without a test here.
void ParticleSystem::EmitOne(const ParticleEmitOverrides& overrides) {
    Vector3 position;
    Vector3 direction = Vector3::Forward;
    if (shape.enabled) {
        switch (shape.shape) {
        case EmitterShape::Sphere:
            direction = Random::OnUnitSphere();
            // The start point lies along the direction itself, so the particle flies straight out
            // from the centre.
            position = direction * (shape.radius * Random::Value());
            break;
        case EmitterShape::Cone: {
            const Vector2 disc = Random::InsideUnitCircle();
            // One disc point sets both start and direction, so paths fan out without crossing. At
            // 25 degrees the spread is about 0.466: a particle on the rim leans 25 degrees from
            // the axis, one at half the radius about 13.
            const float spread = std::tan(shape.angle * 3.14159265f / 180.0f);
            position = Vector3(disc.x * shape.radius, disc.y * shape.radius, 0.0f);
            direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
            break;
        }
        case EmitterShape::Box:
            position = Vector3(Random::Range(-0.5f, 0.5f) * shape.boxSize.x,
                               Random::Range(-0.5f, 0.5f) * shape.boxSize.y,
                               Random::Range(-0.5f, 0.5f) * shape.boxSize.z);
            break;
        }
    }
    Vector3 velocity = direction * main.startSpeed;
    const bool world = main.simulationSpace == ParticleSpace::World;
    const bool attached = Created();
    // The shape works in the object's own space. A world system converts once, at birth, so moving
    // the object later leaves the particle behind.
    if (world && attached) {
        position = GetTransform().TransformPoint(position);
        velocity = GetTransform().TransformDirection(velocity);
    }
    // Overrides are world values; a local system keeps them relative to its object.
    if (overrides.position)
        position = world || !attached ? *overrides.position
                                      : GetTransform().InverseTransformPoint(*overrides.position);
    if (overrides.velocity)
        velocity = world || !attached ? *overrides.velocity
                                      : GetTransform().InverseTransformDirection(*overrides.velocity);

    // The slot may hold a dead particle's values, so the fields used by the simulation are all set
    // again.
    Particle& p = _particles[static_cast<std::size_t>(_count++)];
    p.position = position;
    p.velocity = velocity;
    // The birth size is kept beside the current one so that size over lifetime scales from it at
    // each step instead of compounding.
    p.startSize = overrides.size.value_or(main.startSize);
    p.size = p.startSize;
    p.color = overrides.color.value_or(main.startColor);
    p.rotation = main.startRotation;
    p.age = 0.0f;
    p.lifetime = main.startLifetime;
}

// Fires bursts later than `from` and no later than `to`. Steps that share an end point thus fire a
// burst once: one at 1.0 goes off in 0.98 to 1.02, not in the step starting at 1.02.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!emission.enabled) return;
    for (const ParticleBurst& burst : emission.bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

// Worked out when drawing; the stored colour stays the birth colour, so the fade never compounds.
Color ParticleSystem::ColorAt(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.color;
    return p.color * Color::Lerp(colorOverLifetime.startColor, colorOverLifetime.endColor, Age01(p));
}

// Moves the system on by a step; zero or negative time changes nothing. Existing particles are
// moved before new ones are emitted, so a newborn is at age 0 and on its start point until the
// next step.
void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    Reserve();
    const bool local = main.simulationSpace == ParticleSpace::Local && Created();
    // Turns a direction into the space the particles are kept in. Without a created object there
    // is no transform to use, and the vector passes unchanged.
    auto toSpace = [&](const Vector3& v, ParticleSpace space) {
        if (local && space == ParticleSpace::World) return GetTransform().InverseTransformDirection(v);
        if (!local && space == ParticleSpace::Local && Created()) return GetTransform().TransformDirection(v);
        return v;
    };
    // Gravity is given in world space, so it still pulls down when a local system's object is
    // tilted.
    const Vector3 gravity =
        toSpace(Vector3(0.0f, -Gravity * main.gravityModifier, 0.0f), ParticleSpace::World);
    const Vector3 force =
        forceOverLifetime.enabled ? toSpace(forceOverLifetime.force, forceOverLifetime.space) : Vector3();
    const Vector3 drift = velocityOverLifetime.enabled
                              ? toSpace(velocityOverLifetime.velocity, velocityOverLifetime.space)
                              : Vector3();

    // Age and move the live ones; the dead are replaced by the last live particle.
    for (int i = 0; i < _count;) {
        Particle& p = _particles[static_cast<std::size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The particle moved in comes from further back and has not been stepped yet, so the
            // index stays put and the loop handles it next. This changes the order of the
            // particles.
            p = _particles[static_cast<std::size_t>(--_count)];
            continue;
        }
        // Velocity is updated first and the new value moves the particle. From rest under 9.81 for
        // 0.1 s, it reaches 0.981 and moves 0.0981. Drift is added to the move alone.
        p.velocity += (gravity + force) * seconds;
        p.position += (p.velocity + drift) * seconds;
        if (rotationOverLifetime.enabled) p.rotation += rotationOverLifetime.angularVelocity * seconds;
        const float t = Age01(p);
        p.size = sizeOverLifetime.enabled
                     ? p.startSize * (sizeOverLifetime.startMultiplier +
                                      (sizeOverLifetime.endMultiplier - sizeOverLifetime.startMultiplier) * t)
                     : p.startSize;
        ++i;
    }

    if (!_emitting) return;
    float from = _time;
    float to = _time + seconds;
    // The floor keeps the cycle loop below from running forever on a duration of zero.
    const float duration = std::max(main.duration, 0.0001f);
    if (emission.enabled) {
        // The fraction is carried over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and
        // keeps 0.5, and the next emits 3.
        _emitDebt += emission.rateOverTime * seconds;
        const int whole = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(whole);
        Emit(whole);
    }
    // A long step can cross several cycles. With a duration of 5, a clock at 4 and a step of 7, it
    // fires bursts for 4 to 5, then a whole cycle, then the new cycle up to 1.
    while (to >= duration) {
        EmitBursts(from, duration);
        // The last bursts have fired by now; particles still alive age out in later steps.
        if (!main.looping) {
            _time = duration;
            _emitting = false;
            return;
        }
        to -= duration;
        from = -1.0f; // bursts at time 0 of the new cycle fire too
    }
    EmitBursts(from, to);
    _time = to;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == ParticleSpace::Local && Created())
        return GetTransform().TransformPoint(particle.position);
    return particle.position;
}

// Writes a quad or octagon for each live particle, facing the camera axes given. Positions are
// offsets from the object's position along world axes, so the object's rotation and scale are
// already in them for a local system.
void ParticleSystem::BuildMesh(const Vector3& cameraRight, const Vector3& cameraUp) {
    // Colours travel with the vertices, so every particle of the system goes in one draw: a
    // software rasterizer pays for each draw far more than for a few more vertices.
    const Vector3 origin = Created() ? GetTransform().Position() : Vector3();
    // A round spot leaves its quad's corners clear, yet a software rasterizer blends every pixel
    // of them: it goes on the octagon around the spot instead, a sixth fewer pixels for the same look.
    const bool round = renderer.sprite == ParticleSprite::SoftRound;
    const std::size_t corners = round ? 8 : 4;
    const std::size_t vertexCount = static_cast<std::size_t>(_count) * corners;
    // These buffers are the mesh's previous ones, handed back by the last swap.
    _vertices.resize(vertexCount);
    _uvs.resize(vertexCount);
    _colors.resize(vertexCount);
    _triangles.resize(1);
    auto& tris = _triangles.front();
    tris.clear();
    for (int i = 0; i < _count; ++i) {
        const Particle& p = _particles[static_cast<std::size_t>(i)];
        const float half = p.size * 0.5f;
        Vector3 right = cameraRight * half, up = cameraUp * half;
        if (p.rotation != 0.0f) {
            // Turns the two axes within the picture plane: at 90 degrees right becomes up, and up
            // becomes left.
            const float r = p.rotation * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
            const Vector3 r2 = right * c + up * s, u2 = up * c - right * s;
            right = r2;
            up = u2;
        }
        const Vector3 centre = WorldPosition(p) - origin;
        const std::size_t v = static_cast<std::size_t>(i) * corners;
        const auto base = static_cast<std::uint32_t>(v);
        if (round) {
            for (std::size_t k = 0; k < 8; ++k) {
                const Vector2 at = OctagonCorners()[k];
                _vertices[v + k] = centre + right * at.x + up * at.y;
                // Corner coordinates reach 1 at most, so the texture coordinates stay within 0 to
                // 1.
                _uvs[v + k] = Vector2(0.5f + 0.5f * at.x, 0.5f + 0.5f * at.y);
            }
            // A fan from corner 0: six triangles, from 0, 1, 2 to 0, 6, 7.
            for (std::uint32_t k = 1; k < 7; ++k)
                for (std::uint32_t corner : {0u, k, k + 1})
                    tris.push_back(base + corner);
        } else {
            _vertices[v] = centre - right - up;
            _vertices[v + 1] = centre - right + up;
            _vertices[v + 2] = centre + right + up;
            _vertices[v + 3] = centre + right - up;
            _uvs[v] = Vector2(0.0f, 0.0f);
            _uvs[v + 1] = Vector2(0.0f, 1.0f);
            _uvs[v + 2] = Vector2(1.0f, 1.0f);
            _uvs[v + 3] = Vector2(1.0f, 0.0f);
            // Two clockwise triangles sharing the diagonal from lower left to upper right.
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                tris.push_back(base + k);
        }
        const Color color = ColorAt(p);
        for (std::size_t k = 0; k < corners; ++k)
            _colors[v + k] = color;
    }
    // After the swaps the members hold the mesh's earlier buffers, so nothing below may read them
    // as this frame's geometry.
    _mesh.SwapGeometry(_vertices, _uvs, _triangles);
    _mesh.SwapColors(_colors);
    // A new material has neither the tint nor the sprite yet, so this comes before the two checks
    // that set them.
    if (!_material || _material->Shader() != renderer.shader)
        _material = std::make_unique<Material>(renderer.shader, "Particles");
    if (_material->MainColor() != renderer.materialColor) _material->SetMainColor(renderer.materialColor);
    // Null stands for the square sprite; setting it also removes the round texture after a change
    // of sprite.
    static const std::shared_ptr<const Texture> square;
    const auto& sprite = renderer.sprite == ParticleSprite::SoftRound ? SoftRoundTexture() : square;
    if (_material->MainTexture() != sprite) _material->SetMainTexture(sprite);
    // Must follow the swap, which brings in the positions the bounds are taken from.
    _mesh.RecalculateBounds();
}

} // namespace engine::render
