#pragma once
// The controls settings tab on its pane "controlsContent": one row per keyboard binding of the
// action map "Player", each with a button that rebinds it, and a reset to the default keys. Made
// by the settings page on each selection of the tab and closed at the next (see
// BaseTabController); a rebinding still running when the tab closes is cancelled. Main thread
// only; device changes arrive on it.
#include "engine/core/Event.h"
#include "engine/input/Action.h"
#include "engine/input/Controls.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/pages/BaseTabController.h"
#include "game/ui/settings/ControlHandlers.h"

#include <memory>
#include <string>
#include <string_view>

namespace UI::Global::Controllers::SettingsControllers {

class ControlsTabController : public BaseTabController {
public:
    using BaseTabController::BaseTabController;

    // Ends a rebinding left running; a failure there is of no interest.
    void Init() override;
    // Finds the list, the caption and the reset button, then builds the list.
    void SetLinks() override;
    // The texts of the caption and the reset button.
    void SetNames() override { OnLocalizationUpdate(); }
    // Nothing: the list shows the bindings already.
    void GetValues() override {}
    // The text follower, the reset button and the device-change notification.
    void AddActions() override;
    // Undoes AddActions and cancels a rebinding still running.
    void RemoveActions() override;
    // Re-reads the caption and the reset button, when there are texts.
    void OnLocalizationUpdate() override;

    // Empties the list and fills it with one row per keyboard binding of the map "Player"; the map
    // is off while the list is built and on again afterwards, whatever happens in between.
    void LoadInputActions();
    // The default keys again, then the list again; a failure is logged and leaves the list.
    void ResetButtonCallback();
    // A device whose configuration changed may name its keys differently: the list is rebuilt.
    void OnDeviceChange(engine::input::DeviceKind device, engine::input::DeviceChangeKind change);

    // The row text of a binding: its own text, the action's, or the action's name.
    std::string GetLocalizedActionName(const std::string& actionName,
                                       const engine::input::Binding& binding) const;
    // The last element of a control path without its angle brackets ("<Keyboard>/leftArrow" gives
    // "leftArrow"); the whole path when it has none.
    static std::string GetButtonNameFromPath(std::string_view path);

private:
    // Adds one binding's row to the list.
    void AddRow(engine::input::Action& action, int bindingIndex);

    std::shared_ptr<engine::ui::ScrollView> _scrollViewActionList;
    std::shared_ptr<engine::ui::Label> _keyAssignmentLabel;
    std::shared_ptr<engine::ui::Button> _resetButton;
    ControlHandlers _handlers;
};

} // namespace UI::Global::Controllers::SettingsControllers
