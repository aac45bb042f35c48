#pragma once
// The path's pools and its current biome. At its first frame PathSystem builds one pool of block
// entries per kind from the first biome and asks PathController for the initial path; from then
// on it hands entries out and takes them back (never creating or destroying an object), keeps the
// Z of the next block, and draws a new biome by weight after a biome's run blocks. The templates
// are placed once, switched off, as prototypes under an inactive "Prototypes" child, and every
// entry is a clone of them; the block assets' meshes get prototypes there too. A scene
// component that lives with the Game scene and owns its pools and their entries for as long.
// Main thread only; every call is synchronous.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "game/gameplay/path/data/CaveData.h"
#include "game/gameplay/path/data/PathTemplatePool.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Objects::Cave::Path {
class PathController;
} // namespace Objects::Cave::Path

namespace Objects::Cave {

class PathSystem : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.PathSystem")
public:
    using CaveType = SO::CaveType;
    using PathData = SO::PathData;
    using PathDataAsset = SO::PathDataAsset;
    using CaveBiomeAsset = SO::CaveBiomeAsset;
    using MeshPair = std::pair<std::shared_ptr<engine::render::Mesh>, std::shared_ptr<engine::render::Mesh>>;

    // The generic block object copied for every block and decoration (editor-set).
    engine::AssetRef<engine::TemplateAsset> objectTemplate;
    // The particle effect copied under every decoration (editor-set).
    engine::AssetRef<engine::TemplateAsset> particleEffectObject;
    // The scene's path controller (editor-set).
    engine::Ref<Path::PathController> pathController;
    // The biomes (CaveBiomeAsset data assets); the first one starts every path (editor-set).
    std::vector<engine::AssetRef<engine::DataAsset>> biomes;
    // Entries per pool, that is per kind (editor-set).
    int poolSize = 50;

    // Checks the references; without them the system switches itself off.
    void CreationStep() override;
    // Builds the pools and asks for the initial path.
    void FirstFrameStep() override;
    // Forgets the pools' queues and the pools.
    void DestroyStep() override;

    // One pool per kind from the first biome's groups.
    void InitializePools();
    // A queued entry with its block object switched on, or nullptr (logged).
    PathData* GetFromPool(CaveType type);
    PathData* GetPlatform() { return GetFromPool(CaveType::Platform); }
    PathData* GetWall() { return GetFromPool(CaveType::Wall); }
    // Switches the entry's objects off, clears its meshes and queues it again; an entry already
    // queued is refused with a warning.
    void ReturnObjectToPool(PathData* obj, CaveType type);

    // A random block asset of the current biome, or nullptr when it has none of that kind.
    const PathDataAsset* GetNewCurrentBiomePlatformPathData() const;
    const PathDataAsset* GetNewCurrentBiomeWallPathData() const;
    // The block mesh and, when asked for and present, the decoration mesh of an asset.
    MeshPair GetPlatformMeshesForCurrentBiome(const PathDataAsset* data, bool useDecoration) const;
    MeshPair GetWallMeshesForCurrentBiome(const PathDataAsset* data, bool useDecoration) const;

    // Counts a run block and draws a new biome once the current one's distance is reached.
    void CheckBiomeChange();
    // A biome index drawn by weight (negative or missing biomes left out); the current one with no
    // candidate.
    int SelectNewBiome() const;
    // Whether a switch happened since the last call; clears the flag.
    bool BiomeChanged();

    // The Z of the next block.
    float GetCurrentPathZ() const { return _currentPathZ; }
    void AdvancePathPosition(float distance) { _currentPathZ += distance; }
    // Next Z 0 and the first biome again; the count since the last draw goes on.
    void ResetPathSystem();

    // The current biome's values.
    const SO::PathTemplateGroup* GetPlatformBlockPool() const;
    const SO::PathTemplateGroup* GetWallPool() const;
    float GetWallLength() const;
    static constexpr float GetPlatformLength() { return CaveBiomeAsset::PlatformLength(); }
    float GetPlatformWidth() const;
    float GetWallWidth() const;
    float GetDecorationYOffset() const;
    std::shared_ptr<engine::render::Material> GetCurrentBiomeMaterial() const;
    std::shared_ptr<engine::render::Material> GetCurrentWallDecorationBiomeMaterial() const;
    std::shared_ptr<engine::render::Material> GetCurrentPlatformDecorationBiomeMaterial() const;
    engine::Color GetCurrentColor() const;
    engine::Color GetCurrentColorOutline() const;
    std::string GetCurrentName() const;
    // The biome in force, or nullptr before the first frame.
    const CaveBiomeAsset* CurrentBiome() const { return _currentBiome; }
    int CurrentBiomeIndex() const { return _currentBiomeIndex; }
    bool IsInitialized() const { return _isInitialized; }

    // The pool of a kind, or nullptr when none was built.
    const SO::PathTemplatePool* Pool(CaveType type) const;

private:
    void InitializePoolForGroup(CaveType type, const SO::PathTemplateGroup& group,
                                const std::string& objectTypeName);
    PathData MakeEntry(const PathDataAsset& asset, engine::SceneObject& blocks,
                       engine::SceneObject& decorations);
    // Places the block and decoration prototypes and gives every block asset its mesh prototypes.
    void BuildPrototypes();
    void CachePrototype(SO::PathObject& object);
    const CaveBiomeAsset* BiomeAt(std::size_t index) const;
    SO::PathTemplatePool* FindPool(CaveType type);
    static const PathDataAsset* PickAsset(const SO::PathTemplateGroup* group);
    MeshPair MeshesOf(const PathDataAsset* data, bool useDecoration) const;

    std::array<std::optional<SO::PathTemplatePool>, 2> _pools;
    engine::Ref<engine::SceneObject> _prototypes;
    engine::Ref<engine::SceneObject> _blockPrototype;
    engine::Ref<engine::SceneObject> _decorationPrototype;
    const CaveBiomeAsset* _currentBiome = nullptr;
    int _currentBiomeIndex = 0;
    float _distanceTraveled = 0.0f;
    float _currentPathZ = 0.0f;
    bool _biomeChanged = false;
    bool _isInitialized = false;
};

// A shuffled copy of a list of block assets (each position swapped with a uniformly drawn later
// one, on the global generator); the input is left as it is.
std::vector<engine::AssetRef<engine::DataAsset>>
ShuffleList(const std::vector<engine::AssetRef<engine::DataAsset>>& list);

} // namespace Objects::Cave
