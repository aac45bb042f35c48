#pragma once
// The general settings tab on its pane "generalContent": the text (and hidden voice) language, the
// camera-shake strength, camera tracking and subtitles. Made by the settings page on each selection
// of the tab and closed at the next (see BaseTabController); every change goes straight to the
// settings, which apply and store it. Main thread only.
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/pages/BaseTabController.h"
#include "game/ui/settings/ControlHandlers.h"

#include <memory>

namespace UI::Global::Controllers::SettingsControllers {

class GeneralTabController : public BaseTabController {
public:
    using BaseTabController::BaseTabController;

    // Finds the controls, sets the slider's range and hides the voice language.
    void SetLinks() override;
    // The texts of the labels.
    void SetNames() override { OnLocalizationUpdate(); }
    // Shows the languages and the stored values without notifying.
    void GetValues() override;
    // The text follower, then the controls' handlers.
    void AddActions() override;
    // Undoes AddActions.
    void RemoveActions() override;
    // Re-reads the labels' texts.
    void OnLocalizationUpdate() override;

private:
    std::shared_ptr<engine::ui::Label> _languageTextLabel;
    std::shared_ptr<engine::ui::Dropdown> _languageTextDropdown;
    std::shared_ptr<engine::ui::Label> _languageVoiceLabel;
    std::shared_ptr<engine::ui::Dropdown> _languageVoiceDropdown;
    std::shared_ptr<engine::ui::Label> _shakingStrengthLabel;
    std::shared_ptr<engine::ui::Slider> _shakingStrengthSlider;
    std::shared_ptr<engine::ui::Label> _cameraTrackingLabel;
    std::shared_ptr<engine::ui::Toggle> _cameraTrackingToggle;
    std::shared_ptr<engine::ui::Label> _subtitlesLabel;
    std::shared_ptr<engine::ui::Toggle> _subtitlesToggle;
    ControlHandlers _handlers;
};

} // namespace UI::Global::Controllers::SettingsControllers
