/*
 * Clones prepared prototypes into two pools, then serves entries, random block assets and biome
 * values to the block builder. FirstFrameStep builds prototypes, pools and initial path in that
 * order, because each stage uses the one before. An entry leaves through GetFromPool and comes
 * back through ReturnObjectToPool; its look and place are the caller's work in between. Meshes
 * travel by another way: BuildPrototypes stores mesh holders in the block assets themselves, and
 * MeshesOf reads them later. CheckBiomeChange moves _currentBiome, which the picks and getters
 * read at the moment of the call.
 */
#include "game/gameplay/path/PathSystem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/ObjectCloner.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/text/Format.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/effects/ParticleEffectController.h"

#include <utility>

namespace Objects::Cave {

ENGINE_REFLECT(PathSystem, "Objects.Cave.PathSystem", engine::Component) {
    type.Field("objectTemplate", &PathSystem::objectTemplate);
    type.Field("particleEffectObject", &PathSystem::particleEffectObject);
    type.Field("pathController", &PathSystem::pathController);
    type.Field("biomes", &PathSystem::biomes);
    type.Field("poolSize", &PathSystem::poolSize);
}

using engine::serialize::Placement;
using SO::CaveType;
using SO::PathData;
using SO::PathDataAsset;
using SO::PathTemplateGroup;

namespace {
// A template placed switched off under `parent`: no step runs until it is switched on, so its
// fields can be read (and it can be cloned) as the template wrote them.
engine::SceneObject* PlacePrototype(const engine::AssetRef<engine::TemplateAsset>& source,
                                    engine::SceneObject& parent) {
    engine::serialize::SceneLoader* loader = engine::serialize::SceneLoader::Current();
    const engine::TemplateAsset* asset = source.Get();
    if (!loader || !asset) {
        engine::Log::Error("Template is not loaded: " + source.Address(), &parent);
        return nullptr;
    }
    return loader->InstantiateTemplateText(asset->Json().dump(), source.Address(),
                                           Placement().Under(&parent).Inactive());
}
} // namespace

// Position i is swapped with one drawn from i to the end, itself included, as the upper bound of
// the integer Range is exclusive. For three items the draws come from 0..2, 1..2 and 2, which
// makes each order equally likely.
std::vector<engine::AssetRef<engine::DataAsset>>
ShuffleList(const std::vector<engine::AssetRef<engine::DataAsset>>& list) {
    std::vector<engine::AssetRef<engine::DataAsset>> copy = list;
    const int count = static_cast<int>(copy.size());
    for (int i = 0; i < count; ++i)
        std::swap(copy[i], copy[engine::Random::Range(i, count)]);
    return copy;
}

void PathSystem::CreationStep() {
    if (!pathController) {
        engine::Log::Error("PathController is not assigned in PathSystem!", this);
        SetEnabled(false);
        return;
    }
    // BiomeAt(0) is tested as well as the size, because a first reference that holds no biome
    // record would leave the path without a starting biome.
    if (biomes.empty() || !BiomeAt(0)) {
        engine::Log::Error("Biomes array is empty or not assigned!", this);
        SetEnabled(false);
        return;
    }
    for (auto& pool : _pools)
        pool.reset();
}

// Uses the controller and the first biome without a check; CreationStep has disabled the component
// when either is missing. _currentBiome must be set before InitializePools, which dereferences it.
void PathSystem::FirstFrameStep() {
    _currentBiome = BiomeAt(0);
    _currentBiomeIndex = 0;
    BuildPrototypes();
    InitializePools();
    pathController->InitializePath(*this);
    // Set after InitializePath returns, so blocks requested inside that call do not count towards
    // the first biome's distance: CheckBiomeChange returns at once while the flag is false.
    _isInitialized = true;
}

void PathSystem::DestroyStep() {
    for (auto& pool : _pools)
        if (pool) pool->Clear();
    for (auto& pool : _pools)
        pool.reset();
}

// Gives nullptr both for an index past the end and for a reference that is no biome record, so
// callers need one test for the two cases.
const SO::CaveBiomeAsset* PathSystem::BiomeAt(std::size_t index) const {
    return index < biomes.size() ? SO::RecordOf<CaveBiomeAsset>(biomes[index]) : nullptr;
}

// ---- prototypes ----

void PathSystem::BuildPrototypes() {
    engine::SceneObject& prototypes = GetWorld().CreateInactiveObject("Prototypes");
    prototypes.SetParent(&Owner(), false);
    _prototypes = &prototypes;
    engine::SceneObject* block = PlacePrototype(objectTemplate, prototypes);
    // Without a block prototype no mesh is cached either. The pools still get their entries, but
    // these have no objects and GetFromPool will not hand them out.
    if (!block) return;
    _blockPrototype = block;
    // Cloned before the particle effect is placed, and the effect goes under the clone, so
    // decorations carry one and plain blocks do not.
    engine::SceneObject& decoration =
        engine::serialize::CloneObject(*block, Placement().Under(&prototypes).Inactive());
    decoration.SetName(block->Name() + "Decoration");
    PlacePrototype(particleEffectObject, decoration);
    _decorationPrototype = &decoration;
    // Goes through the assets of all biomes, not just the first, so a biome change during a run
    // needs no new prototypes.
    for (auto& ref : biomes) {
        const CaveBiomeAsset* biome = SO::RecordOf<CaveBiomeAsset>(ref);
        if (!biome) continue;
        for (const PathTemplateGroup* group : {&biome->platformBlocks, &biome->wallTemplates})
            for (const auto& assetRef : group->pathDates) {
                PathDataAsset* asset = SO::RecordOf<PathDataAsset>(assetRef);
                if (!asset) {
                    engine::Log::Error("Not a block asset: " + assetRef.Address(), this);
                    continue;
                }
                // An asset listed by several biomes is prepared once: on the second visit its
                // holder is found alive and the call returns. A block or decoration part without a
                // mesh name is left alone.
                CachePrototype(asset->pathData.pathObjectData);
                CachePrototype(asset->pathData.pathDecorationData);
            }
    }
}

// Writes into the shared block asset, not into a pool entry. The holder stored here is what
// MeshesOf looks for; an asset part without one yields no mesh.
void PathSystem::CachePrototype(SO::PathObject& object) {
    // A holder still alive is the one an earlier path cached; a stale one reads as none.
    if (object.filter || object.mesh.empty() || !_blockPrototype) return;
    engine::SceneObject& prototype =
        engine::serialize::CloneObject(*_blockPrototype, Placement().Under(_prototypes.Get()).Inactive());
    prototype.SetName(object.mesh);
    auto* filter = prototype.Get<engine::render::MeshHolder>();
    if (!filter) {
        engine::Log::Error("The block template has no MeshHolder for " + object.mesh, this);
        return;
    }
    filter->modelMesh = object.mesh;
    object.model = &prototype;
    object.filter = filter;
    object.renderer = prototype.Get<engine::render::ModelRenderer>();
    // Looked up now, so a misnamed mesh shows when the path starts rather than mid-run.
    filter->SharedMesh();
}

// ---- pools ----

void PathSystem::InitializePools() {
    // The biome in force supplies the assets for the entries. Later biomes reuse the same objects,
    // since the builder puts a mesh and a material on an entry when it places it, so the pools are
    // not rebuilt on a change.
    const CaveBiomeAsset& first = *_currentBiome;
    InitializePoolForGroup(CaveType::Platform, first.platformBlocks, "Platform");
    InitializePoolForGroup(CaveType::Wall, first.wallTemplates, "Wall");
}

void PathSystem::InitializePoolForGroup(CaveType type, const PathTemplateGroup& group,
                                        const std::string& objectTypeName) {
    // No pool is created for an empty group, so later requests for this kind end in GetFromPool's
    // "not found" error and a nullptr.
    if (group.pathDates.empty()) {
        engine::Log::Warning(
            engine::text::Format("The current biome has no block assets for {0}", objectTypeName), this);
        return;
    }
    engine::World& world = GetWorld();
    engine::SceneObject& blocks = world.CreateObject(objectTypeName + "Pool");
    blocks.SetParent(&Owner(), false);
    engine::SceneObject& decorations = world.CreateObject(objectTypeName + "_Pool_Deco");
    decorations.SetParent(&Owner(), false);

    // The kind's integer value is the index into an array of two, so a further kind needs a larger
    // array. An existing pool is kept and receives the new entries in addition.
    auto& pool = _pools[static_cast<int>(type)];
    if (!pool) pool.emplace(poolSize);
    const auto shuffled = ShuffleList(group.pathDates);
    for (int i = 0; i < poolSize; ++i) {
        // The index wraps round the shuffled list, which spreads the assets evenly. With 50
        // entries and 8 assets, the first two in shuffled order get 7 entries and the other six
        // get 6. With fewer entries than assets, the tail of the list is not used.
        const auto& ref = shuffled[static_cast<std::size_t>(i) % shuffled.size()];
        // A reference that is no block asset was named when the prototypes were built.
        if (const PathDataAsset* asset = SO::RecordOf<PathDataAsset>(ref))
            pool->Add(MakeEntry(*asset, blocks, decorations));
    }
}

// Combines a copy of the asset's data with a block and a decoration clone of its own. The copy
// matters: the model, filter and renderer set below belong to this entry, while the asset's own
// fields refer to its mesh prototypes.
PathData PathSystem::MakeEntry(const PathDataAsset& asset, engine::SceneObject& blocks,
                               engine::SceneObject& decorations) {
    PathData entry = asset.GetPathDataCopy();
    engine::SceneObject* block = nullptr;
    engine::SceneObject* decoration = nullptr;
    if (engine::SceneObject* prototype = _blockPrototype.Get())
        block = &engine::serialize::CloneObject(*prototype, Placement().Under(&blocks).Inactive());
    if (engine::SceneObject* prototype = _decorationPrototype.Get())
        decoration = &engine::serialize::CloneObject(*prototype, Placement().Under(&decorations).Inactive());
    auto& object = entry.pathObjectData;
    object.model = block;
    if (block) {
        object.filter = block->Get<engine::render::MeshHolder>();
        object.renderer = block->Get<engine::render::ModelRenderer>();
    }
    auto& deco = entry.pathDecorationData;
    deco.model = decoration;
    if (decoration) {
        deco.filter = decoration->Get<engine::render::MeshHolder>();
        deco.renderer = decoration->Get<engine::render::ModelRenderer>();
    }
    if (decoration)
        deco.particleEffectController = decoration->FindInChildren<Logic::ParticleEffectController>(true);
    return entry;
}

SO::PathTemplatePool* PathSystem::FindPool(CaveType type) {
    auto& pool = _pools[static_cast<int>(type)];
    return pool ? &*pool : nullptr;
}

const SO::PathTemplatePool* PathSystem::Pool(CaveType type) const {
    const auto& pool = _pools[static_cast<int>(type)];
    return pool ? &*pool : nullptr;
}

// Switches on the block but not the decoration, which stays off until the builder decides that
// this block gets one. The block still stands where it was last used, so the caller has to place
// it.
PathData* PathSystem::GetFromPool(CaveType type) {
    SO::PathTemplatePool* pool = FindPool(type);
    if (!pool) {
        engine::Log::Error("Object pool is not found!", this);
        return nullptr;
    }
    if (PathData* entry = pool->Dequeue()) {
        if (engine::SceneObject* block = entry->pathObjectData.model.Get()) {
            block->SetActive(true);
            return entry;
        }
    }
    engine::Log::Error(engine::text::Format("Object pool is empty! {0}", SO::CaveTypeName(type)), this);
    return nullptr;
}

// The kind must be the one the entry was taken as: nothing here compares the two, and the entry is
// queued in the pool that the argument names. A null entry or a kind without a pool is ignored
// without a message.
void PathSystem::ReturnObjectToPool(PathData* obj, CaveType type) {
    SO::PathTemplatePool* pool = FindPool(type);
    if (!obj || !pool) return;
    if (obj->queued) {
        // A second return would hand the same entry out twice.
        engine::Log::Warning(
            engine::text::Format("Object is already in its pool! {0}", SO::CaveTypeName(type)), this);
        return;
    }
    auto& object = obj->pathObjectData;
    if (auto* block = object.model.Get()) block->SetActive(false);
    // Clearing the mesh keeps an old shape from coming back: when a platform's next asset has no
    // mesh, the builder leaves the holder as it finds it.
    if (auto* filter = object.filter.Get()) filter->ClearMesh();
    auto& deco = obj->pathDecorationData;
    if (auto* decoration = deco.model.Get()) decoration->SetActive(false);
    if (auto* filter = deco.filter.Get()) filter->ClearMesh();
    // The effect object was switched on separately from its decoration, so it is switched off
    // separately too. Otherwise it would start again with the next decoration, even one whose
    // asset has no preset.
    if (auto* effect = deco.particleEffectController.Get()) effect->Owner().SetActive(false);
    // Queued last, when the entry is already switched off and cleared for its next user.
    pool->Enqueue(*obj);
}

// ---- block assets and meshes ----

const PathDataAsset* PathSystem::PickAsset(const PathTemplateGroup* group) {
    if (!group || group->pathDates.empty()) return nullptr;
    // Each asset of the group is equally likely and may repeat from one block to the next. A drawn
    // reference that is no block asset gives nullptr, and the builder then leaves that block out.
    const int index = engine::Random::Range(0, static_cast<int>(group->pathDates.size()));
    return SO::RecordOf<PathDataAsset>(group->pathDates[static_cast<std::size_t>(index)]);
}

const PathDataAsset* PathSystem::GetNewCurrentBiomePlatformPathData() const {
    return PickAsset(GetPlatformBlockPool());
}

const PathDataAsset* PathSystem::GetNewCurrentBiomeWallPathData() const {
    return PickAsset(GetWallPool());
}

// Reads the holders that CachePrototype stored in the asset. Without a block holder both meshes
// are empty, even if the decoration has one; a null second mesh means that no decoration was asked
// for or none is cached.
PathSystem::MeshPair PathSystem::MeshesOf(const PathDataAsset* data, bool useDecoration) const {
    if (!data) return {};
    const auto* filter = data->pathData.pathObjectData.filter.Get();
    if (!filter) return {};
    MeshPair meshes{filter->SharedMesh(), nullptr};
    if (useDecoration)
        if (const auto* decoration = data->pathData.pathDecorationData.filter.Get())
            meshes.second = decoration->SharedMesh();
    return meshes;
}

// The current biome plays no part here: the asset alone decides the meshes, by the same path for
// platforms and walls.
PathSystem::MeshPair PathSystem::GetPlatformMeshesForCurrentBiome(const PathDataAsset* data,
                                                                  bool useDecoration) const {
    return MeshesOf(data, useDecoration);
}

PathSystem::MeshPair PathSystem::GetWallMeshesForCurrentBiome(const PathDataAsset* data,
                                                              bool useDecoration) const {
    return MeshesOf(data, useDecoration);
}

// ---- biomes ----

void PathSystem::CheckBiomeChange() {
    if (!_isInitialized || !_currentBiome) return;
    _distanceTraveled += 1.0f;
    // The count goes up by one per block, whatever the block's length. With a biomeDistance of 30
    // the 30th counted block triggers the draw; with 0 every counted block does.
    if (_distanceTraveled < static_cast<float>(_currentBiome->biomeDistance)) return;
    const int next = SelectNewBiome();
    // The draw includes the current biome. If it comes up again, no change is flagged, but the
    // count below still restarts and the biome runs for its full distance once more.
    if (next != _currentBiomeIndex) {
        _currentBiomeIndex = next;
        _currentBiome = BiomeAt(static_cast<std::size_t>(next));
        _biomeChanged = true;
    }
    _distanceTraveled = 0.0f;
}

int PathSystem::SelectNewBiome() const {
    float total = 0.0f;
    int last = -1;
    for (std::size_t i = 0; i < biomes.size(); ++i)
        if (const CaveBiomeAsset* biome = BiomeAt(i); biome && biome->biomeChance >= 0.0f) {
            total += biome->biomeChance;
            last = static_cast<int>(i);
        }
    // No usable biome at all, so the current index is returned and CheckBiomeChange sees no
    // change.
    if (last < 0) return _currentBiomeIndex;
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (std::size_t i = 0; i < biomes.size(); ++i)
        if (const CaveBiomeAsset* biome = BiomeAt(i); biome && biome->biomeChance >= 0.0f) {
            sum += biome->biomeChance;
            // The comparison includes equality, so when all weights are 0 and the draw is 0, the
            // first candidate is taken.
            if (sum >= r) return static_cast<int>(i);
        }
    // Reached when rounding leaves the draw above the final sum; the last candidate takes that
    // remainder.
    return last;
}

bool PathSystem::BiomeChanged() {
    return std::exchange(_biomeChanged, false);
}

// A pending change is dropped, and the return to the first biome is not reported through
// BiomeChanged either. Pools and prototypes stay, so the path can be requested again straight
// away.
void PathSystem::ResetPathSystem() {
    _currentPathZ = 0.0f;
    _currentBiomeIndex = 0;
    _currentBiome = BiomeAt(0);
    _biomeChanged = false;
}

// ---- the current biome's values ----

const PathTemplateGroup* PathSystem::GetPlatformBlockPool() const {
    return _currentBiome ? &_currentBiome->platformBlocks : nullptr;
}
const PathTemplateGroup* PathSystem::GetWallPool() const {
    return _currentBiome ? &_currentBiome->wallTemplates : nullptr;
}
// This and the getters around it fall back to a neutral value while no biome is set. A builder
// that reads its sizes that early holds zeros until it updates its parameters.
float PathSystem::GetWallLength() const {
    return _currentBiome ? _currentBiome->wallLength : 0.0f;
}
float PathSystem::GetPlatformWidth() const {
    return _currentBiome ? _currentBiome->platformWidth : 0.0f;
}
float PathSystem::GetWallWidth() const {
    return _currentBiome ? _currentBiome->wallWidth : 0.0f;
}
float PathSystem::GetDecorationYOffset() const {
    return _currentBiome ? _currentBiome->decorationYOffset : 0.0f;
}
std::shared_ptr<engine::render::Material> PathSystem::GetCurrentBiomeMaterial() const {
    return _currentBiome ? CaveBiomeAsset::MaterialOf(_currentBiome->biomeMaterial) : nullptr;
}
std::shared_ptr<engine::render::Material> PathSystem::GetCurrentWallDecorationBiomeMaterial() const {
    return _currentBiome ? CaveBiomeAsset::MaterialOf(_currentBiome->wallDecorationMaterial) : nullptr;
}
std::shared_ptr<engine::render::Material> PathSystem::GetCurrentPlatformDecorationBiomeMaterial() const {
    return _currentBiome ? CaveBiomeAsset::MaterialOf(_currentBiome->platformDecorationMaterial) : nullptr;
}
// Without a biome the fill colour is white and the outline black.
engine::Color PathSystem::GetCurrentColor() const {
    return _currentBiome ? _currentBiome->biomeColor : engine::Color::White;
}
engine::Color PathSystem::GetCurrentColorOutline() const {
    return _currentBiome ? _currentBiome->biomeColorOutline : engine::Color::Black;
}
std::string PathSystem::GetCurrentName() const {
    return _currentBiome ? _currentBiome->BiomeName() : std::string();
}

} // namespace Objects::Cave
