#pragma once
// A developer hook that plays one scripted run through the Game scene's own messages, for the
// app tests: "ON_START" (the intro), the run with its stamina draining and a coin pickup, a death
// by stamina, "ON_CONTINUE" (after doing what the death page does: unpause and clear the game's
// end), a death by a fall (a tap towards the lane without a platform), "ON_RESTART" from block 0
// and "ON_RESET" back to the cave, logging one "Run script: ..." line per step. The Game scene
// starts it only when the command line holds "--drive-run" (content/README.md, "The run").
// A scene component beside the run controller; main thread only; its routine runs in the frame
// pass and gives up with one error line when a step does not come within its time.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/services/DeathReason.h"

#include <functional>
#include <optional>
#include <string>

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Objects::Cave::Path {
class PathController;
} // namespace Objects::Cave::Path

namespace Healpers::Game {

class GameController;

class RunScriptDriver : public engine::Component {
    ENGINE_TYPE_NAME("Healpers.Game.RunScriptDriver")
public:
    // The run and the path it plays on (editor-set).
    engine::Ref<GameController> gameController;
    engine::Ref<Objects::Cave::Path::PathController> pathController;
    // Seconds of real time a step may take before the script gives up.
    float stepTimeout = 30.0f;

    // Plays the script once; a second call while it plays is ignored.
    void PlayScript();

    void DisableStep() override;

private:
    engine::Routine Script();
    // Frames until the condition holds; false (and one error line naming the step) on timeout.
    engine::Routine WaitFor(std::function<bool()> condition, std::string step, bool& reached);
    // What the death page does before it sends "ON_CONTINUE" or "ON_RESTART".
    static void LeaveTheDeathPage();
    void OnDeath(Managers::DeathReason reason) { _death = reason; }
    // True (and one error line) when the run, the cat or the path is gone mid-script.
    bool Lost();
    float Stamina() const;

    std::optional<Managers::DeathReason> _death;
    engine::Ref<Entities::Player::PlayerController> _cat;
    engine::RoutineHandle _script;
    bool _subscribed = false;
};

} // namespace Healpers::Game
