#pragma once
// The live path: the platforms and walls out of their pools, a grid lookup from (lane, block) to
// platform, the initial path, one new block at the far end after every move of the cat, the
// return of blocks left behind, the sinking of the platforms behind the cat as stamina drops,
// their fall in waves when the cat dies, and the reset and rebuild of the whole path. The scene
// singleton of the Game scene; it owns the block builder and the light system and runs their
// routines. Main thread only: its routines run in the frame loop (block placement and clearing at
// frame ends, death waves every frame with real-time pauses between waves).

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/render/Light.h"
#include "game/foundation/framework/Singleton.h"
#include "game/foundation/services/DeathReason.h"
#include "game/gameplay/path/PlatformBuilderSystem.h"
#include "game/gameplay/path/data/CaveData.h"
#include "game/gameplay/path/lighting/LightingTransitionSystem.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Objects::Cave {
class PathSystem;
} // namespace Objects::Cave

namespace Objects::Cave::Path {

// A grid cell of the path: a lane's x and a block's z, each rounded half to even; y is always 0,
// so a sinking platform keeps its cell.
using GridKey = engine::Vector3Int;

class PathController : public Vantorel::Api::Utilities::Singleton<PathController>,
                       public Systems::IPathBlockReceiver {
    ENGINE_TYPE_NAME("Objects.Cave.Path.PathController")
public:
    using PathPlatformData = SO::PathPlatformData;
    using PathWallData = SO::PathWallData;

    // Platforms sink and fall down to this depth.
    static constexpr float MaxFallDistance = 4.0f;
    // Units per second of scaled frame time.
    static constexpr float FallSpeed = 6.0f;
    // A decoration stands this high above its platform.
    static constexpr float DecorationHeight = 4.0f;

    // The scene's directional light, may be absent (editor-set).
    engine::Ref<engine::render::Light> directionalLight;
    // The cat, set when it registers.
    engine::Ref<Entities::Player::PlayerController> playerController;
    // Blocks of the initial path and of every rebuild (editor-set).
    int initialPlatforms = 40;
    // Blocks kept behind the cat; also the scale of the sinking (editor-set).
    int cleanupDistanceBehindPlayer = 8;
    // The light's timing (editor-set).
    float timePerStep = 0.4f;
    float stepSize = 0.1f;

    // A reset began (always true) / ended; nothing in the game listens.
    engine::Event<PathController, bool> OnResetStarted;
    engine::Event<PathController> OnResetCompleted;

    void CreationStep() override;
    // Subscribes to stamina, cat registration and death; takes a cat that registered earlier.
    void EnableStep() override;
    // Drops the subscriptions and resets the light.
    void DisableStep() override;
    void DestroyStep() override;

    // Called once by PathSystem on its first frame: builds the initial path.
    void InitializePath(PathSystem& system);
    // The cat registered.
    void OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* obj);
    // One block at the far end; the cat calls it with false after every move.
    void BuildNextBlock(bool rebuild);
    void OnPlatformBuilt(const PathPlatformData& platformData, const engine::Vector3& position) override;
    void OnWallBuilt(const PathWallData& wallData) override;

    // The grid cell of a world position.
    static GridKey GetGridKey(const engine::Vector3& position);
    // Whether a live platform stands in that cell.
    bool HasPlatformAtPosition(int gridX, int gridZ) const;
    // The first live platform at that block, or an empty record.
    PathPlatformData GetPositionByZCord(int zCord) const;

    // Returns the blocks that lie cleanupDistanceBehindPlayer or more behind the cat.
    void CleanupOldBlocks(const engine::Vector3& playerPosition);
    void CleanupAndReturnPlatforms(float threshold);
    void CleanupAndReturnWalls(float threshold);
    void ReturnPlatformToPool(const PathPlatformData& platform);
    void ReturnWallToPool(const PathWallData& wall);

    // Sinks the oldest platforms behind the cat as stamina drops below 80.
    void OnStaminaChanged(float value);
    // Moves a platform towards (or, forced, to) targetY; its decoration follows.
    void UpdatePlatformFallState(const PathPlatformData& platform, bool shouldBeFalling, float targetY,
                                 bool force);
    // Starts the death waves.
    void OnPlayerDeathAction(Managers::DeathReason reason);
    // Stops the death waves.
    void ResetPlatformFalling();
    // Stops the waves and lifts every live platform back to 0.
    void ResetPlatforms();
    // A routine to wait on: stops any running reset (and what it runs), then clears the path and
    // rebuilds it from Z 0 in the first biome.
    engine::Routine ResetControllerAsync();

    // The live path, in building order.
    const std::vector<PathPlatformData>& ActivePlatforms() const { return _activePlatforms; }
    const std::vector<PathWallData>& ActiveWalls() const { return _activeWalls; }
    const std::unordered_map<GridKey, PathPlatformData>& PlatformCache() const { return _platformCache; }
    Systems::LightingTransitionSystem* LightingSystem() const { return _lightingSystem.get(); }
    Systems::PlatformBuilderSystem* BuilderSystem() const { return _builderSystem.get(); }
    // True while a reset runs.
    bool IsResetting() const;
    // True while the death waves run.
    bool IsFalling() const;

private:
    engine::Routine InitializePathAsync(bool rebuild);
    engine::Routine ClearAllAsync();
    engine::Routine BuildInitialPathAsync(bool rebuild);
    engine::Routine FallPlatformsCoroutine();
    engine::Routine ResetControllerCoroutine();
    void CreateLightingSystem();
    float CatZ() const;
    // Puts a platform in its grid cell, in a kept cell when there is one.
    void CachePlatform(GridKey key, const PathPlatformData& platform);
    // Takes a grid cell out of the cache and keeps it.
    void UncachePlatform(GridKey key);

    engine::Ref<PathSystem> _pathSystem;
    std::vector<PathPlatformData> _activePlatforms;
    std::vector<PathWallData> _activeWalls;
    std::unordered_map<GridKey, PathPlatformData> _platformCache;
    // Cells taken out of the cache, kept to hold the next platforms built.
    std::vector<std::unordered_map<GridKey, PathPlatformData>::node_type> _spareCells;
    engine::RoutineHandle _fallingPlatforms;
    engine::RoutineHandle _reset;
    std::unique_ptr<Systems::PlatformBuilderSystem> _builderSystem;
    std::unique_ptr<Systems::LightingTransitionSystem> _lightingSystem;
};

} // namespace Objects::Cave::Path
