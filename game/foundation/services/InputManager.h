#pragma once
// The input service: the player-input component beside it forwards the actions of the map
// "Player" as calls named after them, and each call becomes one of the game's static input
// notifications. Settings and rebinding reach the same map through PlayerInput().

#include "engine/core/Event.h"
#include "engine/input/PlayerActionRelay.h"
#include "engine/math/Vector2.h"
#include "engine/toolkit/Manager.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Managers {

// A component the service cannot work without is not on its object.
class MissingComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.InputManager")
public:
    // The map whose actions the service forwards.
    static constexpr std::string_view PlayerMapName = "Player";
    // The control scheme that counts as keyboard and mouse.
    static constexpr std::string_view KeyboardMouseScheme = "Keyboard&Mouse";

    // The screen went down (true) or up (false).
    static inline engine::HandlerList<bool> OnScreenPressAction;
    // A side key: -1 left, +1 right.
    static inline engine::HandlerList<int> OnSidePressAction;
    // The pause key, unless the next one is being swallowed.
    static inline engine::HandlerList<> OnEscAction;
    // Raised by ResetInputs.
    static inline engine::HandlerList<> OnResetAction;
    // The teleport key.
    static inline engine::HandlerList<> OnTeleportAction;
    // The last look vector.
    static inline engine::Vector2 Look;

    // True while the cursor is meant to be locked (true at start).
    static bool CursorLocked() { return _cursorLocked; }
    // Stores the flag and locks or frees the platform's cursor with it.
    static void SetCursorLocked(bool locked);

    // The player-input component taken when the service was created, or nullptr.
    engine::input::PlayerActionRelay* PlayerInput() const { return _playerInput.Get(); }

    // Takes the player-input component of its own object; fails without one.
    void CreationStep() override;
    // Enables the map "Player".
    void FirstFrameStep() override;

    // "ScreenPress": raises OnScreenPressAction with the pressed state.
    void OnScreenPress(engine::input::ActionMessage* value);
    // "LeftPress": raises OnSidePressAction(-1).
    void OnLeftPress(engine::input::ActionMessage* value);
    // "RightPress": raises OnSidePressAction(+1).
    void OnRightPress(engine::input::ActionMessage* value);
    // "Look": keeps the vector in Look.
    void OnLook(engine::input::ActionMessage* value);
    // "PauseButton": swallowed once after IgnoreNextPauseEvent, else raises OnEscAction.
    void OnPauseButton(engine::input::ActionMessage* value);
    // "ChangeGlobalLight": switches the test manager's global light on or off.
    void OnChangeGlobalLight(engine::input::ActionMessage* value);
    // "TeleportToSpawnPoint": raises OnTeleportAction.
    void OnTeleportToSpawnPoint(engine::input::ActionMessage* value);

    // Swallows the next "PauseButton" action.
    void IgnoreNextPauseEvent() { _ignoreNextPauseEvent = true; }
    // The display text, without interactions, of the named action's first binding; "" when the
    // action is unknown or has no binding.
    std::string GetKeyById(std::string_view actionName) const;
    // True while the control scheme in use is keyboard and mouse.
    bool IsCurrentDeviceMouse() const;
    // The current pointer's screen position.
    engine::Vector2 PointerPosition() const;
    // Locks or frees the cursor; it is shown exactly when free.
    void SetCursorState(bool locked);
    // Clears Look, then raises OnResetAction.
    void ResetInputs();

private:
    static inline bool _cursorLocked = true;
    engine::Ref<engine::input::PlayerActionRelay> _playerInput;
    bool _ignoreNextPauseEvent = false;
};

} // namespace Managers
