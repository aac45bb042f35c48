#pragma once
// The registry of the scene's one cat and its spawn point. The cat registers itself when it is
// created; the registration is weak, so a destroyed cat reads as none until the next one.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/toolkit/Manager.h"

#include <stdexcept>

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Managers {

// A required reference was not given.
class MissingReferenceError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class PlayerManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.PlayerManager")
public:
    using BasePlayerController = Shared::Objects::Player::BasePlayerController;

    // A cat registered (the root it registered with).
    static inline engine::Event<PlayerManager, BasePlayerController*> OnPlayerUpdated;

    // The registered run cat; nullptr when the root is not one, or once it is destroyed.
    Entities::Player::PlayerController* PlayerController() const;
    // The registered root's transform, or nullptr once it is destroyed.
    engine::Transform* PlayerTransform() const;
    // The registered spawn point, or nullptr.
    engine::SceneObject* SpawnPoint() const { return _spawnPoint.Get(); }

    // Registers the cat root and announces it. Null clears PlayerController, keeps PlayerTransform,
    // announces nothing and throws MissingReferenceError.
    void RegisterPlayer(BasePlayerController* playerController);
    // Registers the spawn point.
    void RegisterSpawnPoint(engine::SceneObject* point);

private:
    // The root, kept only while it is the run cat; the root says so itself (AsRunCat), so this
    // registry needs no definition of the run cat.
    engine::Ref<BasePlayerController> _playerController;
    engine::Ref<engine::SceneObject> _playerObject;
    engine::Ref<engine::SceneObject> _spawnPoint;
};

} // namespace Managers
