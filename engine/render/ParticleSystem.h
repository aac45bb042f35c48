#pragma once
// A particle emitter. Its settings are the module records below (content writes them as
// "main", "emission", ...); it simulates on scaled time in its frame step into a fixed-capacity
// particle array, and the renderer draws the live particles as camera-facing quads from a small
// mesh this system rebuilds each frame.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleModules.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine::render {

// How Stop treats particles already alive.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle (position and velocity in the system's simulation space).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::White;
    float size = 1.0f;
    float rotation = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
};

// What an explicit emission may set instead of the modules (world position, world velocity).
struct ParticleEmitOverrides {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    std::optional<float> size;
    std::optional<Color> color;
};

// The modules (main, emission, ..., renderer) are editor-set fields inherited from the module set.
class ParticleSystem : public Component, public ParticleModuleSet {
    ENGINE_TYPE_NAME("Engine.Render.ParticleSystem")
public:
    // The modules as a whole, e.g. to copy some of them from a preset before ApplyModules.
    const ParticleModuleSet& Modules() const { return *this; }
    // Takes every module from `modules` at once: the particle array follows maxParticles now (live
    // particles past a smaller capacity are dropped), and a system that was emitting starts
    // again from the beginning of a cycle with no particles, so the new look shows at once.
    void ApplyModules(const ParticleModuleSet& modules);

    // Starts emitting from the start of a cycle (nothing changes while already emitting); with
    // children, every particle system below does too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles run out, or vanish with StopEmittingAndClear.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle (emission goes on if playing).
    void Clear(bool withChildren = true);
    // Emitting, or particles still alive after a stop.
    bool IsPlaying() const { return _emitting || _count > 0; }
    // Emitting new particles.
    bool IsEmitting() const { return _emitting; }
    // Emits `count` particles now (up to the capacity), whether playing or not.
    void Emit(int count, const ParticleEmitOverrides& overrides = {});
    // Advances the simulation by `seconds` (the frame step passes the scaled frame time).
    void Simulate(float seconds);

    // Live particles.
    int ParticleCount() const { return _count; }
    // The live particles (valid until the next simulation step).
    const Particle* Particles() const { return _particles.data(); }
    // A live particle's position in the world.
    Vector3 WorldPosition(const Particle& particle) const;
    // Seconds into the current cycle.
    float CycleTime() const { return _time; }

    // The renderer's hook: rebuilds the quad mesh facing a camera with these world axes.
    void BuildMesh(const Vector3& cameraRight, const Vector3& cameraUp);
    // The quad mesh: one submesh, each quad coloured by its particle's colour over its lifetime, so
    // the whole system is one draw.
    const Mesh& DrawnMesh() const { return _mesh; }
    // The material the mesh is drawn with (the renderer module's shader, colour and sprite), or null
    // before the first mesh is built.
    const Material* DrawnMaterial() const { return _material.get(); }

    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    void Reserve();
    void EmitOne(const ParticleEmitOverrides& overrides);
    void EmitBursts(float from, float to);
    Color ColorAt(const Particle& particle) const;
    void ForChildren(bool withChildren, void (ParticleSystem::*step)());
    void StartEmitting();
    void StopOnly();
    void ClearOnly();

    std::vector<Particle> _particles; // capacity main.maxParticles, the first _count alive
    int _count = 0;
    bool _emitting = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    Mesh _mesh{"Particles"};
    std::unique_ptr<Material> _material;
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<std::uint32_t>> _triangles; // the one submesh's list
};

} // namespace engine::render
