/*
 * Plays one scripted run as a routine that sends a message to its own scene object and then waits
 * for the state the message should bring about. PlayScript subscribes to the death action and
 * starts Script; OnDeath stores the reason in _death, which the script clears before a death it
 * expects and compares afterwards. Waits on a condition go through WaitFor, which reports through
 * a bool, and are followed by Lost, since scene objects can vanish while the routine is suspended.
 * A failed step ends the script early.
 */
#include "game/gameplay/run/RunScriptDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/run/GameController.h"

namespace Healpers::Game {

ENGINE_REFLECT(RunScriptDriver, "Healpers.Game.RunScriptDriver", engine::Component) {
    type.Field("gameController", &RunScriptDriver::gameController);
    type.Field("pathController", &RunScriptDriver::pathController);
    type.Field("stepTimeout", &RunScriptDriver::stepTimeout);
    type.Operation("PlayScript", &RunScriptDriver::PlayScript);
}

using Managers::DeathReason;
using Managers::GameLogicManager;

namespace {
// Run coins picked up during the script, so that the return to the cave has coins to keep.
constexpr int PickedUpCoins = 7;

// Looked up anew on each call and null until both the manager and its controller exist, so the
// first wait can poll it.
Entities::Player::PlayerController* RunCat() {
    auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>();
    return players ? players->PlayerController() : nullptr;
}

void Note(const std::string& text, const engine::EngineObject* context) {
    engine::Log::Info("Run script: " + text, context);
}
} // namespace

void RunScriptDriver::PlayScript() {
    // A finished script no longer counts as running, so it can be played again.
    if (GetWorld().Routines().IsRunning(_script)) return;
    // The subscription outlasts the script; the flag keeps a replay from adding the handler twice.
    if (!_subscribed) GameLogicManager::OnPlayerDeathAction.Add(this, &RunScriptDriver::OnDeath);
    _subscribed = true;
    _script = StartRoutine(Script());
}

// The death action is static and outlives this component, so the handler has to come off here.
// Clearing the flag lets a later PlayScript subscribe again.
void RunScriptDriver::DisableStep() {
    if (_subscribed) GameLogicManager::OnPlayerDeathAction.Remove(this, &RunScriptDriver::OnDeath);
    _subscribed = false;
}

void RunScriptDriver::LeaveTheDeathPage() {
    GameLogicManager::SetPauseState(false);
    GameLogicManager::ResetState();
}

// The condition is tested before the clock, so one that already holds costs no frame and one that
// comes true late in the last frame still counts. The referenced bool must outlive the wait;
// Script keeps it in its own routine frame.
engine::Routine RunScriptDriver::WaitFor(std::function<bool()> condition, std::string step, bool& reached) {
    // Real time keeps counting while the game is paused. With the default 30, a wait begun at
    // second 12 gives up on the first frame past 42.
    const double until = engine::Time::RealSinceStart() + stepTimeout;
    while (!(reached = condition())) {
        if (engine::Time::RealSinceStart() > until) {
            engine::Log::Error("Run script: gave up waiting for " + step, this);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

bool RunScriptDriver::Lost() {
    if (gameController && _cat && pathController) return false;
    engine::Log::Error("Run script: the run controller, the cat or the path went away", this);
    return true;
}

float RunScriptDriver::Stamina() const {
    return gameController ? gameController->staminaComponent->currentStamina : 0.0f;
}

engine::Routine RunScriptDriver::Script() {
    if (!gameController || !pathController) {
        engine::Log::Error("Run script: the run controller or the path controller is not assigned", this);
        co_return;
    }
    bool ok = false;
    co_await WaitFor(
        [this] {
            // The handles are tested again on every frame, because the objects can go away during
            // the wait.
            const auto* cat = RunCat();
            const auto* builder = pathController ? pathController->BuilderSystem() : nullptr;
            return cat && cat->IsInitialized() && builder && builder->InFlightCount() == 0 &&
                   gameController && !gameController->IsResetting();
        },
        "the cat and the initial path", ok);
    _cat = RunCat();
    // A timeout has already logged its error; testing ok first skips Lost and a second line.
    if (!ok || Lost()) co_return;

    Note("start (intro)", this);
    engine::toolkit::Messages::Send("ON_START", &Owner());
    co_await WaitFor([this] { return _cat && _cat->IsRunActive(); }, "the end of the intro", ok);
    if (!ok || Lost()) co_return;
    Note(engine::text::Format("the run runs on block {0} with stamina {1:F1}", _cat->GetCurrentPathZ(),
                              Stamina()),
         this);

    Managers::Events::BonusEvents::RaiseAddCoinBonus(PickedUpCoins); // as a coin pickup does
    co_await engine::WaitSeconds(1.0);
    Note(engine::text::Format("stamina {0:F1} after a second; run coins {1}", Stamina(),
                              gameController->GetTemporaryCoins()),
         this);

    // Cleared so that an earlier death cannot satisfy the wait. A full 100 at the default drain of
    // 10 per second lasts about 10 seconds, well inside the default timeout.
    _death.reset();
    co_await WaitFor([this] { return _death.has_value(); }, "the stamina to run out", ok);
    if (!ok || Lost()) co_return;
    if (_death != DeathReason::Stamina) {
        engine::Log::Error("Run script: the first death was not by stamina", this);
        co_return;
    }
    Note(engine::text::Format("death by stamina on block {0}", _cat->GetCurrentPathZ()), this);

    LeaveTheDeathPage();
    // Cleared before the message goes out, not after, so that a death following the continue is
    // not lost.
    _death.reset();
    engine::toolkit::Messages::Send("ON_CONTINUE", &Owner());
    Note(engine::text::Format("continue on block {0}, stamina {1:F1}, taps {2}", _cat->GetCurrentPathZ(),
                              Stamina(), _cat->IsRunActive() ? "on" : "off"),
         this);

    // One tap towards the lane of the next block that has no platform.
    const int next = _cat->GetCurrentPathZ() + 1;
    // Lane -1 is the left one. On block 12 this looks at block 13: with no platform on the left
    // the tap goes left, otherwise right, which counts on the right lane being the empty one.
    const bool left = !pathController->HasPlatformAtPosition(-1, next);
    Managers::Events::PlayerEvents::RaiseScreenTapChanged(left);
    co_await WaitFor([this] { return _death.has_value(); }, "the fall", ok);
    if (!ok || Lost()) co_return;
    // Stamina drains during this wait too; if it runs out before the fall, the script ends here.
    if (_death != DeathReason::Fall) {
        engine::Log::Error("Run script: the second death was not by a fall", this);
        co_return;
    }
    Note(engine::text::Format("death by a fall on block {0}", _cat->GetCurrentPathZ()), this);

    LeaveTheDeathPage();
    engine::toolkit::Messages::Send("ON_RESTART", &Owner());
    co_await WaitFor(
        [this] { return gameController && !gameController->IsRestarting() && _cat && _cat->IsRunActive(); },
        "the restart", ok);
    if (!ok || Lost()) co_return;
    Note(engine::text::Format("restart on block {0}, stamina {1:F1}", _cat->GetCurrentPathZ(), Stamina()),
         this);

    // Sent from a live run, so there is no death page to leave first.
    engine::toolkit::Messages::Send("ON_RESET", &Owner());
    co_await WaitFor([this] { return gameController && !gameController->IsResetting(); },
                     "the return to the cave", ok);
    if (!ok || Lost()) co_return;
    Note(engine::text::Format("back in the cave; permanent coins {0}",
                              gameController->playerCoinComponent->GetCoins()),
         this);
}

} // namespace Healpers::Game
