/*
 * Relays bonus notifications to static handler lists, so pick-ups, timers and listeners need not
 * know each other. Nothing is stored or checked on the way: bonus pointers, amounts and times
 * arrive exactly as the caller gave them.
 */
#include "game/foundation/services/BonusEvents.h"

namespace Managers::Events {

void BonusEvents::RaiseAddStamina(float staminaAmount) {
    OnAddStamina.Invoke(staminaAmount);
}

void BonusEvents::RaiseAddJumpOnWrongBlock(BaseBonus* bonus) {
    OnAddJumpOnWrongBlock.Invoke(bonus);
}

void BonusEvents::RaiseJumpOnWrongBlockEnded() {
    OnJumpOnWrongBlockEnded.Invoke();
}

void BonusEvents::RaiseAddExtraLife(BaseBonus* bonus) {
    OnAddExtraLife.Invoke(bonus);
}

void BonusEvents::RaiseExtraLifeEnded() {
    OnExtraLifeEnded.Invoke();
}

void BonusEvents::RaiseAddCoinBonus(int coins) {
    OnAddCoinBonus.Invoke(coins);
}

// Announces the start only: no countdown runs here, and the seconds left arrive through the
// separate timer notice.
void BonusEvents::RaiseAddStaminaStop(BaseBonus* bonus, float duration) {
    OnAddStaminaStop.Invoke(bonus, duration);
}

void BonusEvents::RaiseStaminaStopTimerChange(float remainingTime) {
    OnStaminaStopTimerChanged.Invoke(remainingTime);
}

// Like the stamina stop, this passes on the full duration once, while the timer notice carries
// what remains.
void BonusEvents::RaiseAddDoubleCoin(BaseBonus* bonus, float duration) {
    OnAddDoubleCoin.Invoke(bonus, duration);
}

void BonusEvents::RaiseDoubleCoinEnded() {
    OnDoubleCoinEnded.Invoke();
}

void BonusEvents::RaiseDoubleCoinTimerChange(float remainingTime) {
    OnDoubleCoinTimerChanged.Invoke(remainingTime);
}

void BonusEvents::RaiseTryAddBonus(const engine::Vector3& position) {
    OnTryAddBonus.Invoke(position);
}

} // namespace Managers::Events
