#pragma once
// Base of the cat's parts (movement, inventory, animation, voice, ...). The cat root finds them
// on its object tree, initialises each once, and then drives them: they get the root's enable
// switch and steps instead of relying on their own.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/services/IPlayerComponent.h"

namespace Managers {
class InputManager;
} // namespace Managers

namespace Shared::Objects::Player {

class BasePlayerController;

class PlayerComponentBase : public engine::Component, public Shared::Interfaces::IPlayerComponent {
    ENGINE_TYPE_NAME("Shared.Objects.Player.PlayerComponentBase")
public:
    // Runs OnEnabled.
    void Enable() final;
    // Runs OnDisabled.
    void Disable() final;
    // Nothing unless a part needs the frame step.
    void UpdateComponent(float deltaTime) override;
    // Nothing unless a part needs the physics step.
    void FixedUpdateComponent(float fixedDeltaTime) override;
    // Nothing unless a part needs the late-frame step.
    void LateUpdateComponent(float deltaTime) override;
    // Nothing unless a part has something to release.
    void Destroy() override;

    // Keeps the root and its input service, then lets the part prepare itself.
    virtual void Initialize(BasePlayerController& playerController, Managers::InputManager* input);
    // Switches this part's own scene component off.
    virtual void DisableComponent();

protected:
    // Subscriptions, look-ups and loads, once the root is known.
    virtual void OnInitialized() = 0;
    // The root was enabled; nothing by default.
    virtual void OnEnabled();
    // The root was disabled; nothing by default.
    virtual void OnDisabled();

    // The root that initialised this part; nullptr before that or once it is gone.
    BasePlayerController* PlayerController() const;
    // The root's input service; nullptr before initialisation or when the game has none.
    Managers::InputManager* Input() const;

private:
    engine::Ref<BasePlayerController> _playerController;
    engine::Ref<Managers::InputManager> _input;
};

} // namespace Shared::Objects::Player
