/*
 * Plays a particle effect for each jump or walk announced through PlayerEvents. The subscription
 * opens in FirstFrameStep and closes in DestroyStep, with one flag keeping the two paired.
 */
#include "game/gameplay/player/EffectsComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/services/PlayerEvents.h"

namespace Entities::Player::Components {

using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;

ENGINE_REFLECT(EffectsComponent, "Entities.Player.Components.EffectsComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("movingFootsteps", &EffectsComponent::movingFootsteps);
    type.Field("jumpingEffect", &EffectsComponent::jumpingEffect);
    type.Field("landingEffect", &EffectsComponent::landingEffect);
}

void EffectsComponent::FirstFrameStep() {
    // Guards against a second subscription, which could play each effect twice.
    if (_isSubscribed) return;
    PlayerEvents::OnCharacterAction.Add(this, &EffectsComponent::OnCharacterAction);
    _isSubscribed = true;
}

void EffectsComponent::DestroyStep() {
    if (!_isSubscribed) return;
    PlayerEvents::OnCharacterAction.Remove(this, &EffectsComponent::OnCharacterAction);
    _isSubscribed = false;
}

void EffectsComponent::OnCharacterAction(CharacterActionState action) {
    // Each effect is optional: an unset reference skips its particles, and other actions fall
    // through both tests.
    if (action == CharacterActionState::Jumping && jumpingEffect) jumpingEffect->Play();
    if (action == CharacterActionState::Moving && movingFootsteps) movingFootsteps->Play();
}

} // namespace Entities::Player::Components
