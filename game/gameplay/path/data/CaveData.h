#pragma once
// The cave path's data records: what a block asset holds, what a pool entry is made of, and the
// biome a stretch of path is built from. Biomes, block assets, template groups and particle
// presets are data assets (content/assets/Path/...), shared read-only records that live as long
// as the asset cache holds them; the only thing the game writes into a block asset is the cache
// of its prototype objects (PathSystem fills it). Pool entries (PathData) belong to PathSystem's
// pools for the scene's lifetime and are only ever referred to by pointer. Main thread only.

#include "engine/assets/ContentAssets.h"
#include "engine/assets/DataRecord.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3Int.h"
#include "engine/reflect/AssetRef.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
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

// The record of type T a data asset reference holds; nullptr when it is unset, unresolved or of
// another type. Records are shared: only PathSystem writes into one (a block asset's cache).
template <class T> T* RecordOf(const engine::AssetRef<engine::DataAsset>& ref) {
    engine::DataAsset* asset = ref.Get();
    return asset ? asset->As<T>() : nullptr;
}

// A closed range of floats, min to max.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// An object of a block: in an asset the block's prototype, in a pool entry the entry's own
// object; the renderer and the mesh holder are cached beside it. Content names an asset's mesh
// ("Models/Path/AmberGrotto.glb#Platform_Slabs"); PathSystem builds the prototype that carries it.
struct PathObject {
    std::string mesh; // content-set, asset only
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
    engine::AssetRef<engine::DataAsset> particleSystem; // a ParticlePreset; may be absent
    FloatRange offsetDiapasons;                         // height above the parent
    engine::Vector3Int rotationDiapasons{0, 90, 0};     // Euler degrees relative to the parent

    // The preset, or nullptr without one.
    const Objects::Cave::Logic::ParticlePreset* Preset() const {
        return RecordOf<Objects::Cave::Logic::ParticlePreset>(particleSystem);
    }
};

// One block asset's settings, or one pool entry.
struct PathData {
    CaveType caveType = CaveType::Platform;
    PathObjectData pathObjectData;
    PathDecorationData pathDecorationData;
    // True while the entry waits in its pool's queue; keeps an entry from being queued twice.
    bool queued = false;
};

// A block asset; its name is the asset's.
struct PathDataAsset : engine::DataRecord {
    PathData pathData;

    // A fresh entry record: the kind, the block's prototype, the decoration's offsets, preset and
    // rotation; every cached object empty.
    PathData GetPathDataCopy() const;
};

// The block assets of one kind in a biome.
struct PathTemplateGroup {
    std::vector<engine::AssetRef<engine::DataAsset>> pathDates; // PathDataAsset records
    float decorationChance = 0.3f; // chance that a block of this group gets a decoration
};

// A biome: what its stretch of path looks like and how often it is drawn. Its name is the asset's.
struct CaveBiomeAsset : engine::DataRecord {
    float platformWidth = 1.0f;
    float wallWidth = 3.0f;
    float wallLength = 2.0f;
    float decorationYOffset = 0.0f;
    engine::AssetRef<engine::render::MaterialAsset> biomeMaterial;
    engine::AssetRef<engine::render::MaterialAsset> wallDecorationMaterial;
    engine::AssetRef<engine::render::MaterialAsset> platformDecorationMaterial;
    PathTemplateGroup platformBlocks;
    PathTemplateGroup wallTemplates;
    int biomeDistance = 50;                          // run blocks before the next biome draw
    engine::Color biomeColor = engine::Color::White; // the directional light's colour here
    engine::Color biomeColorOutline = engine::Color::Black;
    float biomeChance = 50.0f; // weight in the biome draw; negative: never drawn

    // The asset's name.
    const std::string& BiomeName() const { return AssetName(); }
    // Every block is one unit long.
    static constexpr float PlatformLength() { return 1.0f; }
    // The shared materials (null when unset).
    static std::shared_ptr<engine::render::Material>
    MaterialOf(const engine::AssetRef<engine::render::MaterialAsset>& ref) {
        const engine::render::MaterialAsset* asset = ref.Get();
        return asset ? asset->SharedMaterial() : nullptr;
    }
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
