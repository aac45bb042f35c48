#include "game/foundation/services/PlayerManager.h"

#include "engine/core/Transform.h"

#include <utility>

namespace Managers {

engine::Transform* PlayerManager::PlayerTransform() const {
    engine::SceneObject* root = _playerObject.Get();
    return root ? &root->GetTransform() : nullptr;
}

void PlayerManager::RegisterSpawnPoint(engine::SceneObject* point) {
    _spawnPoint = point;
}

void PlayerManager::FailMissingPlayer() {
    _playerController = nullptr;
    throw MissingReferenceError("PlayerManager.RegisterPlayer: the player controller is missing");
}

void PlayerManager::Store(engine::Component& root, engine::Ref<Entities::Player::PlayerController> cat) {
    _playerController = std::move(cat);
    _playerObject = &root.Owner();
}

} // namespace Managers
