#pragma once
// The cat's root. When it is created it registers with PlayerManager, initialises every part
// (PlayerComponentBase) on its object tree and keeps them by exact type; from then on the parts
// follow the root: its enable switch (the engine's SetEnabled, which the death sequence and the
// run use), its destruction, and its three steps on the game clock. The root reports itself
// initialised 100 ms of real time after a successful registration.

#include "engine/core/Component.h"
#include "game/foundation/persistence/SaveComponent.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/services/PlayerComponentBase.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Shared::Objects::Player {

// A look-up found nothing under the key it was given.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class BasePlayerController : public Shared::Components::SaveComponent {
    ENGINE_TYPE_NAME("Shared.Objects.Player.BasePlayerController")
public:
    // A cat became initialised (raised once per cat).
    static inline engine::HandlerList<BasePlayerController*> OnInitialized;

    // The input service taken from the manager registry at registration, or nullptr.
    virtual Managers::InputManager* Input() const;
    // The root's scene object.
    virtual engine::SceneObject& RootObject() const;
    // The root's transform.
    virtual engine::Transform& Transform() const;
    // Whether the root controller itself is enabled.
    virtual bool IsActive() const;
    // True from 100 ms after a successful registration on.
    bool IsInitialized() const { return _isInitialized; }

    // Registers the cat and its parts; see Register.
    void CreationStep() override;
    // Enables every registered part.
    void EnableStep() override;
    // Disables every registered part.
    void DisableStep() override;
    // Tells every registered part that the cat is going away.
    void DestroyStep() override;

    // The part registered under exactly T, else the first T (or subclass) on the root's object or
    // its active children; throws KeyNotFoundError when there is none.
    template <class T> T& GetPlayerComponent();
    // A routine that waits until the root is initialised, then hands the part registered under
    // exactly T to the callback; fails with KeyNotFoundError when none is.
    template <class T> engine::Routine GetPlayerComponentAsync(std::function<void(T&)> callback);
    // Moves the root at once: first the position, then the rotation.
    void Teleport(const engine::Vector3& position, const engine::Quaternion& rotation);

    // Every registered part's frame step, with the game clock's frame time.
    void FrameStep() override;
    // Every registered part's physics step, with the game clock's fixed step.
    void PhysicsStep() override;
    // Every registered part's late-frame step, with the game clock's fixed step.
    void LateFrameStep() override;

    // The concrete cat's answer to an input reset.
    virtual void OnResetAction() = 0;
    // This root as the run cat, or nullptr when it is another kind of cat.
    virtual Entities::Player::PlayerController* AsRunCat();

private:
    struct Entry {
        std::type_index type;
        engine::Ref<PlayerComponentBase> component;
    };

    // Registration, initialisation of the parts, the save step, then the delayed report.
    engine::Task<> Register();
    // Initialises the parts of the object tree and enters them by exact type.
    void RegisterComponents();
    // The part registered under exactly this type, or nullptr.
    PlayerComponentBase* FindRegistered(std::type_index type) const;
    // Throws the look-up failure for a type of this full name.
    [[noreturn]] void FailMissing(const std::string& typeName) const;
    // Calls the step on every registered part still alive, in registration order.
    template <class F> void ForEachRegistered(F&& step);

    std::vector<Entry> _components;
    engine::Ref<Managers::InputManager> _input;
    bool _isInitialized = false;
};

// ---- template definitions ----

template <class T> T& BasePlayerController::GetPlayerComponent() {
    if (auto* registered = dynamic_cast<T*>(FindRegistered(typeid(T)))) return *registered;
    if (T* found = Owner().template FindInChildren<T>()) return *found;
    FailMissing(T::StaticTypeName());
}

template <class T>
engine::Routine BasePlayerController::GetPlayerComponentAsync(std::function<void(T&)> callback) {
    const engine::Ref<BasePlayerController> self(this);
    while (self && !self->_isInitialized)
        co_await engine::NextFrame();
    if (!self) co_return;
    auto* registered = dynamic_cast<T*>(self->FindRegistered(typeid(T)));
    if (!registered) throw KeyNotFoundError("Component " + T::StaticTypeName() + " not found");
    callback(*registered);
}

} // namespace Shared::Objects::Player
