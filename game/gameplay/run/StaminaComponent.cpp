/*
 * Lowers a stamina value by game time and raises the death action once it is used up.
 * LateFrameStep tests the pause before it drains and drains before it tests for death; Restart,
 * Reset and the two Add methods set the value it reads, and SetStaminaStop sets the pause window.
 */
#include "game/gameplay/run/StaminaComponent.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/UserInterfaceEvents.h"

#include <algorithm>

namespace Healpers::Game::Components {

ENGINE_REFLECT(StaminaComponent, "Healpers.Game.Components.StaminaComponent") {
    type.Field("maxStamina", &StaminaComponent::maxStamina);
    type.Field("drainRate", &StaminaComponent::drainRate);
    type.Field("recoveryRate", &StaminaComponent::recoveryRate);
    type.Field("currentStamina", &StaminaComponent::currentStamina);
}

namespace {
float Now() {
    return static_cast<float>(engine::Time::SinceStart());
}
} // namespace

void StaminaComponent::AddStamina() {
    AddStaminaAmount(recoveryRate);
}

// With the cap at 100, adding 20 to 95 gives 100. A gain between the frame that crosses 0 and the
// next step still averts the death: -0.1 plus 5 is 4.9.
void StaminaComponent::AddStaminaAmount(float value) {
    // No event: the next late frame reports the new value.
    currentStamina = std::min(currentStamina + value, maxStamina);
}

void StaminaComponent::SetStaminaStop(Managers::Bonuses::BaseBonus*, float delay) {
    _staminaStopTime = Now();
    _staminaStopDelay = delay;
}

// A pause of 5 seconds set at second 40 reports 2 and returns true at 43; at 45 it reports 0 and
// returns false.
bool StaminaComponent::CheckStop() const {
    const float now = Now();
    Managers::Events::BonusEvents::RaiseStaminaStopTimerChange(_staminaStopDelay - (now - _staminaStopTime));
    return now < _staminaStopTime + _staminaStopDelay;
}

void StaminaComponent::Restart() {
    _canUseStamina = true;
    currentStamina = maxStamina;
}

void StaminaComponent::Reset() {
    _canUseStamina = false;
    currentStamina = maxStamina;
}

void StaminaComponent::LateFrameStep() {
    if (!_canUseStamina) return;
    if (CheckStop()) return;
    if (currentStamina > 0.0f) {
        currentStamina -= drainRate * Managers::GameLogicManager::DeltaTime();
        // The frame that crosses 0 reports the negative value; death comes next frame.
        Managers::Events::UserInterfaceEvents::RaiseStaminaChange(currentStamina);
        return;
    }
    currentStamina = 0.0f;
    if (!Managers::GameLogicManager::OnPlayerDeathAction.Empty())
        Managers::GameLogicManager::OnPlayerDeathAction.Invoke(Managers::DeathReason::Stamina);
    // Turned off after the handlers have run, so this overrides a Restart made inside one of them.
    _canUseStamina = false;
}

} // namespace Healpers::Game::Components
