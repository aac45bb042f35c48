#pragma once
// The cave's animations: idle, and now and then one of four actions picked by weight (one has
// the butterfly land on the cat). The random cycle is a routine of this component, on scaled
// time, running while the controller is enabled. Sound hooks are called by the clips' events.

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/reflect/AssetRef.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/gameplay/player/animations/BaseAnimationController.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Entities::Player::Controllers::Animations {

enum class CaveActionState : std::int32_t { Idle = 0, Action1 = 1, Action2 = 2, Action3 = 3, Action4 = 4 };

class CaveAnimationController : public BaseAnimationController {
    ENGINE_TYPE_NAME("Entities.Player.Controllers.Animations.CaveAnimationController")
public:
    using ClipRefs = std::vector<engine::AssetRef<engine::audio::AudioClip>>;

    struct AnimationData {
        CaveActionState state = CaveActionState::Idle;
        std::string animationName;
        float weight = 1.0f;
    };
    std::vector<AnimationData> animationDatas = {{CaveActionState::Idle, "CaveIdle", 1.0f},
                                                 {CaveActionState::Action1, "CaveAction1", 1.0f},
                                                 {CaveActionState::Action2, "CaveAction2", 1.0f},
                                                 {CaveActionState::Action3, "CaveAction3", 0.5f},
                                                 {CaveActionState::Action4, "CaveAction4", 0.5f}};
    bool enableRandomAnimations = true; // kept for content; the cycle runs whenever enabled
    float minRandomInterval = 3.0f;
    float maxRandomInterval = 8.0f;
    engine::Ref<Shared::Components::AudioComponent> mouthAudioComponent;
    ClipRefs action1AudioClips, action2AudioClips, action3AudioClips, action4AudioClips;
    engine::AssetRef<engine::audio::AudioClip> butterLandingAudioClip;
    engine::AssetRef<engine::audio::AudioClip> butterMoveBackAudioClip;

    void CreationStep() override;
    // Starts a cycle that Enable could not start while the model was still switched off.
    void EnableStep() override;
    // "CharacterType" 1, a cross-fade to the idle, and the random cycle (re)started.
    void Enable() override;
    // Stops the cycle.
    void Disable() override;
    void PlayDefaultIdle() override { PlayCrossfadeAnimationDirect(CaveActionState::Idle); }
    void SetAnimator(engine::animation::Animator* value) override { animator = value; }

    // Cross-fades to the state; the idle instead when it is the state playing now.
    void PlaySpecificAnimation(CaveActionState state);
    void PlayAnimationDirect(CaveActionState state);
    void PlayCrossfadeAnimationDirect(CaveActionState state);
    // One pick of the random cycle from a draw over the weighted list.
    CaveActionState PickRandomState() const;
    // The weighted list: each entry weight × 10 times (halves to even), at least once.
    std::vector<CaveActionState> BuildPickList() const;
    CaveActionState CurrentState() const { return _currentState; }
    bool IsEnabled() const { return _isEnabled; }

    void Action1PlayAudio() { PlayFrom(action1AudioClips); }
    void Action2PlayAudio() { PlayFrom(action2AudioClips); }
    void Action3PlayAudio() { PlayFrom(action3AudioClips); }
    void Action4PlayAudio() { PlayFrom(action4AudioClips); }
    void ButterLandingPlayAudio();
    void ButterMoveBackPlayAudio();

private:
    engine::Routine RandomCycle();
    int HashOf(CaveActionState state);
    void PlayFrom(const ClipRefs& clips);
    void BuildHashes();

    std::map<CaveActionState, int> _hashes;
    CaveActionState _currentState = CaveActionState::Idle;
    engine::RoutineHandle _cycle;
    bool _isEnabled = false;
};

} // namespace Entities::Player::Controllers::Animations
