#pragma once
// A particle preset: one full set of particle modules that a decoration's particle system takes
// over (sparkle, spores, drips, embers). A data asset (content/assets/Path/Presets/*.json, type
// "Objects.Cave.Logic.ParticlePreset", members named as a particle system's modules), shared
// read-only by the block assets that name it; its name is the asset's.

#include "engine/assets/DataRecord.h"
#include "engine/render/ParticleModules.h"

namespace Objects::Cave::Logic {

struct ParticlePreset : engine::render::ParticleModuleSet, engine::DataRecord {};

} // namespace Objects::Cave::Logic
