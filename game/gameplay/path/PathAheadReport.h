#pragma once
// A read-only answer for the play tests, which play a run with real X key presses: once switched
// on (the scene does it for the "--path-ahead" option), it keeps the file "path-ahead.txt" in the
// data folder with what a player sees of the path. The first line is the cat,
// "cat BLOCK LANE STATE" (the block it stands on or is moving to, its lane, and STATE: "ready" when
// a key press would move it now, "moving" while it walks or jumps, "waiting" when the run takes
// no keys: the intro, the pause, a death, the cave); then one line per block ahead that stands,
// "block BLOCK LANE", nearest first. LANE is "left" or "right". The file is rewritten, whole, in
// the late frame whenever a line changes. A scene component; main thread only. It changes nothing
// the game shows or does and never moves the cat.

#include "engine/core/Component.h"

#include <string>

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Objects::Cave::Path {

class PathController;

class PathAheadReport : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.Path.PathAheadReport")
public:
    // Blocks ahead of the cat that the file lists, as far as the path has them.
    static constexpr int BlocksAhead = 6;

    // Starts keeping the file.
    void Begin();
    // What the file holds for this path and cat; empty without a cat.
    static std::string Describe(const PathController& path, const Entities::Player::PlayerController* cat);

    void LateFrameStep() override;

private:
    bool _on = false;
    std::string _written;
};

} // namespace Objects::Cave::Path
