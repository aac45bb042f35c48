/*
 * Keeps a current pose and writes its index to an animator integer, leaving the change of pose to
 * the animator; only the idle clip is started directly. While subscribed, the two player events
 * step the pose round a ring, and each step is announced through RaiseActionStateChange. Enable,
 * Disable and DestroyStep all go through Subscribe, whose flag keeps the listeners registered at
 * most once.
 */
#include "game/gameplay/player/animations/PortraitAnimationController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "game/foundation/services/PlayerEvents.h"

namespace Entities::Player::Controllers::Animations {

using Managers::Events::PlayerEvents;

ENGINE_REFLECT(PortraitAnimationController,
               "Entities.Player.Controllers.Animations.PortraitAnimationController",
               BaseAnimationController) {}

// Hashed once for the class, since this name is fixed and not read from an editable list as in the
// other controllers.
const int PortraitAnimationController::PortraitIdleHash =
    engine::animation::Animator::StringToHash("PortraitIdle");

namespace {
int Index(PortraitActionState state) {
    return static_cast<int>(state);
}
PortraitActionState FromIndex(int index) {
    return static_cast<PortraitActionState>(index);
}
} // namespace

void PortraitAnimationController::Enable() {
    SetIntegerParam(CharacterTypeHash, 2);
    // The pose and its parameter are reset before listening starts, so the first step counts from
    // MinState: a step back wraps to Angry.
    _currentState = MinState;
    SetIntegerParam(PortraitActionHash, 0);
    PlayDefaultIdle();
    Subscribe(true);
}

void PortraitAnimationController::Disable() {
    // Resets the pose without restarting the idle clip.
    _currentState = MinState;
    SetIntegerParam(PortraitActionHash, 0);
    Subscribe(false);
}

void PortraitAnimationController::PlayDefaultIdle() {
    PlayAnimationFromStart(PortraitIdleHash);
}

void PortraitAnimationController::DestroyStep() {
    // The object can be destroyed while still enabled, and the shared events would then keep
    // calling it.
    Subscribe(false);
}

void PortraitAnimationController::Subscribe(bool on) {
    // Makes repeated calls harmless: a second Enable adds nothing, and a destroy after Disable
    // removes nothing.
    if (on == _isSubscribed) return;
    _isSubscribed = on;
    if (on) {
        PlayerEvents::OnNextPortraitAction.Add(this, &PortraitAnimationController::NextPortraitAction);
        PlayerEvents::OnPreviousPortraitAction.Add(this,
                                                   &PortraitAnimationController::PreviousPortraitAction);
    } else {
        PlayerEvents::OnNextPortraitAction.Remove(this, &PortraitAnimationController::NextPortraitAction);
        PlayerEvents::OnPreviousPortraitAction.Remove(this,
                                                      &PortraitAnimationController::PreviousPortraitAction);
    }
}

void PortraitAnimationController::NextPortraitAction() {
    _currentState = GetNextState(_currentState);
    PlayAction(_currentState);
    // Raised last, so a listener that asks for the current pose already gets the new one.
    PlayerEvents::RaiseActionStateChange(_currentState);
}

void PortraitAnimationController::PreviousPortraitAction() {
    _currentState = GetPreviousState(_currentState);
    PlayAction(_currentState);
    PlayerEvents::RaiseActionStateChange(_currentState);
}

// Unlike the two steps, this raises no state change event, and an invalid pose leaves the current
// one in place.
void PortraitAnimationController::SetPortraitAction(PortraitActionState state) {
    if (!IsValidState(state)) {
        engine::Log::Error(engine::text::Format("Invalid PortraitActionState: {0}", Index(state)), this);
        return;
    }
    _currentState = state;
    PlayAction(state);
}

void PortraitAnimationController::PlayAction(PortraitActionState state) {
    // This method can be called directly, so it checks for itself. A valid pose is only sent to
    // the animator; storing it in _currentState is up to the caller.
    if (!IsValidState(state)) {
        engine::Log::Warning(
            engine::text::Format("Attempted to play invalid PortraitActionState: {0}", Index(state)), this);
        _currentState = MinState;
        SetIntegerParam(PortraitActionHash, 0);
        return;
    }
    SetIntegerParam(PortraitActionHash, Index(state));
}

std::string PortraitAnimationController::GetCurrentStateName() const {
    switch (_currentState) {
    case PortraitActionState::Idle:
        return "Idle";
    case PortraitActionState::Smile:
        return "Smile";
    case PortraitActionState::Angry:
        return "Angry";
    }
    // Reached only by a value outside the three poses, which is returned as its number, such as
    // "7".
    return std::to_string(Index(_currentState));
}

bool PortraitAnimationController::IsValidState(PortraitActionState state) {
    return Index(state) >= Index(MinState) && Index(state) <= Index(MaxState);
}

PortraitActionState PortraitAnimationController::GetNextState(PortraitActionState state) {
    // Index 1 gives 2, while index 2 fails 3 < 3 and wraps to MinState. This relies on the indices
    // running from 0 without gaps and on StateCount matching MaxState.
    return Index(state) + 1 < StateCount ? FromIndex(Index(state) + 1) : MinState;
}

PortraitActionState PortraitAnimationController::GetPreviousState(PortraitActionState state) {
    return Index(state) > Index(MinState) ? FromIndex(Index(state) - 1) : MaxState;
}

PortraitActionState PortraitAnimationController::GetNextStateBounded(PortraitActionState state) {
    // Stops at the end where GetNextState wraps: MaxState stays MaxState.
    return Index(state) < Index(MaxState) ? FromIndex(Index(state) + 1) : MaxState;
}

PortraitActionState PortraitAnimationController::GetPreviousStateBounded(PortraitActionState state) {
    return Index(state) > Index(MinState) ? FromIndex(Index(state) - 1) : MinState;
}

} // namespace Entities::Player::Controllers::Animations
