#pragma once
// The particle effect under every pooled decoration: takes over a biome's particle preset, module
// group by module group as its switches allow. Lives on the decoration's child object for the
// scene's lifetime; ApplyPreset runs on the main thread from the block builder's routines, often
// while the object is still inactive, so `reference` is set in the template rather than found at
// creation.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/path/effects/ParticlePreset.h"

namespace Objects::Cave::Logic {

class ParticleEffectController : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.Logic.ParticleEffectController")
public:
    // The particle system presets are written into (editor-set; else the one on this object).
    engine::Ref<engine::render::ParticleSystem> reference;
    // Which module groups a preset carries over (editor-set, all on by default).
    bool copyMainModule = true;
    bool copyEmission = true;
    bool copyShape = true;
    bool copyVelocityOverLifetime = true;
    bool copyColorOverLifetime = true;
    bool copySizeOverLifetime = true;
    bool copyRotationOverLifetime = true;
    bool copyForceOverLifetime = true;
    bool copyTextureSheetAnimation = true;
    bool copyTrail = true;
    bool copyLights = true;
    bool copyNoise = true;
    bool copyCollision = true;
    bool copyTrigger = true;
    bool copySubEmitters = true;
    bool copyRenderer = true;

    // Takes the particle system on this object when none was set.
    void CreationStep() override;
    // Copies the switched-on module groups of the preset into `reference`; without either,
    // nothing changes.
    void ApplyPreset(const ParticlePreset* preset);
};

} // namespace Objects::Cave::Logic
