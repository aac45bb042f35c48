#pragma once
// The cat's one-block moves: a walk along its lane or a jump to the other lane, with a turn of the
// body towards the new lane and back, a movement sound, and the notifications that count
// distance, refill stamina and drive the animation. Keeps the cat's path Z (the block it stands
// on or is moving to). One of the cat's parts: the cat's root steps it every frame with the game
// clock, so moves freeze during a pause. Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/services/PlayerComponentBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Entities::Player::Components {

class MovementComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.MovementComponent")
public:
    using ClipList = std::vector<std::shared_ptr<engine::audio::AudioClip>>;

    // The cat's standing height on a platform.
    static constexpr float StandingHeight = 4.1f;

    // Plays the movement sounds (editor-set).
    engine::Ref<Shared::Components::AudioComponent> movementAudioComponent;
    // Walking speed, units per second.
    float moveSpeed = 10.0f;
    float jumpHeight = 0.5f;
    // Seconds of one jump.
    float jumpDuration = 0.3f;
    // Turn rate factor: the fraction of the remaining turn taken per second.
    float rotationSpeed = 15.0f;

    static const engine::Quaternion ForwardRotation;
    static const engine::Quaternion LeftRotation;
    static const engine::Quaternion RightRotation;

    // The movement sounds, once loaded.
    ClipList MoveClips;

    // Loads the movement sounds.
    engine::Task<> LoadAllSounds();
    // Every audio clip carrying all the labels.
    static engine::Task<ClipList> LoadAudioClips(std::vector<std::string> keys);

    // A jump to the other lane, ending at x = targetX; ignored while a move runs.
    void MoveToLane(float targetX);
    // A walk along the lane, ending at x = targetX; ignored while a move runs.
    void MoveForward(float targetX);
    void UpdateComponent(float deltaTime) override;

    int GetCurrentPathZ() const { return _currentPathZ; }
    // Sets the path Z and raises the distance and move notifications.
    void SetCurrentPathZ(int pathZ);
    // Places the cat on a block (start and continue of a run).
    void ResetTargetPathZ(const engine::Vector3& position);
    // Stops any move and turn and faces forward; the position stays.
    void ResetComponent();
    // The cat's x is below 0.
    bool IsOnLeftLane() const;
    // Whether this part's own scene component is stepped.
    void SetComponentEnabled(bool state) { SetEnabled(state); }
    bool IsMoving() const { return _isMoving; }
    bool IsJumping() const { return _isJumping; }
    bool IsRotating() const { return _isRotating; }
    const engine::Quaternion& TargetRotation() const { return _targetRotation; }

    // Animation-event hooks: each plays a random movement sound; the jump and move hooks also
    // raise the character action.
    void PlayLandingSound();
    void PlayJumpSound();
    void PlayMoveSound();
    // One clip of the list at the cat's position, as a one-shot; nothing without clips.
    void PlayRandomSound(const ClipList& clips);

protected:
    void OnInitialized() override;
    void OnDisabled() override;

private:
    // The cat's controller writes the path Z itself so that it raises once.
    friend class Entities::Player::PlayerController;

    void StartMove(float targetX, bool isJumping);
    void SetTargetRotationForDirection(bool toLeftLane);
    void UpdateMovement(float deltaTime);
    void UpdateRotation(float deltaTime);
    void FinishMovement();
    static bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b);

    engine::Vector3 _targetPosition;
    int _currentPathZ = 0;
    engine::Ref<Entities::Player::PlayerController> _playerController;
    bool _isMoving = false;
    engine::Quaternion _targetRotation = engine::Quaternion::Identity;
    bool _isRotating = false;
    float _jumpProgress = 0.0f;
    bool _isJumping = false;
    engine::Vector3 _jumpStartPosition;
    engine::Vector3 _movementStartPosition;
};

} // namespace Entities::Player::Components
