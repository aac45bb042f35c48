#include "game/gameplay/path/PathController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/UserInterfaceEvents.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/player/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace Objects::Cave::Path {

ENGINE_REFLECT(PathController, "Objects.Cave.Path.PathController", engine::Component) {
    type.Field("directionalLight", &PathController::directionalLight);
    type.Field("playerController", &PathController::playerController);
    type.Field("initialPlatforms", &PathController::initialPlatforms);
    type.Field("cleanupDistanceBehindPlayer", &PathController::cleanupDistanceBehindPlayer);
    type.Field("timePerStep", &PathController::timePerStep);
    type.Field("stepSize", &PathController::stepSize);
}

namespace {
// Room for the live path (about 47 platforms and as many walls), so steady play never grows them.
constexpr std::size_t LivePathCapacity = 64;
} // namespace

void PathController::CreationStep() {
    _activePlatforms.reserve(LivePathCapacity);
    _activeWalls.reserve(LivePathCapacity);
    _platformCache.reserve(LivePathCapacity);
    _spareCells.reserve(LivePathCapacity);
}

void PathController::EnableStep() {
    Managers::Events::UserInterfaceEvents::OnStaminaChanged.Add(this, &PathController::OnStaminaChanged);
    Managers::PlayerManager::OnPlayerUpdated.Add(this, &PathController::OnPlayerUpdated);
    Managers::GameLogicManager::OnPlayerDeathAction.Add(this, &PathController::OnPlayerDeathAction);
    // A cat that registered before this controller was enabled was announced to nobody.
    if (auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>())
        if (auto* cat = players->PlayerController()) OnPlayerUpdated(cat);
}

void PathController::DisableStep() {
    Managers::Events::UserInterfaceEvents::OnStaminaChanged.Remove(this, &PathController::OnStaminaChanged);
    Managers::PlayerManager::OnPlayerUpdated.Remove(this, &PathController::OnPlayerUpdated);
    Managers::GameLogicManager::OnPlayerDeathAction.Remove(this, &PathController::OnPlayerDeathAction);
    if (_lightingSystem) _lightingSystem->Reset();
}

void PathController::DestroyStep() {
    _builderSystem.reset();
    _lightingSystem.reset();
    Singleton<PathController>::DestroyStep();
}

float PathController::CatZ() const {
    const auto* cat = playerController.Get();
    return cat ? cat->GetTransform().Position().z : 0.0f;
}

void PathController::CreateLightingSystem() {
    _lightingSystem = std::make_unique<Systems::LightingTransitionSystem>(*this, directionalLight.Get());
    _lightingSystem->GetPlayerZ = [this] { return CatZ(); };
}

// ---- building ----

void PathController::InitializePath(PathSystem& system) {
    _pathSystem = &system;
    _builderSystem = std::make_unique<Systems::PlatformBuilderSystem>(*this, system);
    if (!_lightingSystem) CreateLightingSystem();
    _lightingSystem->SetTiming(timePerStep, stepSize);
    _lightingSystem->Reset();
    StartRoutine(InitializePathAsync(true));
}

void PathController::OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* obj) {
    auto* cat = obj ? obj->AsRunCat() : nullptr;
    if (!cat) return;
    playerController = cat;
    // The light's source reads playerController each time, so it follows the new cat already.
    if (!_lightingSystem) CreateLightingSystem();
}

engine::Routine PathController::InitializePathAsync(bool rebuild) {
    co_await ClearAllAsync();
    if (auto* light = directionalLight.Get(); light && _pathSystem)
        light->color = _pathSystem->GetCurrentColor();
    co_await BuildInitialPathAsync(rebuild);
}

engine::Routine PathController::BuildInitialPathAsync(bool rebuild) {
    for (int i = 0; i < initialPlatforms; ++i) {
        if (i == 0 && _lightingSystem && _pathSystem)
            _lightingSystem->SetDefaultColor(_pathSystem->GetCurrentBiomeMaterial(),
                                             _pathSystem->GetCurrentColorOutline());
        BuildNextBlock(rebuild);
        // Four requests in the first frame, three in each later one.
        if (i >= 3 && i % 3 == 0) co_await engine::EndOfFrame();
    }
    co_await engine::WaitRealSeconds(0.02);
}

void PathController::BuildNextBlock(bool rebuild) {
    if (!_builderSystem) return;
    _builderSystem->BuildNextBlock(*this, rebuild);
    if (!rebuild && _lightingSystem) _lightingSystem->TriggerLightRotation();
}

void PathController::OnPlatformBuilt(const PathPlatformData& platformData, const engine::Vector3& position) {
    _activePlatforms.push_back(platformData);
    CachePlatform(GetGridKey(position), platformData);
    PathSystem* system = _pathSystem.Get();
    if (!system || !system->BiomeChanged()) return;
    if (_builderSystem) _builderSystem->UpdateParameters(system->GetCurrentPathZ());
    if (_lightingSystem)
        _lightingSystem->StartColorTransition(system->GetCurrentColor(), system->GetCurrentPathZ(),
                                              system->GetCurrentName(), system->GetCurrentColorOutline(),
                                              system->GetCurrentBiomeMaterial());
}

void PathController::OnWallBuilt(const PathWallData& wallData) {
    _activeWalls.push_back(wallData);
}

// ---- the grid ----

// A cell is a node of the map; the path builds and sinks one platform per block, so the nodes are
// recycled rather than freed and allocated again.
void PathController::CachePlatform(GridKey key, const PathPlatformData& platform) {
    if (auto cell = _platformCache.find(key); cell != _platformCache.end()) {
        cell->second = platform;
        return;
    }
    if (_spareCells.empty()) {
        _platformCache.emplace(key, platform);
        return;
    }
    auto node = std::move(_spareCells.back());
    _spareCells.pop_back();
    node.key() = key;
    node.mapped() = platform;
    _platformCache.insert(std::move(node));
}

void PathController::UncachePlatform(GridKey key) {
    auto node = _platformCache.extract(key);
    if (node.empty()) return;
    if (_spareCells.size() < LivePathCapacity) _spareCells.push_back(std::move(node));
}

GridKey PathController::GetGridKey(const engine::Vector3& position) {
    return engine::Vector3Int::Round({position.x, 0.0f, position.z});
}

bool PathController::HasPlatformAtPosition(int gridX, int gridZ) const {
    return _platformCache.contains({gridX, 0, gridZ});
}

SO::PathPlatformData PathController::GetPositionByZCord(int zCord) const {
    const float z = static_cast<float>(zCord);
    for (const PathPlatformData& platform : _activePlatforms)
        if (engine::math::ApproximatelyEqual(platform.ZPosition, z)) return platform;
    return {};
}

// ---- cleanup behind the cat ----

void PathController::CleanupOldBlocks(const engine::Vector3& playerPosition) {
    const float threshold = playerPosition.z - static_cast<float>(cleanupDistanceBehindPlayer);
    CleanupAndReturnPlatforms(threshold);
    CleanupAndReturnWalls(threshold);
}

void PathController::CleanupAndReturnPlatforms(float threshold) {
    for (std::size_t i = _activePlatforms.size(); i-- > 0;)
        if (_activePlatforms[i].ZPosition <= threshold) {
            const PathPlatformData platform = _activePlatforms[i];
            _activePlatforms.erase(_activePlatforms.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnPlatformToPool(platform);
        }
}

void PathController::CleanupAndReturnWalls(float threshold) {
    for (std::size_t i = _activeWalls.size(); i-- > 0;)
        if (_activeWalls[i].ZPosition <= threshold) {
            const PathWallData wall = _activeWalls[i];
            _activeWalls.erase(_activeWalls.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnWallToPool(wall);
        }
}

void PathController::ReturnPlatformToPool(const PathPlatformData& platform) {
    engine::SceneObject* block = platform.pathData ? platform.pathData->pathObjectData.model.Get() : nullptr;
    if (!block) return;
    // A sinking platform keeps its lane and block, so its current position gives its cell.
    UncachePlatform(GetGridKey(block->GetTransform().Position()));
    if (PathSystem* system = _pathSystem.Get())
        system->ReturnObjectToPool(platform.pathData, SO::CaveType::Platform);
}

void PathController::ReturnWallToPool(const PathWallData& wall) {
    if (!wall.pathData) return;
    if (PathSystem* system = _pathSystem.Get()) system->ReturnObjectToPool(wall.pathData, SO::CaveType::Wall);
}

engine::Routine PathController::ClearAllAsync() {
    if (_activePlatforms.empty() && _activeWalls.empty()) co_return;
    // Five entries per frame, so that a reset never stalls one frame.
    int processed = 0;
    while (!_activePlatforms.empty()) {
        const PathPlatformData platform = _activePlatforms.back();
        _activePlatforms.pop_back();
        ReturnPlatformToPool(platform);
        if (++processed % 5 == 0) co_await engine::EndOfFrame();
    }
    while (!_activeWalls.empty()) {
        const PathWallData wall = _activeWalls.back();
        _activeWalls.pop_back();
        ReturnWallToPool(wall);
        if (++processed % 5 == 0) co_await engine::EndOfFrame();
    }
    while (!_platformCache.empty())
        UncachePlatform(_platformCache.begin()->first);
    co_await engine::WaitRealSeconds(0.02);
}

} // namespace Objects::Cave::Path
