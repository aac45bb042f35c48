#pragma once
// Notifications of picked-up bonuses and of their timers running out. Open lists: any code may
// also assign or invoke them, though the game only ever raises them through this class.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace Managers::Bonuses {
class BaseBonus;
} // namespace Managers::Bonuses

namespace Managers::Events {

class BonusEvents {
public:
    BonusEvents() = delete;

    using BaseBonus = Managers::Bonuses::BaseBonus;

    // A stamina bonus was picked up (the stamina it gives).
    static inline engine::HandlerList<float> OnAddStamina;
    // A safe-step bonus was picked up.
    static inline engine::HandlerList<BaseBonus*> OnAddJumpOnWrongBlock;
    // A held safe step was used.
    static inline engine::HandlerList<> OnJumpOnWrongBlockEnded;
    // An extra-life bonus was picked up.
    static inline engine::HandlerList<BaseBonus*> OnAddExtraLife;
    // A held extra life was used.
    static inline engine::HandlerList<> OnExtraLifeEnded;
    // A coin bonus was picked up (the coins it gives).
    static inline engine::HandlerList<int> OnAddCoinBonus;
    // A stamina-stop bonus was picked up, lasting duration seconds.
    static inline engine::HandlerList<BaseBonus*, float> OnAddStaminaStop;
    // The stamina stop ran out; the HUD listens, nothing raises it.
    static inline engine::HandlerList<> OnStaminaStopEnded;
    // Seconds left of the stamina stop.
    static inline engine::HandlerList<float> OnStaminaStopTimerChanged;
    // A double-coin bonus was picked up, lasting duration seconds.
    static inline engine::HandlerList<BaseBonus*, float> OnAddDoubleCoin;
    // The double coins ran out.
    static inline engine::HandlerList<> OnDoubleCoinEnded;
    // Seconds left of the double coins.
    static inline engine::HandlerList<float> OnDoubleCoinTimerChanged;
    // A new run platform offers a place for a bonus.
    static inline engine::HandlerList<engine::Vector3> OnTryAddBonus;

    // Invokes OnAddStamina.
    static void RaiseAddStamina(float staminaAmount);
    // Invokes OnAddJumpOnWrongBlock.
    static void RaiseAddJumpOnWrongBlock(BaseBonus* bonus);
    // Invokes OnJumpOnWrongBlockEnded.
    static void RaiseJumpOnWrongBlockEnded();
    // Invokes OnAddExtraLife.
    static void RaiseAddExtraLife(BaseBonus* bonus);
    // Invokes OnExtraLifeEnded.
    static void RaiseExtraLifeEnded();
    // Invokes OnAddCoinBonus.
    static void RaiseAddCoinBonus(int coins);
    // Invokes OnAddStaminaStop.
    static void RaiseAddStaminaStop(BaseBonus* bonus, float duration);
    // Invokes OnStaminaStopTimerChanged.
    static void RaiseStaminaStopTimerChange(float remainingTime);
    // Invokes OnAddDoubleCoin.
    static void RaiseAddDoubleCoin(BaseBonus* bonus, float duration);
    // Invokes OnDoubleCoinEnded.
    static void RaiseDoubleCoinEnded();
    // Invokes OnDoubleCoinTimerChanged.
    static void RaiseDoubleCoinTimerChange(float remainingTime);
    // Invokes OnTryAddBonus.
    static void RaiseTryAddBonus(const engine::Vector3& position);
};

} // namespace Managers::Events
