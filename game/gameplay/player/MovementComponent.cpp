/*
 * Moves the cat one path row at a time, by a jump to a lane or a straight walk, and turns it to
 * match. StartMove fixes the target and announces the move, UpdateComponent advances position and
 * rotation each call, and FinishMovement lands the cat and asks the controller to build more path.
 * The integer _currentPathZ is the authority for the row; the transform catches up with it. The
 * raised character action is what the animation and effects components react to.
 */
#include "game/gameplay/player/MovementComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/PlayerController.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace Entities::Player::Components {

using Managers::EventManager;
using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;

ENGINE_REFLECT(MovementComponent, "Entities.Player.Components.MovementComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("movementAudioComponent", &MovementComponent::movementAudioComponent);
    type.Field("moveSpeed", &MovementComponent::moveSpeed);
    type.Field("jumpHeight", &MovementComponent::jumpHeight);
    type.Field("jumpDuration", &MovementComponent::jumpDuration);
    type.Field("rotationSpeed", &MovementComponent::rotationSpeed);
    type.Operation("PlayLandingSound", &MovementComponent::PlayLandingSound);
    type.Operation("PlayJumpSound", &MovementComponent::PlayJumpSound);
    type.Operation("PlayMoveSound", &MovementComponent::PlayMoveSound);
}

const engine::Quaternion MovementComponent::ForwardRotation = engine::Quaternion::FromEuler(0.0f, 0.0f, 0.0f);
const engine::Quaternion MovementComponent::LeftRotation = engine::Quaternion::FromEuler(0.0f, -60.0f, 0.0f);
const engine::Quaternion MovementComponent::RightRotation = engine::Quaternion::FromEuler(0.0f, 60.0f, 0.0f);

void MovementComponent::OnInitialized() {
    _playerController = Owner().Get<Entities::Player::PlayerController>();
    // The load runs detached, so moves can start before it ends; PlayRandomSound stays silent
    // while the clip list is empty.
    LoadAllSounds().Detach();
}

void MovementComponent::OnDisabled() {
    StopAllRoutines();
}

engine::Task<> MovementComponent::LoadAllSounds() {
    // Nothing awaits this task, so a failed load is caught and logged here, and the cat goes on
    // without movement sounds.
    try {
        // A named list: GCC cannot take a braced list of literals inside a co_await.
        std::vector<std::string> labels{"Player", "Movement", "Landing"};
        MoveClips = co_await LoadAudioClips(std::move(labels));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error loading movement sounds: ") + e.what(), this);
    }
}

engine::Task<MovementComponent::ClipList> MovementComponent::LoadAudioClips(std::vector<std::string> keys) {
    auto loaded = co_await Vantorel::Api::Utilities::AssetLoader::LoadAssetsAsync<engine::audio::AudioClip>(
        std::move(keys));
    // A null result becomes an empty list, which the sound code accepts.
    co_return loaded ? std::move(*loaded) : ClipList{};
}

void MovementComponent::MoveToLane(float targetX) {
    StartMove(targetX, true);
}

void MovementComponent::MoveForward(float targetX) {
    StartMove(targetX, false);
}

void MovementComponent::StartMove(float targetX, bool isJumping) {
    // A request during a move is dropped, not queued; otherwise the row counter would advance
    // again before the cat had arrived.
    if (_isMoving) return;
    // The row is counted and announced at the start of the move, not on arrival. From row 4 the
    // target z is exactly 5, so leftover position error does not build up from row to row.
    ++_currentPathZ;
    EventManager::RaiseDistanceChange(_currentPathZ);
    PlayerEvents::RaiseMoveChange();
    const engine::Vector3 position = GetTransform().Position();
    _targetPosition = engine::Vector3(targetX, position.y, static_cast<float>(_currentPathZ));
    _isMoving = true;
    _isJumping = isJumping;
    _jumpProgress = 0.0f;
    _jumpStartPosition = _movementStartPosition = position;
    if (isJumping) {
        SetTargetRotationForDirection(targetX < 0.0f);
    } else {
        _targetRotation = ForwardRotation;
        _isRotating = true;
    }
    PlayRandomSound(MoveClips);
    // Raised last, when the target and the flags already describe the new move.
    PlayerEvents::RaiseCharacterAction(isJumping ? CharacterActionState::Jumping
                                                 : CharacterActionState::Moving);
}

// Turns the cat only when the jump changes sides. From x = 1.5 to a negative target it takes the
// -60 degree yaw, from x = -1.5 to a positive one the 60 degree yaw, and a jump within one side
// faces forward. An x of 0 counts as not left.
void MovementComponent::SetTargetRotationForDirection(bool toLeftLane) {
    const bool onLeft = IsOnLeftLane();
    if (!onLeft && toLeftLane)
        _targetRotation = LeftRotation;
    else if (onLeft && !toLeftLane)
        _targetRotation = RightRotation;
    else
        _targetRotation = ForwardRotation;
    _isRotating = true;
}

void MovementComponent::UpdateComponent(float deltaTime) {
    // Movement runs first, so a landing that sets a new target rotation starts turning in the same
    // call.
    if (_isMoving) UpdateMovement(deltaTime);
    if (_isRotating) UpdateRotation(deltaTime);
}

void MovementComponent::UpdateMovement(float deltaTime) {
    engine::Transform& transform = GetTransform();
    if (_isJumping) {
        _jumpProgress += deltaTime / jumpDuration;
        const float t = engine::math::Clamp01(_jumpProgress);
        // Height follows half a sine wave: progress 0.5 adds the full jumpHeight and progress 1
        // adds nothing. Progress is not clamped here, so the last step may fall slightly below the
        // start height; FinishMovement then snaps to the target in the same call.
        const float y =
            _jumpStartPosition.y + std::sin(_jumpProgress * std::numbers::pi_v<float>) * jumpHeight;
        transform.SetPosition(
            engine::Vector3(engine::math::Lerp(_movementStartPosition.x, _targetPosition.x, t), y,
                            engine::math::Lerp(_movementStartPosition.z, _targetPosition.z, t)));
        if (_jumpProgress >= 1.0f) FinishMovement();
        return;
    }
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(transform.Position(), _targetPosition, moveSpeed * deltaTime);
    transform.SetPosition(next);
    // The walk ends within 0.01 units of the target, and the snap in FinishMovement removes the
    // remainder.
    if (engine::Vector3::Distance(next, _targetPosition) < 0.01f) FinishMovement();
}

void MovementComponent::UpdateRotation(float deltaTime) {
    engine::Transform& transform = GetTransform();
    // Each call covers a fraction of the angle still left, so the turn slows as it nears its
    // target. The half degree limit below is what ends it.
    const engine::Quaternion rotation =
        engine::Quaternion::Slerp(transform.Rotation(), _targetRotation, rotationSpeed * deltaTime);
    transform.SetRotation(rotation);
    if (engine::Quaternion::Angle(rotation, _targetRotation) < 0.5f ||
        SameRotation(rotation, _targetRotation))
        _isRotating = false;
}

void MovementComponent::FinishMovement() {
    GetTransform().SetPosition(_targetPosition);
    _isMoving = false;
    // The landing sound needs _isJumping, so the flag is cleared after this test.
    if (_isJumping) PlayRandomSound(MoveClips);
    _isJumping = false;
    if (_playerController) _playerController->BuildPath();
    // After a jump with a turn, the cat swings back to face forward; a walk already has that
    // target and skips this.
    if (!SameRotation(_targetRotation, ForwardRotation)) {
        _targetRotation = ForwardRotation;
        _isRotating = true;
    }
}

bool MovementComponent::SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // threshold allows a difference of about 0.16 degrees.
    return std::abs(engine::Quaternion::Dot(a, b)) > 0.999999f;
}

void MovementComponent::SetCurrentPathZ(int pathZ) {
    // Changes the counter but not the cat's position: after a call with 20, the next move heads
    // for z = 21.
    _currentPathZ = pathZ;
    EventManager::RaiseDistanceChange(pathZ);
    PlayerEvents::RaiseMoveChange();
}

void MovementComponent::ResetTargetPathZ(const engine::Vector3& position) {
    // The cast drops the fraction, so a z of 12.7 puts the cat on row 12 and the next move leads
    // to 13. The given height is ignored in favour of StandingHeight.
    _currentPathZ = static_cast<int>(position.z);
    EventManager::RaiseDistanceChange(_currentPathZ);
    PlayerEvents::RaiseMoveChange();
    const engine::Vector3 place(position.x, StandingHeight, static_cast<float>(_currentPathZ));
    _targetPosition = place;
    _targetRotation = ForwardRotation;
    if (_playerController) _playerController->Teleport(place, ForwardRotation);
}

// Abandons a running move and turn where the cat stands; position and row counter stay as they
// are, and ResetTargetPathZ is the call that sets those.
void MovementComponent::ResetComponent() {
    _isMoving = _isRotating = false;
    _targetRotation = ForwardRotation;
    GetTransform().SetRotation(ForwardRotation);
    StopAllRoutines();
}

bool MovementComponent::IsOnLeftLane() const {
    return GetTransform().Position().x < 0.0f;
}

void MovementComponent::PlayLandingSound() {
    PlayRandomSound(MoveClips);
}

void MovementComponent::PlayJumpSound() {
    PlayRandomSound(MoveClips);
    // Announces a jump without starting one, so listeners react although position and row do not
    // change.
    PlayerEvents::RaiseCharacterAction(CharacterActionState::Jumping);
}

void MovementComponent::PlayMoveSound() {
    PlayRandomSound(MoveClips);
    PlayerEvents::RaiseCharacterAction(CharacterActionState::Moving);
}

void MovementComponent::PlayRandomSound(const ClipList& clips) {
    if (clips.empty() || !movementAudioComponent) return;
    // The audio object is brought to the cat first, so the sound starts from where the cat is now.
    movementAudioComponent->GetTransform().SetPosition(GetTransform().Position());
    movementAudioComponent->PlayOneShot(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

} // namespace Entities::Player::Components
