/*
 * Gives a cat part empty default steps and two fixed entry points, Enable and Disable, which do
 * nothing themselves but hand over to overridable hooks. Initialize has to run first, because
 * PlayerController and Input read null until it has filled the two references.
 */
#include "game/foundation/services/PlayerComponentBase.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/foundation/services/InputManager.h"

namespace Shared::Objects::Player {

ENGINE_REFLECT(PlayerComponentBase, "Shared.Objects.Player.PlayerComponentBase", engine::Component) {}

void PlayerComponentBase::Enable() {
    OnEnabled();
}

void PlayerComponentBase::Disable() {
    OnDisabled();
}

void PlayerComponentBase::UpdateComponent(float) {}

void PlayerComponentBase::FixedUpdateComponent(float) {}

void PlayerComponentBase::LateUpdateComponent(float) {}

void PlayerComponentBase::Destroy() {}

void PlayerComponentBase::Initialize(BasePlayerController& playerController, Managers::InputManager* input) {
    // Both references are stored before OnInitialized runs, so a part's override can already use
    // PlayerController and Input there.
    _playerController = playerController;
    _input = input;
    OnInitialized();
}

void PlayerComponentBase::DisableComponent() {
    SetEnabled(false);
}

void PlayerComponentBase::OnEnabled() {}

void PlayerComponentBase::OnDisabled() {}

BasePlayerController* PlayerComponentBase::PlayerController() const {
    return _playerController.Get();
}

Managers::InputManager* PlayerComponentBase::Input() const {
    return _input.Get();
}

} // namespace Shared::Objects::Player
