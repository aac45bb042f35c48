/*
 * Records the current cat root and spawn point and answers look-ups from them. The root's scene
 * object is held apart from the controller, so a root that is not the run cat still yields a
 * transform while PlayerController returns null.
 */
#include "game/foundation/services/PlayerManager.h"

#include "engine/core/Transform.h"
#include "game/foundation/services/BasePlayerController.h"

namespace Managers {

engine::Transform* PlayerManager::PlayerTransform() const {
    engine::SceneObject* root = _playerObject.Get();
    return root ? &root->GetTransform() : nullptr;
}

void PlayerManager::RegisterSpawnPoint(engine::SceneObject* point) {
    _spawnPoint = point;
}

Entities::Player::PlayerController* PlayerManager::PlayerController() const {
    BasePlayerController* root = _playerController.Get();
    return root ? root->AsRunCat() : nullptr;
}

void PlayerManager::RegisterPlayer(BasePlayerController* playerController) {
    if (!playerController) {
        _playerController = nullptr;
        throw MissingReferenceError("PlayerManager.RegisterPlayer: the player controller is missing");
    }
    _playerController = playerController->AsRunCat() ? playerController : nullptr;
    _playerObject = &playerController->Owner();
    // Raised last, so a listener that queries this manager already sees the new registration; the
    // event carries the root even when it is not the run cat.
    OnPlayerUpdated.Raise(playerController);
}

} // namespace Managers

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(PlayerManager, "Managers.PlayerManager", engine::toolkit::Manager) {}

} // namespace Managers
