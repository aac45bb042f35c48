#pragma once
// Builds one path block per request: reserves the block's Z at once, places its platform at the
// end of that frame and its walls a frame later, each from the current biome's assets, and hands
// every placed platform and wall to the receiver (PathController). A plain object created and
// owned by PathController, whose component runs the block routines; the builder keeps their
// handles so that a reset can stop the ones still in flight. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/path/data/CaveData.h"

#include <vector>

namespace Objects::Cave {
class PathSystem;
} // namespace Objects::Cave

namespace Objects::Cave::Path::Systems {

// Who is told of every placed platform and wall.
class IPathBlockReceiver {
public:
    // A platform was placed at `position`.
    virtual void OnPlatformBuilt(const SO::PathPlatformData& platformData,
                                 const engine::Vector3& position) = 0;
    // A wall was placed.
    virtual void OnWallBuilt(const SO::PathWallData& wallData) = 0;

protected:
    ~IPathBlockReceiver() = default;
};

class PlatformBuilderSystem {
public:
    // Reads the current biome's widths and wall length.
    PlatformBuilderSystem(engine::Component& owner, PathSystem& pathSystem);
    ~PlatformBuilderSystem();
    PlatformBuilderSystem(const PlatformBuilderSystem&) = delete;
    PlatformBuilderSystem& operator=(const PlatformBuilderSystem&) = delete;

    // Takes the current biome's widths and wall length from now on.
    void UpdateParameters(float biomeStartZ);
    // Starts one block at the next free Z; `rebuild` for the initial path and rebuilds (no biome
    // draw, no bonus request, decoration at once), false for run blocks.
    void BuildNextBlock(IPathBlockReceiver& receiver, bool rebuild);
    // Stops every block and decoration routine still in flight.
    void StopAll();
    // Block and decoration routines still running.
    int InFlightCount() const;

    float PlatformWidth() const { return _platformWidth; }
    float WallLength() const { return _wallLength; }
    float WallWidth() const { return _wallWidth; }

private:
    engine::Routine BlockRoutine(IPathBlockReceiver& receiver, bool rebuild);
    engine::Routine DecorationRoutine(const SO::PathDataAsset* asset, SO::PathPlatformData platform,
                                      bool rebuild);
    void Track(engine::RoutineHandle handle);
    void BuildPlatformAtPosition(float zPosition, IPathBlockReceiver& receiver, bool rebuild);
    void AddWallsAtPosition(float z, IPathBlockReceiver& receiver);
    void AddWall(const engine::Vector3& position, float zPos, IPathBlockReceiver& receiver);
    // True when a decoration was placed on the block.
    bool AddDecorations(const SO::PathDataAsset& asset, SO::PathData& entry,
                        const SO::PathTemplateGroup* group, int yawJitter);
    void AddDecoration(const SO::PathDataAsset& asset, SO::PathData& entry,
                       const engine::Vector3& localOffset, int yawJitter);
    void ApplyBiomeToPlatform(const SO::PathDataAsset* asset, SO::PathData& entry, bool useDeco);
    void ApplyBiomeToWall(const SO::PathDataAsset* asset, SO::PathData& entry, bool useDeco);
    float GetCurrentWallWidth(float) const { return _wallWidth; }

    PathSystem& _pathSystem;
    engine::Component& _owner;
    float _platformLength = 1.0f;
    float _platformWidth = 1.0f;
    float _wallLength = 1.0f;
    float _wallWidth = 1.0f;
    std::vector<engine::RoutineHandle> _inFlight;
};

} // namespace Objects::Cave::Path::Systems
