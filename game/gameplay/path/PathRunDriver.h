#pragma once
// A developer hook that drives the live path through a run without a cat: once the initial path
// stands, one move per frame asks PathController for the next block at the far end and cleans up
// behind a cat that would stand on the block just passed, then logs one line with the biomes met
// and the fewest free pool entries seen. The Game scene starts it only when the command line
// holds "--drive-path" (content/README.md, "The cave path"); the app test reads its line.
// A scene component beside the path; main thread only; its routine runs in the frame pass.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Objects::Cave {
class PathSystem;
} // namespace Objects::Cave

namespace Objects::Cave::Path {

class PathController;

class PathRunDriver : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.Path.PathRunDriver")
public:
    // The path to drive (editor-set).
    engine::Ref<PathController> pathController;
    engine::Ref<PathSystem> pathSystem;

    // Waits for the initial path, then drives `count` run blocks, one per frame.
    engine::Routine DriveBlocks(int count);
};

} // namespace Objects::Cave::Path
