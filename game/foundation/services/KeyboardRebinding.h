#pragma once
// The keyboard half of the settings: one interactive rebinding at a time on the input service's
// map "Player", the refusal of forbidden and already used keys, the overrides stored in the
// settings file under each binding's GUID text, and their reset. The settings own the tables:
// the live one sits in their record (which they may replace, so it is read through a getter),
// the default one is filled once before the first frame and never changes.

#include "engine/input/Action.h"
#include "engine/input/ActionMap.h"
#include "engine/input/BindingCapture.h"
#include "engine/platform/Guid.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {
class Element;
class Button;
} // namespace engine::ui

namespace Managers {

// Orders GUIDs by their bytes, so a binding table enumerates the same way on every run.
struct GuidOrder {
    bool operator()(const engine::platform::Guid& a, const engine::platform::Guid& b) const {
        return a.Data() < b.Data();
    }
};

// Binding identifier to binding path ("<Keyboard>/leftArrow").
using KeyboardBindingTable = std::map<engine::platform::Guid, std::string, GuidOrder>;

class KeyboardRebinding {
public:
    // The keys a player may never bind: they belong to the system or to the menus.
    static constexpr std::array<std::string_view, 13> ForbiddenPaths = {
        "<Keyboard>/escape",   "<Keyboard>/backspace",   "<Keyboard>/enter",        "<Keyboard>/tab",
        "<Keyboard>/capsLock", "<Keyboard>/leftWindows", "<Keyboard>/rightWindows", "<Keyboard>/printScreen",
        "<Keyboard>/insert",   "<Keyboard>/delete",      "<Keyboard>/pause",        "<Keyboard>/scrollLock",
        "<Keyboard>/numLock"};
    // The key that gives up a rebinding.
    static constexpr std::string_view CancelPath = "<Keyboard>/escape";
    // The localization key of the prompt shown while waiting for a key.
    static constexpr std::string_view PromptKey = "change_key_binding";

    // Works on the settings' live table (through the getter) and their default table; both must
    // outlive this object.
    KeyboardRebinding(std::function<KeyboardBindingTable&()> liveBindings,
                      const KeyboardBindingTable& defaultBindings);
    // Drops a running rebinding without touching the map or the screen (the game is going away).
    ~KeyboardRebinding();
    KeyboardRebinding(const KeyboardRebinding&) = delete;
    KeyboardRebinding& operator=(const KeyboardRebinding&) = delete;

    // Starts the interactive rebinding of one binding of the action: the row is disabled and
    // the button shows the prompt until the player presses a key, gives up with Esc, or a
    // refused key ends it.
    void UpdateBindingAction(std::shared_ptr<engine::ui::Element> element,
                             std::shared_ptr<engine::ui::Button> button, engine::input::Action& action,
                             const engine::input::Binding& binding);
    // Puts the table's paths on the map "Player" as overrides; a bad entry is skipped.
    void LoadKeyboardBinding(const KeyboardBindingTable& table);
    // Takes every override off the map and deletes every default binding's saved key.
    void ResetKeyboardBinding();
    // Enters the path in the live table and saves it under the GUID text.
    void SetKeyboardBinding(const engine::platform::Guid& id, const std::string& path);
    // The live table.
    const KeyboardBindingTable& GetKeyboardBinding() const { return _liveBindings(); }
    // The default table.
    const KeyboardBindingTable& GetDefaultKeyboardBinding() const { return _defaultBindings; }
    // Ends a running rebinding the way Esc would (the controls tab calls it when it opens).
    void ClearRebindingOperation();
    // True while a rebinding runs, until the map, the row and the button are restored.
    bool IsRebindingInProgress() const { return _isRebindingInProgress; }

    // True for one of the forbidden paths (exact comparison).
    static bool IsBindingForbidden(std::string_view path);
    // True when another binding of the action's map, of any device, already has the path (its
    // override if any, else its own), ignoring case; the binding being changed does not count.
    static bool IsBindingDuplicate(const engine::input::Action& action, std::string_view newPath,
                                   int currentBindingIndex);

private:
    struct Operation;

    // Decides on the key pressed: refuses it (cancel) or accepts it.
    void OnPotentialMatch(const std::shared_ptr<Operation>& operation);
    // Saves and shows the new key.
    void OnComplete(const std::shared_ptr<Operation>& operation);
    // Shows the key that stays.
    void OnCancel(const std::shared_ptr<Operation>& operation);
    // Puts the map, the row and the flag back as they were before the operation.
    void Restore(const std::shared_ptr<Operation>& operation);
    // The input service's map "Player"; throws without one.
    static engine::input::ActionMap& PlayerMap();

    std::function<KeyboardBindingTable&()> _liveBindings;
    const KeyboardBindingTable& _defaultBindings;
    std::shared_ptr<Operation> _currentRebindingOperation;
    bool _isRebindingInProgress = false;
};

} // namespace Managers
