/*
 * Gives the derived animation drivers guarded calls on one animator, so they can play states
 * without testing for a missing animator or an unset state themselves.
 */
#include "game/gameplay/player/animations/BaseAnimationController.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace Entities::Player::Controllers::Animations {

ENGINE_REFLECT(BaseAnimationController, "Entities.Player.Controllers.Animations.BaseAnimationController",
               engine::Component) {
    type.Field("animator", &BaseAnimationController::animator);
}

// Hashed once during static initialisation. Static initialisers in other source files must not
// rely on these values, as the order between files is not fixed.
const int BaseAnimationController::CharacterTypeHash =
    engine::animation::Animator::StringToHash("CharacterType");
const int BaseAnimationController::PortraitActionHash =
    engine::animation::Animator::StringToHash("PortraitAction");

void BaseAnimationController::CreationStep() {
    // An animator set beforehand takes precedence over the object's own.
    if (!animator) animator = Owner().Get<engine::animation::Animator>();
}

void BaseAnimationController::SetIntegerParam(int hash, int value) {
    if (animator) animator->SetInteger(hash, value);
}

void BaseAnimationController::PlayAnimationFromStart(int hash) {
    if (animator && hash != 0) animator->Play(hash, 0, 0.0f);
}

void BaseAnimationController::CrossFadeTo(int hash) {
    // The duration is relative: 0.25 on a 2 s target state fades for 0.5 s.
    if (animator && hash != 0) animator->CrossFade(hash, TransitionDuration);
}

} // namespace Entities::Player::Controllers::Animations
