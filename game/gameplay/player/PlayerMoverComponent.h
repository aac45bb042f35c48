#pragma once
// The intro walk, one of the cat's parts: walks the cat from its place in the cave onto the
// first lane, then turns it to its rest pose. The run controller starts the routine once per
// intro and stops it with its other routines. Scaled frame time, main thread.

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/services/PlayerComponentBase.h"

namespace Entities::Player::Components {

class PlayerMoverComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.PlayerMoverComponent")
public:
    // Seconds of the turn to rest after the walk.
    static constexpr float RestTurnDuration = 0.3f;

    // Its y and z end the walk; its x is not used (editor-set).
    engine::Vector3 targetPosition;
    float rotationSpeed = 25.0f;

    // Walks to (targetX, targetPosition.y, targetPosition.z) in `duration` seconds (0 or less:
    // 0.01), facing the way, then turns to the rest pose.
    engine::Routine MoveToTarget(int targetX, float duration);
    // The rest pose at the end of the walk: a roll of 1 degree, not the identity.
    const engine::Quaternion& InitialRotation() const { return _initialRotation; }

protected:
    void OnInitialized() override;

private:
    engine::Ref<engine::animation::Animator> _animator;
    engine::Quaternion _initialRotation = engine::Quaternion::FromEuler(0.0f, 0.0f, 1.0f);
};

} // namespace Entities::Player::Components
