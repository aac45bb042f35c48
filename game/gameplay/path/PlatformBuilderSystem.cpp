/*
 * Builds each requested block in stages spread over the ends of frames: first the platform, then
 * its bonus, decoration and look, and walls where a wall section begins. BuildNextBlock reserves
 * the Z at once and leaves the rest to routines started on the owner component. PathSystem
 * supplies assets, pool entries and biome values, and the receiver is told of each finished
 * placement. The routines use this object and the receiver across their waits, so their handles
 * are kept in _inFlight and StopAll ends them.
 */
#include "game/gameplay/path/PlatformBuilderSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/path/effects/ParticleEffectController.h"

#include <algorithm>
#include <cmath>

namespace Objects::Cave::Path::Systems {

using SO::PathData;
using SO::PathDataAsset;

namespace {
// A bonus floats this high above its platform.
constexpr float BonusHeight = 4.4f;
// Yaw jitter in whole degrees, each side.
constexpr int PlatformYawJitter = 15;
constexpr int PlatformDecorationYawJitter = 20;
constexpr int WallYawJitter = 30;
constexpr int WallDecorationYawJitter = 15;
// Walls this close to the start carry no decoration: the cave home stands there.
constexpr float UndecoratedWallsUpToZ = 2.0f;

// A whole number of degrees from -jitter to +jitter, both included.
int Jitter(int jitter) {
    // The upper bound of the integer Range is exclusive, hence the + 1: a jitter of 15 draws from
    // -15 up to 15.
    return engine::Random::Range(-jitter, jitter + 1);
}
} // namespace

// Reads the biome's sizes immediately, so PathSystem should have its current biome by now; before
// that the widths and the wall length come back as 0.
PlatformBuilderSystem::PlatformBuilderSystem(engine::Component& owner, PathSystem& pathSystem)
    : _pathSystem(pathSystem), _owner(owner) {
    _inFlight.reserve(64);
    UpdateParameters(0.0f);
}

// The routines hold a pointer to this object, so none may resume after it is gone.
PlatformBuilderSystem::~PlatformBuilderSystem() {
    StopAll();
}

// Sizes are cached, and nothing in this class refreshes them after a biome switch. Until this is
// called again, new blocks take assets from the new biome but keep the old widths and wall length.
void PlatformBuilderSystem::UpdateParameters(float) {
    _platformLength = PathSystem::GetPlatformLength();
    _platformWidth = _pathSystem.GetPlatformWidth();
    _wallLength = _pathSystem.GetWallLength();
    _wallWidth = _pathSystem.GetWallWidth();
}

// Drops ended handles before adding one, so the list does not grow with the length of the run. A
// routine that finished inside StartRoutine, as a rebuild's decoration does, is not added.
void PlatformBuilderSystem::Track(engine::RoutineHandle handle) {
    const engine::RoutineScheduler& routines = _owner.GetWorld().Routines();
    std::erase_if(_inFlight, [&](engine::RoutineHandle h) { return !routines.IsRunning(h); });
    if (routines.IsRunning(handle)) _inFlight.push_back(handle);
}

// A block stopped halfway keeps the Z it reserved: the path position is not moved back, and
// whatever was already placed stays.
void PlatformBuilderSystem::StopAll() {
    for (engine::RoutineHandle handle : _inFlight)
        _owner.StopRoutine(handle);
    _inFlight.clear();
}

// Asks the scheduler about each handle instead of returning the list's size, because ended ones
// stay listed until the next Track.
int PlatformBuilderSystem::InFlightCount() const {
    const engine::RoutineScheduler& routines = _owner.GetWorld().Routines();
    return static_cast<int>(std::count_if(_inFlight.begin(), _inFlight.end(),
                                          [&](engine::RoutineHandle h) { return routines.IsRunning(h); }));
}

// The receiver is kept by reference through the waits, so it must live until the block is done or
// StopAll has run.
void PlatformBuilderSystem::BuildNextBlock(IPathBlockReceiver& receiver, bool rebuild) {
    Track(_owner.StartRoutine(BlockRoutine(receiver, rebuild)));
}

engine::Routine PlatformBuilderSystem::BlockRoutine(IPathBlockReceiver& receiver, bool rebuild) {
    // Runs inside the request, so consecutive requests reserve consecutive Z values.
    const float z = _pathSystem.GetCurrentPathZ();
    _pathSystem.AdvancePathPosition(_platformLength);
    // A rebuild does not count towards the biome's distance. The biome may change here, before the
    // platform is built: assets are picked after the wait, so blocks requested earlier in the same
    // frame can come out in the new biome too.
    if (!rebuild) _pathSystem.CheckBiomeChange();
    co_await engine::EndOfFrame();
    BuildPlatformAtPosition(z * _platformLength, receiver, rebuild);
    co_await engine::EndOfFrame();
    // Walls go up where Z falls in the first unit of a wall section. With a wall length of 4 that
    // is at 0, 4 and 8, while 5 leaves a remainder of 1 and gets none. A length of 0 makes the
    // remainder NaN, the comparison fails and no walls are built.
    if (std::fmod(z, _wallLength) < 1.0f) AddWallsAtPosition(z, receiver);
}

// ---- platforms ----

void PlatformBuilderSystem::BuildPlatformAtPosition(float zPosition, IPathBlockReceiver& receiver,
                                                    bool rebuild) {
    // The asset first: an entry taken for a biome without platforms would never find its way back.
    const PathDataAsset* asset = _pathSystem.GetNewCurrentBiomePlatformPathData();
    if (!asset) return;
    PathData* entry = _pathSystem.GetPlatform();
    if (!entry) return;
    engine::SceneObject* block = entry->pathObjectData.model.Get();
    if (!block) return;

    // The platform goes to either side with even chances and never to the middle: a width of 1.5
    // gives an x of 1.5 or -1.5.
    const float x = engine::Random::Value() > 0.5f ? _platformWidth : -_platformWidth;
    const engine::Vector3 position{x, 0.0f, zPosition};
    const float yaw = static_cast<float>(Jitter(PlatformYawJitter));
    block->GetTransform().SetPositionAndRotation(position, engine::Quaternion::FromEuler(0.0f, yaw, 0.0f));

    const SO::PathPlatformData platform{entry, zPosition};
    // The receiver hears of the platform before its mesh and materials are set; for a new block
    // those follow after a further wait.
    receiver.OnPlatformBuilt(platform, position);
    Track(_owner.StartRoutine(DecorationRoutine(asset, platform, rebuild)));
}

// Takes the platform by value, because the caller's local is gone by the time the routine resumes.
// With rebuild true nothing here waits, so the platform is complete when StartRoutine returns. A
// new block first offers a place for a bonus, which a rebuild does not repeat.
engine::Routine PlatformBuilderSystem::DecorationRoutine(const PathDataAsset* asset,
                                                         SO::PathPlatformData platform, bool rebuild) {
    if (!rebuild) {
        if (engine::SceneObject* block = platform.pathData->pathObjectData.model.Get())
            Managers::Events::BonusEvents::RaiseTryAddBonus(block->GetTransform().Position() +
                                                            engine::Vector3{0.0f, BonusHeight, 0.0f});
        co_await engine::EndOfFrame();
    }
    const bool useDeco = AddDecorations(*asset, *platform.pathData, _pathSystem.GetPlatformBlockPool(),
                                        PlatformDecorationYawJitter);
    ApplyBiomeToPlatform(asset, *platform.pathData, useDeco);
    if (!rebuild) co_await engine::EndOfFrame();
}

bool PlatformBuilderSystem::AddDecorations(const PathDataAsset& asset, PathData& entry,
                                           const SO::PathTemplateGroup* group, int yawJitter) {
    if (!group || group->pathDates.empty()) return false;
    // The chance is a share from 0 to 1: at 0.3, about three blocks in ten get past this line. The
    // result also tells the caller whether to fetch the decoration mesh.
    if (engine::Random::Value() > group->decorationChance) return false;
    const SO::FloatRange& range = asset.pathData.pathDecorationData.offsetDiapasons;
    // The asset's random offset and the biome's fixed one add up: a range of 1 to 2 with a biome
    // offset of 0.5 gives heights from 1.5 to 2.5.
    const float height = engine::Random::Range(range.min, range.max) + _pathSystem.GetDecorationYOffset();
    AddDecoration(asset, entry, {0.0f, height, 0.0f}, yawJitter);
    return true;
}

void PlatformBuilderSystem::AddDecoration(const PathDataAsset& asset, PathData& entry,
                                          const engine::Vector3& localOffset, int yawJitter) {
    engine::SceneObject* decoration = entry.pathDecorationData.model.Get();
    engine::SceneObject* block = entry.pathObjectData.model.Get();
    if (!decoration || !block) return;
    const engine::Transform& parent = block->GetTransform();
    const engine::Vector3Int& euler = asset.pathData.pathDecorationData.rotationDiapasons;
    // The jitter is added to the asset's own yaw, and the block's rotation is applied on top. With
    // an asset yaw of 90, a jitter of -5 and a block yaw of 10, and no tilt, the decoration ends
    // up at 95 degrees.
    const int jitter = Jitter(yawJitter);
    // The offset is not turned with the block: decorations stand straight above it.
    decoration->GetTransform().SetPositionAndRotation(
        parent.Position() + localOffset,
        parent.Rotation() * engine::Quaternion::FromEuler(static_cast<float>(euler.x),
                                                          static_cast<float>(euler.y + jitter),
                                                          static_cast<float>(euler.z)));
    decoration->SetActive(true);
    const Logic::ParticlePreset* preset = asset.pathData.pathDecorationData.Preset();
    Logic::ParticleEffectController* effect = entry.pathDecorationData.particleEffectController.Get();
    // The preset is applied before the effect is switched on, so it starts with the right
    // settings. Without a preset the effect object is not touched and stays off, as the pool left
    // it.
    if (preset && effect) {
        effect->ApplyPreset(preset);
        effect->Owner().SetActive(true);
    }
}

void PlatformBuilderSystem::ApplyBiomeToPlatform(const PathDataAsset* asset, PathData& entry, bool useDeco) {
    const auto [blockMesh, decorationMesh] = _pathSystem.GetPlatformMeshesForCurrentBiome(asset, useDeco);
    if (auto* filter = entry.pathObjectData.filter.Get(); filter && blockMesh)
        filter->SetSharedMesh(blockMesh);
    // A biome without a material leaves the renderer with the one it had, which on a reused entry
    // may come from an earlier biome.
    if (auto material = _pathSystem.GetCurrentBiomeMaterial())
        if (auto* renderer = entry.pathObjectData.renderer.Get()) renderer->SetSharedMaterial(material);
    if (auto* filter = entry.pathDecorationData.filter.Get(); useDeco && filter && decorationMesh)
        filter->SetSharedMesh(decorationMesh);
    if (auto material = _pathSystem.GetCurrentPlatformDecorationBiomeMaterial())
        if (auto* renderer = entry.pathDecorationData.renderer.Get()) renderer->SetSharedMaterial(material);
}

// ---- walls ----

void PlatformBuilderSystem::AddWallsAtPosition(float z, IPathBlockReceiver& receiver) {
    const float width = GetCurrentWallWidth(z);
    // Each side picks its own asset and takes its own pool entry, so the two walls can differ, and
    // one can be missing while the other stands.
    AddWall({-width, 0.0f, z}, z, receiver);
    AddWall({width, 0.0f, z}, z, receiver);
}

void PlatformBuilderSystem::AddWall(const engine::Vector3& position, float zPos,
                                    IPathBlockReceiver& receiver) {
    const PathDataAsset* asset = _pathSystem.GetNewCurrentBiomeWallPathData();
    if (!asset) return;
    PathData* entry = _pathSystem.GetWall();
    if (!entry) return;
    engine::SceneObject* block = entry->pathObjectData.model.Get();
    if (!block) return;

    const SO::PathObjectData& data = asset->pathData.pathObjectData;
    const float ox = engine::Random::Range(data.offsetXDiapasons.min, data.offsetXDiapasons.max);
    const float oy = engine::Random::Range(data.offsetYDiapasons.min, data.offsetYDiapasons.max);
    // The offset is mirrored, so a positive one moves either wall away from the middle: with ox
    // 0.5, a wall at 5 goes to 5.5 and one at -5 goes to -5.5.
    const float x = position.x > 0.0f ? position.x + ox : position.x - ox;
    // The sides get opposite quarter turns. With the jitter, right walls lie between -120 and -60
    // degrees and left walls between 60 and 120.
    const float yaw = (x > 0.0f ? -90.0f : 90.0f) + static_cast<float>(Jitter(WallYawJitter));
    block->GetTransform().SetPositionAndRotation({x, position.y + oy, position.z},
                                                 engine::Quaternion::FromEuler(0.0f, yaw, 0.0f));

    // The distance is tested first, so walls near the start do not even draw for a decoration.
    const bool useDeco = zPos > UndecoratedWallsUpToZ &&
                         AddDecorations(*asset, *entry, _pathSystem.GetWallPool(), WallDecorationYawJitter);
    ApplyBiomeToWall(asset, *entry, useDeco);
    // Unlike a platform, a wall is reported when its mesh, materials and decoration are already in
    // place, as nothing here waits.
    receiver.OnWallBuilt({entry, zPos});
}

void PlatformBuilderSystem::ApplyBiomeToWall(const PathDataAsset* asset, PathData& entry, bool useDeco) {
    const auto [blockMesh, decorationMesh] = _pathSystem.GetWallMeshesForCurrentBiome(asset, useDeco);
    // Unlike a platform, a wall takes the asset's mesh even when it has none.
    if (auto* filter = entry.pathObjectData.filter.Get()) filter->SetSharedMesh(blockMesh);
    // The material is passed on even when the biome has none, whereas a platform would keep its
    // previous one.
    if (auto* renderer = entry.pathObjectData.renderer.Get())
        renderer->SetSharedMaterial(_pathSystem.GetCurrentBiomeMaterial());
    if (auto* filter = entry.pathDecorationData.filter.Get(); useDeco && filter)
        filter->SetSharedMesh(decorationMesh);
    if (auto* renderer = entry.pathDecorationData.renderer.Get())
        renderer->SetSharedMaterial(_pathSystem.GetCurrentWallDecorationBiomeMaterial());
}

} // namespace Objects::Cave::Path::Systems
