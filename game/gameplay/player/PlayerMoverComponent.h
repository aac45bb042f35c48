#pragma once
// The intro walk, one of the cat's parts: walks the cat from its place in the cave onto the
// first lane. The run controller starts the routine once per intro and stops it with its other
// routines. Scaled frame time, main thread.
// Stand-in with the interface the run controller needs: a straight walk to the end point; the
// cat's own branch brings the facing, the animation and the turn to rest.

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/foundation/services/PlayerComponentBase.h"

namespace Entities::Player::Components {

class PlayerMoverComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.PlayerMoverComponent")
public:
    // Its y and z end the walk; its x is not used (editor-set).
    engine::Vector3 targetPosition;
    float rotationSpeed = 25.0f;

    // Walks to (targetX, targetPosition.y, targetPosition.z) in `duration` seconds (0 or less: 0.01).
    engine::Routine MoveToTarget(int targetX, float duration);

protected:
    void OnInitialized() override {}
};

} // namespace Entities::Player::Components
