/*
 * Receives the action calls of the player-input component and passes them on through static
 * handler lists, or keeps them in Look. CreationStep must run first, as it finds the component
 * that the key and scheme queries read; FirstFrameStep then switches the action map on. The
 * queries and cursor methods tolerate a missing component or input system, whereas creation and
 * the light switch throw.
 */
#include "game/foundation/services/InputManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/TestManager.h"

namespace Managers {

// Actions arrive as calls by name, so each handler is registered here under the name used for that
// call; a new handler needs its own entry.
ENGINE_REFLECT(InputManager, "Managers.InputManager", engine::toolkit::Manager) {
    type.Operation("OnScreenPress", &InputManager::OnScreenPress);
    type.Operation("OnLeftPress", &InputManager::OnLeftPress);
    type.Operation("OnRightPress", &InputManager::OnRightPress);
    type.Operation("OnLook", &InputManager::OnLook);
    type.Operation("OnPauseButton", &InputManager::OnPauseButton);
    type.Operation("OnChangeGlobalLight", &InputManager::OnChangeGlobalLight);
    type.Operation("OnTeleportToSpawnPoint", &InputManager::OnTeleportToSpawnPoint);
}

void InputManager::SetCursorLocked(bool locked) {
    _cursorLocked = locked;
    if (auto* input = engine::input::InputSystem::Current()) input->SetCursorLocked(locked);
}

void InputManager::CreationStep() {
    _playerInput = Owner().Get<engine::input::PlayerActionRelay>();
    // Failing at creation points to the wrongly built object at once, instead of leaving input
    // silently dead.
    if (!_playerInput) throw MissingComponentError("playerInput is missing!");
}

void InputManager::FirstFrameStep() {
    const auto* relay = PlayerInput();
    if (!relay || !relay->Asset()) return;
    if (auto* map = relay->Asset()->FindMap(PlayerMapName)) map->Enable();
}

void InputManager::OnScreenPress(engine::input::ActionMessage* value) {
    // A missing message counts as a release, so listeners get false.
    OnScreenPressAction.Invoke(value && value->IsDown());
}

void InputManager::OnLeftPress(engine::input::ActionMessage*) {
    OnSidePressAction.Invoke(-1);
}

void InputManager::OnRightPress(engine::input::ActionMessage*) {
    OnSidePressAction.Invoke(1);
}

void InputManager::OnLook(engine::input::ActionMessage* value) {
    // Without a message the vector goes to zero instead of keeping its last direction.
    Look = value ? value->AsVector2() : engine::Vector2();
}

void InputManager::OnPauseButton(engine::input::ActionMessage*) {
    // The flag works once: it is cleared by the press it swallows, and the following press raises
    // OnEscAction. Calling IgnoreNextPauseEvent twice before a press still swallows only one.
    if (_ignoreNextPauseEvent) {
        _ignoreNextPauseEvent = false;
        return;
    }
    OnEscAction.Invoke();
}

void InputManager::OnChangeGlobalLight(engine::input::ActionMessage*) {
    auto* testManager = engine::toolkit::Managers::Find<TestManager>();
    if (!testManager) throw MissingReferenceError("testManager is null");
    // A template without a light has nothing to switch; saying so beats touching a gone object.
    engine::SceneObject* light = testManager->globalLight.Get();
    if (!light) throw MissingReferenceError("globalLight is null");
    // Toggles the object's own active flag, so two calls bring back the starting state.
    light->SetActive(!light->OwnActive());
}

void InputManager::OnTeleportToSpawnPoint(engine::input::ActionMessage*) {
    OnTeleportAction.Invoke();
}

std::string InputManager::GetKeyById(std::string_view actionName) const {
    const auto* relay = PlayerInput();
    if (!relay || !relay->Asset()) return "";
    for (const auto& map : relay->Asset()->Maps()) {
        const engine::input::Action* action = map->FindAction(actionName);
        if (!action) continue;
        // The first map that has the action decides: if it is unbound there, later maps are not
        // searched.
        if (action->Bindings().empty()) return "";
        return action->DisplayText(0, engine::input::BindingText::WithoutInteractions);
    }
    return "";
}

bool InputManager::IsCurrentDeviceMouse() const {
    const auto* relay = PlayerInput();
    return relay && relay->SchemeInUse() == KeyboardMouseScheme;
}

engine::Vector2 InputManager::PointerPosition() const {
    const auto* input = engine::input::InputSystem::Current();
    return input ? input->PointerPosition() : engine::Vector2();
}

// Acts on the platform cursor only; the flag behind CursorLocked() is written by SetCursorLocked
// alone.
void InputManager::SetCursorState(bool locked) {
    auto* input = engine::input::InputSystem::Current();
    if (!input) return;
    input->SetCursorLocked(locked);
    input->SetCursorVisible(!locked);
}

void InputManager::ResetInputs() {
    // Cleared before the event, so handlers that read Look already see zero.
    Look = engine::Vector2();
    OnResetAction.Invoke();
}

} // namespace Managers
