#pragma once
// The cave path's data records: what a block asset holds, what a pool entry is made of, and the
// biome a stretch of path is built from. Block and biome assets are shared read-only records
// that live as long as the content holds them; pool entries (PathData) belong to PathSystem's
// pools for the scene's lifetime and are only ever referred to by pointer. Main thread only.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "game/gameplay/path/effects/ParticlePreset.h"

#include <memory>
#include <string>
#include <vector>

namespace Objects::Cave::Logic {
class ParticleEffectController;
} // namespace Objects::Cave::Logic

namespace Objects::Cave::SO {

// The kind of a pool and of its entries.
enum class CaveType { Wall = 0, Platform = 1 };

// "Platform" or "Wall", as the logs name them.
const char* CaveTypeName(CaveType type);

// A closed range of floats, min to max.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Three whole Euler angles in degrees.
struct IntEuler {
    int x = 0;
    int y = 90;
    int z = 0;
};

// An object of a block: in an asset the block's prototype, in a pool entry the entry's own
// object; the renderer and the mesh holder are cached beside it.
struct PathObject {
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::render::ModelRenderer> renderer;
    engine::Ref<engine::render::MeshHolder> filter;
};

// The block object itself; walls use the offsets, platforms do not.
struct PathObjectData : PathObject {
    FloatRange offsetXDiapasons; // outward offset of a wall
    FloatRange offsetYDiapasons; // height offset of a wall
};

// The optional decoration on a block, with its particle effect.
struct PathDecorationData : PathObject {
    engine::Ref<Objects::Cave::Logic::ParticleEffectController> particleEffectController;
    std::shared_ptr<const Objects::Cave::Logic::ParticlePreset> particleSystem; // may be absent
    FloatRange offsetDiapasons;                                                 // height above the parent
    IntEuler rotationDiapasons;                                                 // relative to the parent
};

// One block asset's settings, or one pool entry.
struct PathData {
    CaveType caveType = CaveType::Platform;
    PathObjectData pathObjectData;
    PathDecorationData pathDecorationData;
    // True while the entry waits in its pool's queue; keeps an entry from being queued twice.
    bool queued = false;
};

// A block asset.
struct PathDataAsset {
    std::string name;
    PathData pathData;

    // A fresh entry record: the kind, the block's prototype, the decoration's offsets, preset and
    // rotation; every cached object empty.
    PathData GetPathDataCopy() const;
};

// The block assets of one kind in a biome.
struct PathTemplateGroup {
    std::vector<std::shared_ptr<const PathDataAsset>> pathDates;
    float decorationChance = 0.3f; // chance that a block of this group gets a decoration
};

// A biome: what its stretch of path looks like and how often it is drawn.
struct CaveBiomeAsset {
    std::string name;
    float platformWidth = 1.0f;
    float wallWidth = 3.0f;
    float wallLength = 2.0f;
    float decorationYOffset = 0.0f;
    std::shared_ptr<engine::render::Material> biomeMaterial;
    std::shared_ptr<engine::render::Material> wallDecorationMaterial;
    std::shared_ptr<engine::render::Material> platformDecorationMaterial;
    PathTemplateGroup platformBlocks;
    PathTemplateGroup wallTemplates;
    int biomeDistance = 50;                          // run blocks before the next biome draw
    engine::Color biomeColor = engine::Color::White; // the directional light's colour here
    engine::Color biomeColorOutline = engine::Color::Black;
    float biomeChance = 50.0f; // weight in the biome draw; negative: never drawn

    // The asset's name.
    const std::string& BiomeName() const { return name; }
    // Every block is one unit long.
    static constexpr float PlatformLength() { return 1.0f; }
};

// A live platform: its pool entry and its block Z. A record without an entry is "none".
struct PathPlatformData {
    PathData* pathData = nullptr;
    float ZPosition = 0.0f;
};

// A live wall: its pool entry and its block Z.
struct PathWallData {
    PathData* pathData = nullptr;
    float ZPosition = 0.0f;
};

} // namespace Objects::Cave::SO
