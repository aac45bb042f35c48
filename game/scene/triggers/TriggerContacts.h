#pragma once
// What every level trigger asks of a contact: is it the cat, and which controller drives it.
// Main thread only, called from contact callbacks.

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/gameplay/player/PlayerController.h"

namespace Objects::Triggers {

// Only the cat's colliders carry the controller's tag; everything else walks through unnoticed.
inline bool IsCat(const engine::Collider& other) {
    return other.Owner().HasTag(Managers::GameLogicManager::GameControllerTag);
}

// The controller of the cat the collider belongs to (on its object or above it), or null.
inline Entities::Player::PlayerController* PlayerControllerOf(const engine::Collider& other) {
    return other.Owner().FindInParents<Entities::Player::PlayerController>();
}

} // namespace Objects::Triggers
