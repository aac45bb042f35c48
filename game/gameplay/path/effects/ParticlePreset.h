#pragma once
// A particle preset: one full set of particle modules that a decoration's particle system takes
// over (sparkle, spores, drips, embers). A shared read-only record held by the block assets.

#include "engine/render/ParticleModules.h"

#include <string>

namespace Objects::Cave::Logic {

struct ParticlePreset {
    std::string name;
    engine::render::ParticleMainModule main;
    engine::render::ParticleEmissionModule emission;
    engine::render::ParticleShapeModule shape;
    engine::render::ParticleVelocityModule velocityOverLifetime;
    engine::render::ParticleColorModule colorOverLifetime;
    engine::render::ParticleSizeModule sizeOverLifetime;
    engine::render::ParticleRotationModule rotationOverLifetime;
    engine::render::ParticleForceModule forceOverLifetime;
    engine::render::ParticleTextureSheetModule textureSheetAnimation;
    engine::render::ParticleTrailsModule trails;
    engine::render::ParticleLightsModule lights;
    engine::render::ParticleNoiseModule noise;
    engine::render::ParticleCollisionModule collision;
    engine::render::ParticleTriggerModule trigger;
    engine::render::ParticleSubEmittersModule subEmitters;
    engine::render::ParticleRendererModule renderer;
};

} // namespace Objects::Cave::Logic
