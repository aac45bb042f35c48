/*
 * Maps four run states to clip names and offers one call per clip, all of them ending in the
 * private Play. Enabling, disabling and a forced return each end in the idle, so the controller
 * hands over from a known clip.
 */
#pragma once
// The run's animations: idle, the start trot, the walk and the jump.

#include "game/gameplay/player/animations/BaseAnimationController.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Entities::Player::Controllers::Animations {

enum class GameActionState : std::int32_t { Idle = 0, Start = 1, Moving = 2, Jumping = 3 };

class GameAnimationController : public BaseAnimationController {
    ENGINE_TYPE_NAME("Entities.Player.Controllers.Animations.GameAnimationController")
public:
    struct AnimationData {
        GameActionState state = GameActionState::Idle;
        std::string animationName;
    };
    // Each name is hashed and given to the animator, so it must match an animation there. If a
    // state is listed twice, the later name is used.
    std::vector<AnimationData> animationDatas = {{GameActionState::Idle, "GameIdle"},
                                                 {GameActionState::Start, "GameStart"},
                                                 {GameActionState::Moving, "Moving"},
                                                 {GameActionState::Jumping, "Jumping"}};

    void CreationStep() override;
    // "CharacterType" 0 and the idle.
    void Enable() override;
    // Restarts the idle and leaves "CharacterType" as it is.
    void Disable() override { PlayDefaultIdle(); }
    void PlayDefaultIdle() override;
    void SetAnimator(engine::animation::Animator* value) override { animator = value; }
    void ForceReturnToIdle() override { PlayDefaultIdle(); }

    void PlayStart();
    void StopStart();
    void PlayMoving();
    void PlayJumping();
    GameActionState CurrentState() const { return _currentState; }

private:
    void Play(GameActionState state, bool crossFade);
    void BuildHashes();
    // Built from animationDatas; later edits to a list already hashed don't reach it.
    std::map<GameActionState, int> _hashes;
    // The last state that had a hash; it doesn't change when a clip runs out.
    GameActionState _currentState = GameActionState::Idle;
};

} // namespace Entities::Player::Controllers::Animations
