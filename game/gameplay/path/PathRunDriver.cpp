/*
 * Runs the path as one coroutine: wait for the initial path, then per pass request a block, clean
 * up, yield a frame and sample the pools and the biome. The samples gather in locals of the
 * routine, and one log line at the end reports them. If the controller or the system disappears
 * during the passes, the routine ends without that line.
 */
#include "game/gameplay/path/PathRunDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/PathSystem.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Objects::Cave::Path {

ENGINE_REFLECT(PathRunDriver, "Objects.Cave.Path.PathRunDriver", engine::Component) {
    type.Field("pathController", &PathRunDriver::pathController);
    type.Field("pathSystem", &PathRunDriver::pathSystem);
    type.Operation("DriveBlocks", &PathRunDriver::DriveBlocks);
}

namespace {
// Where a cat stands on a block, for the cleanup behind it.
constexpr float CatHeight = 4.1f;
} // namespace

engine::Routine PathRunDriver::DriveBlocks(int count) {
    if (!pathController || !pathSystem) {
        engine::Log::Error("PathRunDriver: the path controller or the path system is not assigned", this);
        co_return;
    }
    // The initial path is requested over several frames from the system's first frame; the run
    // starts once nothing of it is in flight any more.
    while (!pathSystem->IsInitialized() || !pathController->BuilderSystem() ||
           pathController->BuilderSystem()->InFlightCount() > 0)
        co_await engine::NextFrame();

    // Seeded with the starting biome, so it is reported even when count is 0; names stay in the
    // order they were first met.
    std::vector<std::string> met{pathSystem->GetCurrentName()};
    // The largest value stands for "no sample yet". It is printed as it is when count is 0 or when
    // a kind has no pool.
    std::size_t fewestPlatforms = std::numeric_limits<std::size_t>::max();
    std::size_t fewestWalls = fewestPlatforms;
    for (int z = 1; z <= count && pathController && pathSystem; ++z) {
        pathController->BuildNextBlock(false);
        // The imagined cat moves one unit of Z per pass: 1, 2, 3 and so on up to count.
        pathController->CleanupOldBlocks({0.0f, CatHeight, static_cast<float>(z)});
        co_await engine::NextFrame();
        // Either reference can become empty while the routine is suspended, so both are tested
        // again before the samples read them.
        if (!pathController || !pathSystem) break;
        const std::string biome = pathSystem->GetCurrentName();
        if (std::find(met.begin(), met.end(), biome) == met.end()) met.push_back(biome);
        if (const auto* pool = pathSystem->Pool(SO::CaveType::Platform))
            fewestPlatforms = std::min(fewestPlatforms, pool->Count());
        if (const auto* pool = pathSystem->Pool(SO::CaveType::Wall))
            fewestWalls = std::min(fewestWalls, pool->Count());
    }
    if (!pathController || !pathSystem) co_return;
    std::string names;
    for (const std::string& name : met)
        names += (names.empty() ? "" : ", ") + name;
    engine::Log::Info(
        engine::text::Format("Path drive: {0} run blocks, biomes met: {1}; fewest free platforms "
                             "{2}, walls {3}; live platforms {4}, walls {5}",
                             count, names, fewestPlatforms, fewestWalls,
                             pathController->ActivePlatforms().size(), pathController->ActiveWalls().size()),
        this);
}

} // namespace Objects::Cave::Path
