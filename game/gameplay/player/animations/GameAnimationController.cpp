/*
 * Sends each request for a run clip through Play, which finds the state's hash, records the state
 * and either cross-fades or restarts the clip. The start trot and its end are faded; the idle, the
 * walk and the jump cut in from their first frame. The hashes come from animationDatas and are
 * built at creation, or at the first Play if the list was empty then.
 */
#include "game/gameplay/player/animations/GameAnimationController.h"

#include "engine/reflect/Reflect.h"

namespace Entities::Player::Controllers::Animations {

ENGINE_REFLECT(GameActionState, "Entities.Player.Controllers.Animations.GameActionState") {
    type.Enumerator("Idle", GameActionState::Idle);
    type.Enumerator("Start", GameActionState::Start);
    type.Enumerator("Moving", GameActionState::Moving);
    type.Enumerator("Jumping", GameActionState::Jumping);
}

ENGINE_REFLECT(GameAnimationController::AnimationData,
               "Entities.Player.Controllers.Animations.GameAnimationController.AnimationData") {
    type.Field("state", &GameAnimationController::AnimationData::state);
    type.Field("animationName", &GameAnimationController::AnimationData::animationName);
}

ENGINE_REFLECT(GameAnimationController, "Entities.Player.Controllers.Animations.GameAnimationController",
               BaseAnimationController) {
    type.Field("animationDatas", &GameAnimationController::animationDatas);
}

void GameAnimationController::CreationStep() {
    BaseAnimationController::CreationStep();
    BuildHashes();
}

void GameAnimationController::BuildHashes() {
    _hashes.clear();
    for (const AnimationData& data : animationDatas)
        _hashes[data.state] = Hash(data.animationName);
}

void GameAnimationController::Enable() {
    // This parameter tells the controllers apart: 0 here, 1 for the cave and 2 for the portrait.
    SetIntegerParam(CharacterTypeHash, 0);
    PlayDefaultIdle();
}

void GameAnimationController::PlayDefaultIdle() {
    Play(GameActionState::Idle, false);
}

void GameAnimationController::PlayStart() {
    Play(GameActionState::Start, true);
}

// Fades to the idle whatever is playing, without checking that the start trot is current.
void GameAnimationController::StopStart() {
    Play(GameActionState::Idle, true);
}

void GameAnimationController::PlayMoving() {
    Play(GameActionState::Moving, false);
}

void GameAnimationController::PlayJumping() {
    Play(GameActionState::Jumping, false);
}

void GameAnimationController::Play(GameActionState state, bool crossFade) {
    // Content may fill the list after creation (a controller built in code): hash on first use.
    if (_hashes.empty()) BuildHashes();
    auto hash = _hashes.find(state);
    // A state with no entry is ignored before anything changes, so the running clip and
    // CurrentState stay in step.
    if (hash == _hashes.end()) return;
    _currentState = state;
    if (crossFade)
        CrossFadeTo(hash->second);
    else
        PlayAnimationFromStart(hash->second);
}

} // namespace Entities::Player::Controllers::Animations
