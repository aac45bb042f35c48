#include "game/gameplay/path/PathAheadReport.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/MovementComponent.h"
#include "game/gameplay/player/PlayerController.h"

#include <system_error>

namespace Objects::Cave::Path {

ENGINE_REFLECT(PathAheadReport, "Objects.Cave.Path.PathAheadReport", engine::Component) {
    type.Operation("Begin", &PathAheadReport::Begin);
}

namespace {

const char* LaneName(float x) {
    return x < 0.0f ? "left" : "right";
}

} // namespace

void PathAheadReport::Begin() {
    _on = true;
    _written.clear();
}

std::string PathAheadReport::Describe(const PathController& path,
                                      const Entities::Player::PlayerController* cat) {
    if (!cat) return {};
    const int block = cat->GetCurrentPathZ();
    const auto* movement = cat->Owner().FindInChildren<Entities::Player::Components::MovementComponent>();
    // What a player sees: the cat walking or jumping, the run taking keys, or neither (the intro,
    // the pause, a death, the cave).
    const char* state = movement && movement->IsMoving()       ? "moving"
                        : cat->IsRunActive() && cat->CanMove() ? "ready"
                                                               : "waiting";
    std::string out = "cat " + std::to_string(block) + " " + LaneName(cat->GetTransform().Position().x) +
                      " " + state + "\n";
    for (int ahead = block + 1; ahead <= block + BlocksAhead; ++ahead) {
        const PathController::PathPlatformData platform = path.GetPositionByZCord(ahead);
        if (!platform.pathData || !platform.pathData->pathObjectData.model) break;
        out += "block " + std::to_string(ahead) + " " +
               LaneName(platform.pathData->pathObjectData.model->GetTransform().Position().x) + "\n";
    }
    return out;
}

void PathAheadReport::LateFrameStep() {
    if (!_on) return;
    const PathController* path = PathController::Get();
    std::string now = path ? Describe(*path, path->playerController.Get()) : std::string();
    if (now == _written) return;
    std::string failure;
    if (!engine::platform::Application::ReplaceDataFile("path-ahead.txt", now, failure)) {
        engine::Log::Error("The path ahead could not be written to " + failure, this);
        _on = false;
        return;
    }
    _written = std::move(now);
}

} // namespace Objects::Cave::Path
