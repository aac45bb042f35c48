/*
 * Forwards each Raise call straight to its matching static event, with no state, filtering or
 * queueing in between.
 */
#include "game/foundation/services/PlayerEvents.h"

namespace Managers::Events {

void PlayerEvents::RaisePlayerControllerStateChange(bool newState) {
    OnPlayerControllerStateChanged.Raise(newState);
}

void PlayerEvents::RaiseScreenTapChanged(bool isLeft) {
    OnScreenTap.Raise(isLeft);
}

// Carries the resulting state, whereas RaiseAutoMoveChange carries none, so whoever handles that
// request has to know the current state to flip it.
void PlayerEvents::RaiseAutoMove(bool state) {
    OnAutoMove.Raise(state);
}

void PlayerEvents::RaiseAutoMoveChange() {
    OnAutoMoveChange.Raise();
}

void PlayerEvents::RaiseMoveChange() {
    OnMoveChange.Raise();
}

// The value is not compared with an earlier one, so raising 5 twice reaches the event twice;
// RaiseCoinsChange behaves the same way.
void PlayerEvents::RaiseTemporaryCoinsChange(int value) {
    OnTemporaryCoinsChanged.Raise(value);
}

void PlayerEvents::RaiseCoinsChange(int value) {
    OnCoinsChanged.Raise(value);
}

void PlayerEvents::RaiseCharacterState(Shared::Enums::CharacterState value) {
    OnCharacterState.Raise(value);
}

void PlayerEvents::RaiseCharacterAction(Shared::Enums::CharacterActionState value) {
    OnCharacterAction.Raise(value);
}

void PlayerEvents::RaisePreviousPortrait() {
    OnPreviousPortraitAction.Raise();
}

void PlayerEvents::RaiseNextPortrait() {
    OnNextPortraitAction.Raise();
}

// The part is handed on by const reference and nothing here keeps it.
void PlayerEvents::RaiseCustomizationEquipped(const CustomizationData& data) {
    OnCustomizationEquipped.Raise(data);
}

void PlayerEvents::RaiseCustomizationUnequipped(const CustomizationData& data) {
    OnCustomizationUnequipped.Raise(data);
}

void PlayerEvents::RaiseActionStateChange(PortraitActionState state) {
    OnActionStateChanged.Raise(state);
}

} // namespace Managers::Events
