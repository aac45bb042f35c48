#pragma once
// The audio settings tab on its pane "audioContent": the master, music and effect volumes and the
// music switch. Made by the settings page on each selection of the tab and closed at the next (see
// BaseTabController); every change goes straight to the settings, which apply and store it. Main
// thread only.
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/pages/BaseTabController.h"
#include "game/ui/settings/ControlHandlers.h"

#include <memory>

namespace UI::Global::Controllers::SettingsControllers {

class AudioTabController : public BaseTabController {
public:
    using BaseTabController::BaseTabController;

    // Finds the controls and sets the sliders' ranges to 0..100.
    void SetLinks() override;
    // The texts of the labels.
    void SetNames() override { OnLocalizationUpdate(); }
    // Shows the stored volumes and the music switch without notifying.
    void GetValues() override;
    // The text follower, then the controls' handlers.
    void AddActions() override;
    // Undoes AddActions.
    void RemoveActions() override;
    // Re-reads the labels' texts.
    void OnLocalizationUpdate() override;

private:
    std::shared_ptr<engine::ui::Label> _masterVolumeLabel;
    std::shared_ptr<engine::ui::SliderInt> _masterVolumeSlider;
    std::shared_ptr<engine::ui::Label> _musicVolumeLabel;
    std::shared_ptr<engine::ui::SliderInt> _musicVolumeSlider;
    std::shared_ptr<engine::ui::Label> _effectVolumeLabel;
    std::shared_ptr<engine::ui::SliderInt> _effectVolumeSlider;
    std::shared_ptr<engine::ui::Label> _musicToggleLabel;
    std::shared_ptr<engine::ui::Toggle> _musicToggle;
    ControlHandlers _handlers;
};

} // namespace UI::Global::Controllers::SettingsControllers
