/*
 * Hands one shared animator to the cave, portrait and run controllers and moves control between
 * them as character state events arrive. SwitchTo is the single place where the current controller
 * changes; the action handler and the hooks then act on whatever it left there. Actions and the
 * start sequence pass through GameIsCurrent, so they have no effect while another controller is
 * current. Subscriptions are made in OnInitialized and must be undone by Destroy.
 */
#include "game/gameplay/player/AnimationComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/PlayerEvents.h"

namespace Entities::Player::Components {

using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;
using Shared::Enums::CharacterState;

ENGINE_REFLECT(AnimationComponent, "Entities.Player.Components.AnimationComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("modelAnimator", &AnimationComponent::modelAnimator);
    type.Field("butterflyAnimator", &AnimationComponent::butterflyAnimator);
    type.Field("caveController", &AnimationComponent::caveController);
    type.Field("portraitController", &AnimationComponent::portraitController);
    type.Field("gameController", &AnimationComponent::gameController);
    type.Operation("TryPlayGameStartSequence", &AnimationComponent::TryPlayGameStartSequence);
    type.Operation("TryStopGameStartSequence", &AnimationComponent::TryStopGameStartSequence);
    type.Operation("ForceIdle", &AnimationComponent::ForceIdle);
    type.Operation("EnableButterfly", &AnimationComponent::EnableButterfly);
    type.Operation("DisableButterfly", &AnimationComponent::DisableButterfly);
}

void AnimationComponent::OnInitialized() {
    engine::animation::Animator* animator = modelAnimator.Get();
    // The animator goes out before SwitchTo below enables a controller, so none is enabled here
    // without having been given it.
    if (caveController) caveController->SetAnimator(animator);
    if (portraitController) portraitController->SetAnimator(animator);
    if (gameController) gameController->SetAnimator(animator);
    _currentState = CharacterState::Cave;
    SwitchTo(CharacterState::Cave);
    // The flag keeps a repeated initialization from adding the same handlers twice, and tells
    // Destroy whether there is anything to remove.
    if (!_isSubscribed) {
        PlayerEvents::OnCharacterState.Add(this, &AnimationComponent::OnCharacterState);
        PlayerEvents::OnCharacterAction.Add(this, &AnimationComponent::OnCharacterAction);
        _isSubscribed = true;
    }
}

void AnimationComponent::Destroy() {
    if (!_isSubscribed) return;
    PlayerEvents::OnCharacterState.Remove(this, &AnimationComponent::OnCharacterState);
    PlayerEvents::OnCharacterAction.Remove(this, &AnimationComponent::OnCharacterAction);
    _isSubscribed = false;
}

void AnimationComponent::OnCharacterState(CharacterState state) {
    _currentState = state;
    SwitchTo(state);
}

// The old controller is disabled before the new one is enabled, since both drive the same
// animator. Repeating the current state therefore disables and enables the same controller again.
// The butterfly is hidden on each switch and has to be shown anew.
void AnimationComponent::SwitchTo(CharacterState state) {
    if (_currentController) _currentController->Disable();
    DisableButterfly();
    switch (state) {
    case CharacterState::Cave:
        _currentController = caveController.Get();
        break;
    case CharacterState::Portrait:
        _currentController = portraitController.Get();
        break;
    // States other than Cave and Portrait all use the run controller.
    default:
        _currentController = gameController.Get();
        break;
    }
    if (_currentController) _currentController->Enable();
}

bool AnimationComponent::GameIsCurrent() const {
    // The first test matters when both references are empty: they would compare equal, and callers
    // dereference gameController on a true result.
    return gameController && _currentController.Get() == gameController.Get();
}

void AnimationComponent::OnCharacterAction(CharacterActionState action) {
    if (!GameIsCurrent()) return;
    switch (action) {
    case CharacterActionState::Jumping:
        gameController->PlayJumping();
        break;
    case CharacterActionState::Moving:
        gameController->PlayMoving();
        break;
    // An action that is neither a jump nor a walk sends the run controller back to idle.
    default:
        gameController->ForceReturnToIdle();
        break;
    }
}

void AnimationComponent::TryPlayGameStartSequence() {
    if (GameIsCurrent()) gameController->PlayStart();
}

void AnimationComponent::TryStopGameStartSequence() {
    if (GameIsCurrent()) gameController->StopStart();
}

void AnimationComponent::ForceIdle() {
    // Works on whichever controller is current, unlike the start sequence hooks.
    if (_currentController) _currentController->ForceReturnToIdle();
}

void AnimationComponent::EnableButterfly() {
    if (butterflyAnimator) butterflyAnimator->Owner().SetActive(true);
}

void AnimationComponent::DisableButterfly() {
    if (butterflyAnimator) butterflyAnimator->Owner().SetActive(false);
}

} // namespace Entities::Player::Components
