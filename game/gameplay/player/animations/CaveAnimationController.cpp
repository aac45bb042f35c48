/*
 * Plays the cave clips on the animator and, while enabled, lets a routine break the idle at random
 * intervals with a weighted pick. Names from animationDatas are hashed once into a map, and each
 * play method records _currentState, then hands the state's hash to the base class. The routine
 * goes through PlaySpecificAnimation, so picking the current state again leads back to the idle.
 * Enable and EnableStep share the _cycle handle, so whichever runs once the object is active
 * starts the routine.
 */
#include "game/gameplay/player/animations/CaveAnimationController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace Entities::Player::Controllers::Animations {

using Shared::Components::AudioComponent;

ENGINE_REFLECT(CaveActionState, "Entities.Player.Controllers.Animations.CaveActionState") {
    type.Enumerator("Idle", CaveActionState::Idle);
    type.Enumerator("Action1", CaveActionState::Action1);
    type.Enumerator("Action2", CaveActionState::Action2);
    type.Enumerator("Action3", CaveActionState::Action3);
    type.Enumerator("Action4", CaveActionState::Action4);
}

ENGINE_REFLECT(CaveAnimationController::AnimationData,
               "Entities.Player.Controllers.Animations.CaveAnimationController.AnimationData") {
    type.Field("state", &CaveAnimationController::AnimationData::state);
    type.Field("animationName", &CaveAnimationController::AnimationData::animationName);
    type.Field("weight", &CaveAnimationController::AnimationData::weight);
}

ENGINE_REFLECT(CaveAnimationController, "Entities.Player.Controllers.Animations.CaveAnimationController",
               BaseAnimationController) {
    type.Field("animationDatas", &CaveAnimationController::animationDatas);
    type.Field("enableRandomAnimations", &CaveAnimationController::enableRandomAnimations);
    type.Field("minRandomInterval", &CaveAnimationController::minRandomInterval);
    type.Field("maxRandomInterval", &CaveAnimationController::maxRandomInterval);
    type.Field("mouthAudioComponent", &CaveAnimationController::mouthAudioComponent);
    type.Field("action1AudioClips", &CaveAnimationController::action1AudioClips);
    type.Field("action2AudioClips", &CaveAnimationController::action2AudioClips);
    type.Field("action3AudioClips", &CaveAnimationController::action3AudioClips);
    type.Field("action4AudioClips", &CaveAnimationController::action4AudioClips);
    type.Field("butterLandingAudioClip", &CaveAnimationController::butterLandingAudioClip);
    type.Field("butterMoveBackAudioClip", &CaveAnimationController::butterMoveBackAudioClip);
    // Operations are found by these strings, so a changed string breaks whatever calls the hook by
    // that name.
    type.Operation("Action1PlayAudio", &CaveAnimationController::Action1PlayAudio);
    type.Operation("Action2PlayAudio", &CaveAnimationController::Action2PlayAudio);
    type.Operation("Action3PlayAudio", &CaveAnimationController::Action3PlayAudio);
    type.Operation("Action4PlayAudio", &CaveAnimationController::Action4PlayAudio);
    type.Operation("ButterLandingPlayAudio", &CaveAnimationController::ButterLandingPlayAudio);
    type.Operation("ButterMoveBackPlayAudio", &CaveAnimationController::ButterMoveBackPlayAudio);
}

void CaveAnimationController::CreationStep() {
    BaseAnimationController::CreationStep();
    BuildHashes();
}

// Starts from an empty map so entries dropped from the list don't linger. If a state is listed
// twice, the later name wins here, while BuildPickList still counts both entries.
void CaveAnimationController::BuildHashes() {
    _hashes.clear();
    for (const AnimationData& data : animationDatas)
        _hashes[data.state] = Hash(data.animationName);
}

int CaveAnimationController::HashOf(CaveActionState state) {
    // Covers a list filled after CreationStep. Once the map holds something, later edits to
    // animationDatas have no effect until BuildHashes runs again.
    if (_hashes.empty()) BuildHashes();
    auto hash = _hashes.find(state);
    // A state with no entry gives 0, which the play methods pass on after they have already
    // recorded the state.
    return hash == _hashes.end() ? 0 : hash->second;
}

void CaveAnimationController::Enable() {
    _isEnabled = true;
    SetIntegerParam(CharacterTypeHash, 1);
    PlayCrossfadeAnimationDirect(CaveActionState::Idle);
    // Ends an earlier cycle so a second Enable doesn't leave two running. The cleared handle also
    // tells EnableStep that a cycle is still needed when the start below is skipped.
    StopRoutine(_cycle);
    _cycle = {};
    // The cat's root enables this while the model below it is still being switched on; the
    // model's own enable step starts the cycle then.
    if (Owner().ActiveInTree()) _cycle = StartRoutine(RandomCycle());
}

void CaveAnimationController::EnableStep() {
    // The handle test avoids a second routine beside one that Enable has already started.
    if (_isEnabled && !_cycle) _cycle = StartRoutine(RandomCycle());
}

void CaveAnimationController::Disable() {
    // Only the cycle ends here; the clip being played and _currentState stay as they are.
    _isEnabled = false;
    StopRoutine(_cycle);
    _cycle = {};
}

void CaveAnimationController::PlaySpecificAnimation(CaveActionState state) {
    // _currentState is the last state asked for and isn't reset when a clip ends. With Action2
    // current, another Action2 fades to the idle, and a third one plays the action again.
    PlayCrossfadeAnimationDirect(state == _currentState ? CaveActionState::Idle : state);
}

void CaveAnimationController::PlayAnimationDirect(CaveActionState state) {
    _currentState = state;
    PlayAnimationFromStart(HashOf(state));
}

void CaveAnimationController::PlayCrossfadeAnimationDirect(CaveActionState state) {
    _currentState = state;
    CrossFadeTo(HashOf(state));
}

std::vector<CaveActionState> CaveAnimationController::BuildPickList() const {
    std::vector<CaveActionState> list;
    for (const AnimationData& data : animationDatas) {
        // The default weights give 10, 10, 10, 5 and 5 copies, 40 in all, so Action3 has 5 chances
        // in 40 and the idle 10. A weight of zero or below still gets one copy.
        const int copies = std::max(1, static_cast<int>(std::nearbyint(data.weight * 10.0f)));
        list.insert(list.end(), copies, data.state);
    }
    return list;
}

CaveActionState CaveAnimationController::PickRandomState() const {
    const std::vector<CaveActionState> list = BuildPickList();
    if (list.empty()) return CaveActionState::Idle;
    // The integer Range leaves out its upper bound, so size() reaches the last entry without
    // passing it.
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

engine::Routine CaveAnimationController::RandomCycle() {
    while (_isEnabled) {
        co_await engine::WaitSeconds(engine::Random::Range(minRandomInterval, maxRandomInterval));
        // The controller may have been disabled during the wait, so the flag is tested again
        // before anything is played.
        if (!_isEnabled) co_return;
        PlaySpecificAnimation(PickRandomState());
        // Gives the cross-fade time to move on, so that the length read next belongs to the new
        // clip and not the one being left. A clip of 2 seconds puts the next random wait 2.26
        // seconds after the pick.
        co_await engine::WaitSeconds(0.26);
        // Without an animator one second stands in for the length, so the loop keeps its pace.
        const float length = animator ? animator->CurrentState(0).length : 1.0f;
        co_await engine::WaitSeconds(length);
    }
}

void CaveAnimationController::PlayFrom(const ClipRefs& clips) {
    // Without a mouth component the sound hooks do nothing.
    if (mouthAudioComponent) mouthAudioComponent->PlayOneShot(AudioComponent::ClipsOf(clips));
}

void CaveAnimationController::ButterLandingPlayAudio() {
    if (mouthAudioComponent) mouthAudioComponent->PlayOneShot(AudioComponent::ClipOf(butterLandingAudioClip));
}

void CaveAnimationController::ButterMoveBackPlayAudio() {
    if (mouthAudioComponent)
        mouthAudioComponent->PlayOneShot(AudioComponent::ClipOf(butterMoveBackAudioClip));
}

} // namespace Entities::Player::Controllers::Animations
