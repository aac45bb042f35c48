#pragma once
// The registry of the scene's one cat and its spawn point. The cat registers itself when it is
// created; the registration is weak, so a destroyed cat reads as none until the next one.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/toolkit/Manager.h"

#include <stdexcept>
#include <type_traits>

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

    // The registered run cat; none when the root is not one, or once it is destroyed.
    engine::Ref<Entities::Player::PlayerController> PlayerController() const { return _playerController; }
    // The registered root's transform, or nullptr once it is destroyed.
    engine::Transform* PlayerTransform() const;
    // The registered spawn point, or nullptr.
    engine::SceneObject* SpawnPoint() const { return _spawnPoint.Get(); }

    // Registers the cat root and announces it. Null clears PlayerController, keeps PlayerTransform,
    // announces nothing and throws MissingReferenceError. A template only so that this header needs
    // no cat types: the body is compiled where the caller has them; always call it without <>.
    template <class Root = BasePlayerController>
    void RegisterPlayer(std::type_identity_t<Root>* playerController);
    // Registers the spawn point.
    void RegisterSpawnPoint(engine::SceneObject* point);

private:
    // Names T through Root, so that T's use waits for the template's instantiation.
    template <class Root, class T> struct Deferred { using Type = T; };

    // Forgets the cat and reports the missing root.
    [[noreturn]] void FailMissingPlayer();
    // Keeps the root's object and the cat (none when the root is not a run cat).
    void Store(engine::Component& root, engine::Ref<Entities::Player::PlayerController> cat);

    engine::Ref<Entities::Player::PlayerController> _playerController;
    engine::Ref<engine::SceneObject> _playerObject;
    engine::Ref<engine::SceneObject> _spawnPoint;
};

template <class Root> void PlayerManager::RegisterPlayer(std::type_identity_t<Root>* playerController) {
    using Cat = typename Deferred<Root, Entities::Player::PlayerController>::Type;
    if (!playerController) FailMissingPlayer();
    Store(*playerController, engine::Ref<Cat>(dynamic_cast<Cat*>(playerController)));
    OnPlayerUpdated.Raise(playerController);
}

} // namespace Managers
