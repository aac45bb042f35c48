#pragma once
// The run's stamina: drains with game time, refills a little with every move and with the
// stamina bonus, and stands still during a stamina pause. A plain object owned by the run
// controller (GameController), which steps it late in the frame while a run is live. Main thread.

namespace Managers::Bonuses {
class BaseBonus;
} // namespace Managers::Bonuses

namespace Healpers::Game::Components {

class StaminaComponent {
public:
    // Editor-set.
    float maxStamina = 100.0f;
    // Per second of game time.
    float drainRate = 10.0f;
    // Per move.
    float recoveryRate = 5.0f;
    float currentStamina = 100.0f;

    // Adds recoveryRate, capped at maxStamina (each move).
    void AddStamina();
    // Adds value, capped at maxStamina (the stamina bonus).
    void AddStaminaAmount(float value);
    // A stamina pause of delay seconds from now; a new one replaces the running one.
    void SetStaminaStop(Managers::Bonuses::BaseBonus* bonus, float delay);
    // Reports the pause time left (negative when none runs); true while the pause runs.
    bool CheckStop() const;
    // Stamina on and full.
    void Restart();
    // Stamina off and full.
    void Reset();
    // One late-frame step: the pause, then the drain, then death at 0 (the stamina turns off).
    void LateFrameStep();
    // Whether the stamina is stepped at all.
    bool CanUseStamina() const { return _canUseStamina; }

private:
    bool _canUseStamina = false;
    float _staminaStopTime = 0.0f;
    float _staminaStopDelay = 0.0f;
};

} // namespace Healpers::Game::Components
