#pragma once
// One of the cat model's three animation drivers (cave, run, portrait). They share the model's
// animator; the cat's AnimationComponent enables exactly one at a time. Scene components on the
// cat's model; they play only when told (Enable, their hooks), on the animator's scaled time.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace Entities::Player::Controllers::Animations {

class BaseAnimationController : public engine::Component {
    ENGINE_TYPE_NAME("Entities.Player.Controllers.Animations.BaseAnimationController")
public:
    // Cross-fades last this many lengths of the target state.
    static constexpr float TransitionDuration = 0.25f;
    // "CharacterType": Game 0, Cave 1, Portrait 2 (not CharacterState's numbering).
    static const int CharacterTypeHash;
    static const int PortraitActionHash;

    // The model's animator (editor-set, else the object's own).
    engine::Ref<engine::animation::Animator> animator;

    // Takes the object's own animator when none is set.
    void CreationStep() override;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void PlayDefaultIdle() = 0;
    virtual void SetAnimator(engine::animation::Animator* value) = 0;
    virtual void ForceReturnToIdle() { PlayDefaultIdle(); }

protected:
    // Sets an integer parameter; nothing without an animator.
    void SetIntegerParam(int hash, int value);
    // Plays a state from its start; nothing without an animator or a state hash.
    void PlayAnimationFromStart(int hash);
    // Cross-fades to a state; nothing without an animator or a state hash.
    void CrossFadeTo(int hash);
    static int Hash(std::string_view name) { return engine::animation::Animator::StringToHash(name); }
};

} // namespace Entities::Player::Controllers::Animations
