#include "game/ui/settings/ControlsTabController.h"

#include "engine/core/Log.h"
#include "engine/input/ActionAsset.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerActionRelay.h"
#include "engine/text/Utf8.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/PageElements.h"

#include <exception>
#include <regex>
#include <stdexcept>

namespace UI::Global::Controllers::SettingsControllers {

using engine::input::Action;
using engine::input::ActionMap;
using engine::input::Binding;
using engine::input::BindingText;
using engine::input::DeviceChangeKind;
using engine::input::DeviceKind;
using engine::input::InputSystem;
using engine::ui::Button;
using engine::ui::Label;
using engine::ui::ScrollView;

namespace {

constexpr std::string_view KeyboardPrefix = "<Keyboard>";

ActionMap& PlayerMap() {
    auto* input = engine::toolkit::Managers::Find<Managers::InputManager>();
    if (!input) throw std::runtime_error("InputManager is null");
    const auto* relay = input->PlayerInput();
    ActionMap* map =
        relay && relay->Asset() ? relay->Asset()->FindMap(Managers::InputManager::PlayerMapName) : nullptr;
    if (!map) throw std::runtime_error("The input actions have no map 'Player'.");
    return *map;
}

bool HasKeyboardBindings(const Action& action) {
    for (const auto& binding : action.Bindings())
        if (binding.path.starts_with(KeyboardPrefix)) return true;
    return false;
}

// Switches the map back on when the list building ends, however it ends: a map left off would
// leave Esc dead and the game paused.
class MapEnabler {
public:
    explicit MapEnabler(ActionMap& map) : _map(map) {}
    ~MapEnabler() { _map.Enable(); }
    MapEnabler(const MapEnabler&) = delete;
    MapEnabler& operator=(const MapEnabler&) = delete;

private:
    ActionMap& _map;
};

// A text that is there: neither empty nor the look-up's stand-in for a missing key.
bool IsUsable(const std::string& text) {
    return !text.empty() && text != Managers::LocalizationManager::DefaultValue;
}

} // namespace

void ControlsTabController::Init() {
    try {
        if (SettingsManager) SettingsManager->ClearRebindingOperation();
    } catch (const std::exception&) {
        // Nothing was running that could be put back.
    }
}

void ControlsTabController::SetLinks() {
    _scrollViewActionList = RequireElement<ScrollView>(*Root, "scrollViewActionList");
    _keyAssignmentLabel = RequireElement<Label>(*Root, "keyAssignmentLabel");
    _resetButton = RequireElement<Button>(*Root, "resetButton");
    LoadInputActions();
}

void ControlsTabController::LoadInputActions() {
    _scrollViewActionList->Clear();
    ActionMap& map = PlayerMap();
    const MapEnabler enabler(map);
    map.Disable();
    for (const auto& action : map.Actions()) {
        if (!HasKeyboardBindings(*action)) continue;
        // Esc pauses the game; it is not the player's to move.
        if (engine::text::ToLower(action->Name()).find("pause") != std::string::npos) continue;
        const auto& bindings = action->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (bindings[i].path.starts_with(KeyboardPrefix)) AddRow(*action, static_cast<int>(i));
    }
}

void ControlsTabController::AddRow(Action& action, int bindingIndex) {
    const Binding& binding = action.BindingAt(bindingIndex);
    auto row = engine::ui::Element::Create();
    row->AddClass("input-action-item");
    auto name = Label::Create();
    name->AddClass("input-action-name");
    name->SetText(GetLocalizedActionName(action.Name(), binding));
    auto button = Button::Create();
    button->AddClass("input-action-binding");
    button->SetText(action.DisplayText(bindingIndex, BindingText::WithoutInteractions));
    // The handler holds neither the tab (rows outlive it in the hidden pane) nor its own row
    // strongly, so a dropped tab or list leaves nothing behind.
    std::weak_ptr<Button> weakButton = button;
    std::weak_ptr<engine::ui::Element> weakRoot = Root;
    button->Clicked().Add([weakButton, weakRoot, actionName = action.Name(), id = binding.id] {
        auto clicked = weakButton.lock();
        auto root = weakRoot.lock();
        auto* settings = engine::toolkit::Managers::Find<Managers::SettingsManager>();
        if (!clicked || !root || !settings) return;
        Action* target = PlayerMap().FindAction(actionName);
        if (!target) return;
        for (const auto& candidate : target->Bindings())
            if (candidate.id == id) {
                settings->UpdateBindingAction(root, clicked, *target, candidate);
                return;
            }
    });
    row->Add(name);
    row->Add(button);
    _scrollViewActionList->Add(row);
}

void ControlsTabController::AddActions() {
    BaseTabController::AddActions();
    _handlers.OnClick(_resetButton, [this] { ResetButtonCallback(); });
    const auto token = InputSystem::OnDeviceChange.Add(
        [this](DeviceKind device, DeviceChangeKind change) { OnDeviceChange(device, change); });
    _handlers.Add([token] { InputSystem::OnDeviceChange.Remove(token); });
}

void ControlsTabController::RemoveActions() {
    BaseTabController::RemoveActions();
    _handlers.Clear();
    // Otherwise the map would stay off and the next key press would rebind behind a closed tab.
    if (SettingsManager) SettingsManager->ClearRebindingOperation();
}

void ControlsTabController::OnLocalizationUpdate() {
    if (!LocalizationManager) return;
    if (_resetButton) _resetButton->SetText(LocalizationManager->GetLocalizedValue("reset_label"));
    if (_keyAssignmentLabel)
        _keyAssignmentLabel->SetText(LocalizationManager->GetLocalizedValue("key_assignment_label"));
}

void ControlsTabController::ResetButtonCallback() {
    try {
        if (!SettingsManager) throw std::runtime_error("SettingsManager is null");
        SettingsManager->ResetKeyboardBinding();
        LoadInputActions();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what());
    }
}

void ControlsTabController::OnDeviceChange(DeviceKind, DeviceChangeKind change) {
    if (change != DeviceChangeKind::Reconfigured) return;
    engine::Log::Error("OnDeviceChange");
    LoadInputActions();
}

std::string ControlsTabController::GetLocalizedActionName(const std::string& actionName,
                                                          const Binding& binding) const {
    if (LocalizationManager) {
        const std::string own = LocalizationManager->GetLocalizedValue("action_" + actionName + "_" +
                                                                       GetButtonNameFromPath(binding.path));
        if (IsUsable(own)) return own;
    }
    if (!LocalizationManager) return actionName;
    const std::string shared = LocalizationManager->GetLocalizedValue("action_" + actionName);
    return IsUsable(shared) ? shared : actionName;
}

std::string ControlsTabController::GetButtonNameFromPath(std::string_view path) {
    static const std::regex lastElement(R"([\/<]([^\/>]+)>?$)");
    std::match_results<std::string_view::const_iterator> match;
    if (std::regex_search(path.begin(), path.end(), match, lastElement)) return match[1].str();
    return std::string(path);
}

} // namespace UI::Global::Controllers::SettingsControllers
