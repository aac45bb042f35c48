#pragma once
// The settings page of the overlay: four tab buttons over four panes and a back button. It
// keeps the one open tab object and replaces it on every tab click. A scene component; the
// overlay's "Settings" state calls Enable and Disable. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/pages/BaseTabController.h"

#include <array>
#include <memory>
#include <vector>

namespace UI {
class UIBaseController;
}

namespace UI::Global::Menus {

class SettingsMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Global.Menus.SettingsMenu")

public:
    // The tabs in button order.
    enum class Tab { General = 0, Audio = 1, Graphics = 2, Controls = 3 };

    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The overlay controller (editor-set).
    engine::Ref<UIBaseController> uiBaseController;

    // Shows the page on its General tab and wires the buttons and texts.
    void Enable();
    // Clones the page and finds its elements; takes the Controls tab away on mobile platforms.
    void Setup();
    // Closes the open tab, unwires and clears the page.
    void Disable();
    // Marks the tab's button "active" and opens a new tab object of its kind.
    void SelectTab(Tab tab);
    // Back to the pause page.
    void OnBackButtonOnclicked();
    // Sets the tab and back texts.
    void OnManagerOnLocalizationUpdate();

    // The tab object now open, or null.
    Controllers::SettingsControllers::BaseTabController* OpenTab() const { return _baseTabController.get(); }

private:
    void UpdateTabButtonStyle(Tab selected);

    std::unique_ptr<Controllers::SettingsControllers::BaseTabController> _baseTabController;
    std::array<std::shared_ptr<engine::ui::Button>, 4> _tabButtons;
    std::array<std::shared_ptr<engine::ui::Element>, 4> _tabContents;
    std::shared_ptr<engine::ui::Button> _backButton;
    std::vector<std::pair<std::shared_ptr<engine::ui::Button>, engine::ui::ControlHandlerId>> _clicks;
};

} // namespace UI::Global::Menus
