#pragma once
// The portrait poses: idle, smile and angry, stepped forwards and backwards by the portrait
// screen (through PlayerEvents while this controller is enabled), wrapping at both ends.

#include "game/foundation/PortraitActionState.h"
#include "game/gameplay/player/animations/BaseAnimationController.h"

#include <string>

namespace Entities::Player::Controllers::Animations {

class PortraitAnimationController : public BaseAnimationController {
    ENGINE_TYPE_NAME("Entities.Player.Controllers.Animations.PortraitAnimationController")
public:
    static constexpr PortraitActionState MinState = PortraitActionState::Idle;
    static constexpr PortraitActionState MaxState = PortraitActionState::Angry;
    static constexpr int StateCount = 3;
    static const int PortraitIdleHash;

    // "CharacterType" 2, the default pose, "PortraitIdle" from its start; listens to the steps.
    void Enable() override;
    // Back to the default pose; stops listening.
    void Disable() override;
    void PlayDefaultIdle() override;
    void SetAnimator(engine::animation::Animator* value) override { animator = value; }
    void DestroyStep() override;

    void NextPortraitAction();
    void PreviousPortraitAction();
    // A valid pose is played; an invalid one is an error line.
    void SetPortraitAction(PortraitActionState state);
    // Sets "PortraitAction"; an invalid pose is a warning and the default pose.
    void PlayAction(PortraitActionState state);

    PortraitActionState GetCurrentState() const { return _currentState; }
    std::string GetCurrentStateName() const;
    static bool IsValidState(PortraitActionState state);
    bool IsCurrentStateValid() const { return IsValidState(_currentState); }
    static PortraitActionState GetNextState(PortraitActionState state);
    static PortraitActionState GetPreviousState(PortraitActionState state);
    static PortraitActionState GetNextStateBounded(PortraitActionState state);
    static PortraitActionState GetPreviousStateBounded(PortraitActionState state);

private:
    void Subscribe(bool on);
    PortraitActionState _currentState = PortraitActionState::Idle;
    bool _isSubscribed = false;
};

} // namespace Entities::Player::Controllers::Animations
