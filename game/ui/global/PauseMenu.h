#pragma once
// The pause page of the overlay: resume, settings, and either credits (at home) or quit (in a
// run). A scene component on the object named "Pause"; the overlay's "Pause" state calls Enable
// and Disable. Main thread only; everything runs in those calls and in the page's click handlers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"

#include <memory>
#include <vector>

namespace UI {
class UIBaseController;
}

namespace UI::Global::Menus {

class PauseMenu : public engine::Component {
    ENGINE_TYPE_NAME("UI.Global.Menus.PauseMenu")

public:
    // The page layout (editor-set).
    engine::AssetRef<engine::ui::LayoutDocument> page;
    // The overlay controller (editor-set).
    engine::Ref<UIBaseController> uiBaseController;

    // Shows the page, wires its buttons and texts, and picks the run or the home layout.
    void Enable();
    // Unwires and clears the page.
    void Disable();
    // Sets the page's texts, upper-cased.
    void OnManagerOnLocalizationUpdate();

    void OnResumeClicked();
    void OnSettingsClicked();
    void OnCreditsClicked();
    // Locks the buttons, sends "ON_RESET", then resumes.
    void OnQuitClicked();

private:
    void ChooseLayout();

    std::shared_ptr<engine::ui::Element> _buttonsElement;
    std::shared_ptr<engine::ui::Label> _pauseLabel;
    std::shared_ptr<engine::ui::Button> _resumeButton;
    std::shared_ptr<engine::ui::Button> _settingsButton;
    std::shared_ptr<engine::ui::Button> _creditsButton;
    std::shared_ptr<engine::ui::Button> _quitButton;
    std::vector<std::pair<std::shared_ptr<engine::ui::Button>, engine::ui::ControlHandlerId>> _clicks;
};

} // namespace UI::Global::Menus
