/*
 * Lets the player give an action a new key, and keeps the input map, the live binding table and
 * the settings file in step. UpdateBindingAction starts a capture; each candidate key goes to
 * OnPotentialMatch, which accepts or cancels it, and the capture then ends in OnComplete or
 * OnCancel. Both finish in Restore, which gives back the map and the row. One operation at most is
 * current, so a new one first ends the old. Loading and resetting work on the whole map, with the
 * map disabled while overrides change.
 */
#include "game/foundation/services/KeyboardRebinding.h"

#include "engine/core/Log.h"
#include "engine/input/Controls.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/InputManager.h"

#include <algorithm>
#include <stdexcept>

namespace Managers {

using engine::Log;
using engine::input::Action;
using engine::input::ActionMap;
using engine::input::BindingCapture;
using engine::input::BindingText;

// One running rebinding and what it has to put back when it ends.
struct KeyboardRebinding::Operation {
    // Shared with the local variable in UpdateBindingAction; it stays null until that method has
    // got as far as creating the capture, so cleanup code tests it.
    std::shared_ptr<BindingCapture> capture;
    Action* action = nullptr;
    ActionMap* map = nullptr;
    // Read before the map is disabled; a map that was already off is left off at the end.
    bool mapWasEnabled = false;
    // Key of the binding in the live table and in the settings file, whereas the index below only
    // finds it within its action.
    engine::platform::Guid bindingId;
    int bindingIndex = -1;
    std::shared_ptr<engine::ui::Element> element;
    std::shared_ptr<engine::ui::Button> button;
};

namespace {

// Rebinding waits this long after a key for a better one (a modifier pressed with it).
constexpr double kBetterMatchWait = 0.01;

// The capture names a candidate "/Keyboard/a"; bindings and the settings file write "<Keyboard>/a".
std::string CandidateBindingPath(const engine::input::Control& control) {
    // "/Keyboard/space" becomes "<Keyboard>/space". A path without that segment is returned
    // unchanged.
    std::string path = control.Path();
    constexpr std::string_view shown = "/Keyboard/";
    if (const auto at = path.find(shown); at != std::string::npos)
        path.replace(at, shown.size(), "<Keyboard>/");
    return path;
}

// Throws rather than returning null, so callers can use the result directly and a failed save ends
// up in their error handling.
GameSaveManager& Saves() {
    auto* saves = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!saves) throw std::runtime_error("The GameSaveManager is missing.");
    return *saves;
}

} // namespace

KeyboardRebinding::KeyboardRebinding(std::function<KeyboardBindingTable&()> liveBindings,
                                     const KeyboardBindingTable& defaultBindings)
    : _liveBindings(std::move(liveBindings)), _defaultBindings(defaultBindings) {}

// The capture's handlers hold a raw pointer to this object, so a capture still running must not
// outlive it.
KeyboardRebinding::~KeyboardRebinding() {
    if (_currentRebindingOperation && _currentRebindingOperation->capture)
        _currentRebindingOperation->capture->Dispose();
}

// Both a missing manager and a missing map throw; LoadKeyboardBinding catches this,
// ResetKeyboardBinding lets it through.
ActionMap& KeyboardRebinding::PlayerMap() {
    auto* input = engine::toolkit::Managers::Get<InputManager>();
    if (!input) throw std::runtime_error("The InputManager is missing.");
    const auto* relay = input->PlayerInput();
    ActionMap* map = relay && relay->Asset() ? relay->Asset()->FindMap(InputManager::PlayerMapName) : nullptr;
    if (!map) throw std::runtime_error("The input actions have no map 'Player'.");
    return *map;
}

void KeyboardRebinding::UpdateBindingAction(std::shared_ptr<engine::ui::Element> element,
                                            std::shared_ptr<engine::ui::Button> button, Action& action,
                                            const engine::input::Binding& binding) {
    // A rebinding still running is ended first: its restore puts the map back on, so only after it
    // does the map's state say what this rebinding has to restore, and the flag stays set for it.
    ClearRebindingOperation();

    auto operation = std::make_shared<Operation>();
    operation->action = &action;
    operation->map = &action.Map();
    operation->mapWasEnabled = action.Map().Enabled();
    operation->bindingId = binding.id;
    operation->element = std::move(element);
    operation->button = std::move(button);
    _isRebindingInProgress = true;
    // Made current before the first step that can throw, so the catch block below can tell whether
    // this operation still has to be cleared.
    _currentRebindingOperation = operation;
    try {
        if (!operation->element || !operation->button)
            throw std::invalid_argument("No row or button to rebind.");
        // The row stays disabled during the capture; Restore, or the catch block on failure,
        // enables it again.
        operation->element->SetEnabled(false);
        auto* localization = engine::toolkit::Managers::Get<LocalizationManager>();
        if (!localization) throw std::runtime_error("The LocalizationManager is missing.");
        const std::string prompt = localization->GetLocalizedValue(PromptKey);
        // Looked up by groups and path, because the capture and the display text address a binding
        // by its position in the action.
        operation->bindingIndex = action.FindBindingIndex(binding.groups, binding.path);
        if (operation->mapWasEnabled) {
            operation->map->Disable();
            Log::Info("Disabled action map: " + operation->map->Name());
        }
        operation->button->SetText(prompt);

        auto capture = BindingCapture::For(action);
        operation->capture = capture;
        // The operation owns the capture and the capture holds the handlers, so a shared pointer
        // inside them would form a cycle that is never freed.
        std::weak_ptr<Operation> weak = operation;
        capture->SetTargetBinding(operation->bindingIndex)
            .WaitForBetterMatch(kBetterMatchWait)
            .ExcludeControls("<Mouse>")
            .ExcludeControls("<Gamepad>")
            .ExcludeControls("<Touchscreen>")
            .SetCancelPath(std::string(CancelPath))
            .SetCandidateHandler([this, weak](BindingCapture&) {
                if (auto running = weak.lock()) OnPotentialMatch(running);
            })
            .SetCompletedHandler([this, weak](BindingCapture&) {
                if (auto running = weak.lock()) OnComplete(running);
            })
            .SetCancelledHandler([this, weak](BindingCapture&) {
                if (auto running = weak.lock()) OnCancel(running);
            });
        // Started last, when target, exclusions and handlers are all set, so no key can arrive
        // before there is a handler for it.
        capture->Start();
        Log::Info("Rebinding operation started.");
    } catch (const std::exception& error) {
        Log::Error(std::string("Error in UpdateBindingAction: ") + error.what());
        if (operation->capture) operation->capture->Dispose();
        // Nothing here was ended by an Esc, so no Esc is swallowed.
        if (operation->mapWasEnabled) {
            operation->map->Enable();
            Log::Info("Re-enabled action map after error: " + operation->map->Name());
        }
        if (operation->element) operation->element->SetEnabled(true);
        // Cleared only if it is still the current one, so that another operation's state is left
        // alone.
        if (_currentRebindingOperation == operation) {
            _currentRebindingOperation.reset();
            _isRebindingInProgress = false;
        }
    }
}

// Every candidate ends the capture one way or the other: a refused key is treated like a cancel,
// and the player has to start again to try another.
void KeyboardRebinding::OnPotentialMatch(const std::shared_ptr<Operation>& operation) {
    BindingCapture& capture = *operation->capture;
    // Only the first candidate is judged, so the list must not be empty when the capture calls
    // this.
    const std::string path = CandidateBindingPath(capture.CandidateControls().front());
    if (IsBindingForbidden(path)) {
        Log::Warning("Эта клавиша запрещена!");
        capture.Cancel();
    } else if (IsBindingDuplicate(*operation->action, path, operation->bindingIndex)) {
        Log::Warning("Эта клавиша уже используется!");
        capture.Cancel();
    } else {
        capture.Accept();
    }
}

// Saving and relabelling may fail, but disposal and Restore stand outside the try block, so the
// map and the row come back even then.
void KeyboardRebinding::OnComplete(const std::shared_ptr<Operation>& operation) {
    try {
        const Action& action = *operation->action;
        // Read back from the binding, so the path saved is the one now in force on the action.
        const std::string path = action.BindingAt(operation->bindingIndex).ActivePath();
        SetKeyboardBinding(operation->bindingId, path);
        operation->button->SetText(
            action.DisplayText(operation->bindingIndex, BindingText::WithoutInteractions));
        Log::Info("Rebinding completed: " + path);
    } catch (const std::exception& error) {
        Log::Error(std::string("Error in OnComplete: ") + error.what());
    }
    operation->capture->Dispose();
    Restore(operation);
}

void KeyboardRebinding::OnCancel(const std::shared_ptr<Operation>& operation) {
    Log::Info("Rebinding operation was canceled.");
    try {
        // The prompt is replaced with the text of the binding as it stands, which a cancel has
        // left unchanged.
        operation->button->SetText(
            operation->action->DisplayText(operation->bindingIndex, BindingText::WithoutInteractions));
    } catch (const std::exception& error) {
        Log::Error(std::string("Error in OnCancel: ") + error.what());
    }
    operation->capture->Dispose();
    Restore(operation);
}

void KeyboardRebinding::Restore(const std::shared_ptr<Operation>& operation) {
    // The capture keeps the Esc that cancels it from every action, so that Esc never reaches
    // "PauseButton" and there is nothing to swallow: arming the input service here would eat the
    // player's next, real Esc instead.
    if (operation->mapWasEnabled) {
        operation->map->Enable();
        Log::Info("Re-enabled action map: " + operation->map->Name());
    }
    operation->element->SetEnabled(true);
    // When ClearRebindingOperation cancels a capture, this reset is how it learns that the cancel
    // handler has already done the clean-up.
    if (_currentRebindingOperation == operation) {
        _currentRebindingOperation.reset();
        _isRebindingInProgress = false;
    }
}

void KeyboardRebinding::ClearRebindingOperation() {
    // This copy keeps the operation alive, since the cancel handler drops the member's reference
    // during Cancel.
    const std::shared_ptr<Operation> running = _currentRebindingOperation;
    if (running && running->capture && running->capture->Running()) running->capture->Cancel();
    // A capture that never started (or is gone with its map) has no cancel to run.
    if (_currentRebindingOperation == running && running) {
        if (running->capture) running->capture->Dispose();
        Restore(running);
    }
}

// Applies stored paths as overrides by binding id. Bindings that the table does not mention are
// left as they are, and ids in the table that match no binding are ignored. Without the input
// manager or its map the call logs and changes nothing.
void KeyboardRebinding::LoadKeyboardBinding(const KeyboardBindingTable& table) {
    ActionMap* map = nullptr;
    try {
        map = &PlayerMap();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return;
    }
    map->Disable();
    for (const auto& action : map->Actions()) {
        const auto& bindings = action->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const auto stored = table.find(bindings[i].id);
            if (stored == table.end()) continue;
            // A settings file edited by hand may name no key at all: that binding keeps its own
            // key, the others still get theirs, and the map comes back on in any case.
            try {
                // Checked before the override is set, so a path that names no control never
                // replaces a working key.
                if (!engine::input::ControlOfPath(stored->second))
                    throw std::invalid_argument("The stored binding " + stored->first.ToString() +
                                                " names no known control: '" + stored->second + "'");
                action->SetOverride(static_cast<int>(i), stored->second);
            } catch (const std::exception& error) {
                Log::Error(error.what());
            }
        }
    }
    map->Enable();
}

// Brings the map, the settings file and the live table back to the defaults. The map needs no
// default paths written into it: without overrides its actions use their own bindings.
void KeyboardRebinding::ResetKeyboardBinding() {
    KeyboardBindingTable& live = _liveBindings();
    live.clear();
    ActionMap& map = PlayerMap();
    map.Disable();
    map.RemoveAllOverrides();
    map.Enable();
    GameSaveManager& saves = Saves();
    // Stored entries are deleted one by one, because each binding has its own key in the file,
    // named by its id.
    for (const auto& [id, path] : _defaultBindings)
        saves.DeleteData(SaveFileType::System, id.ToString());
    live = _defaultBindings;
}

// Adds the entry or replaces an earlier one. Only this binding's key is written, not the whole
// table.
void KeyboardRebinding::SetKeyboardBinding(const engine::platform::Guid& id, const std::string& path) {
    _liveBindings()[id] = path;
    Saves().SaveData(SaveFileType::System, id.ToString(), path);
}

// Compares exact text, so the path has to be in the "<Keyboard>/a" form that CandidateBindingPath
// produces.
bool KeyboardRebinding::IsBindingForbidden(std::string_view path) {
    return std::find(ForbiddenPaths.begin(), ForbiddenPaths.end(), path) != ForbiddenPaths.end();
}

// Searches every action of the map, including the other bindings of the same action. With keys a
// and d bound, moving the first binding to d is refused.
bool KeyboardRebinding::IsBindingDuplicate(const Action& action, std::string_view newPath,
                                           int currentBindingIndex) {
    for (const auto& other : action.Map().Actions()) {
        const auto& bindings = other->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            // The binding being changed is left out, so pressing its present key again is accepted
            // rather than reported as taken.
            if (other.get() == &action && static_cast<int>(i) == currentBindingIndex) continue;
            const std::string& path = bindings[i].ActivePath();
            // An empty active path means no key is assigned, so it cannot clash with anything.
            if (!path.empty() && engine::input::EqualsIgnoreAsciiCase(path, newPath)) {
                Log::Info("Duplicate binding found: " + std::string(newPath));
                return true;
            }
        }
    }
    return false;
}

} // namespace Managers
