#pragma once
// The cat's animation switchboard, one of the cat's parts: it keeps exactly one of the three
// animation controllers enabled (cave, run, portrait) as the screens raise
// PlayerEvents::OnCharacterState, and hands the run's moves to the run controller. Its hooks are
// called by the intro walk, by clip events and by the scene. Main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "game/foundation/CharacterActionState.h"
#include "game/foundation/CharacterState.h"
#include "game/foundation/services/PlayerComponentBase.h"
#include "game/gameplay/player/animations/CaveAnimationController.h"
#include "game/gameplay/player/animations/GameAnimationController.h"
#include "game/gameplay/player/animations/PortraitAnimationController.h"

namespace Entities::Player::Components {

class AnimationComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.AnimationComponent")
public:
    using BaseAnimationController = Controllers::Animations::BaseAnimationController;

    engine::Ref<engine::animation::Animator> modelAnimator;
    // The animator of the butterfly that sits on the cat; its object is shown and hidden.
    engine::Ref<engine::animation::Animator> butterflyAnimator;
    engine::Ref<Controllers::Animations::CaveAnimationController> caveController;
    engine::Ref<Controllers::Animations::PortraitAnimationController> portraitController;
    engine::Ref<Controllers::Animations::GameAnimationController> gameController;

    void OnCharacterState(Shared::Enums::CharacterState state);
    void OnCharacterAction(Shared::Enums::CharacterActionState action);
    // The intro's trot, only while the run controller is current.
    void TryPlayGameStartSequence();
    void TryStopGameStartSequence();
    void ForceIdle();
    void EnableButterfly();
    void DisableButterfly();

    BaseAnimationController* CurrentController() const { return _currentController.Get(); }
    Shared::Enums::CharacterState CurrentState() const { return _currentState; }

    void Destroy() override;

protected:
    void OnInitialized() override;

private:
    void SwitchTo(Shared::Enums::CharacterState state);
    bool GameIsCurrent() const;

    engine::Ref<BaseAnimationController> _currentController;
    Shared::Enums::CharacterState _currentState = Shared::Enums::CharacterState::Cave;
    bool _isSubscribed = false;
};

} // namespace Entities::Player::Components
