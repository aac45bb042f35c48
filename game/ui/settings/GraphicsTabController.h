#pragma once
// The graphics settings tab on its pane "graphicsContent": refresh rate, v-sync, post-processing,
// depth of field, anti-aliasing, screen percentage, frame rate, quality level and brightness. Made
// by the settings page on each selection of the tab and closed at the next (see
// BaseTabController); every change goes to the settings, which apply and store it. Each control is
// shown in its own failure boundary, so one that cannot be shown leaves the others working. It
// reads its texts when it opens only: the language is chosen on another tab. Main thread only.
#include "engine/render/ScreenBackend.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/pages/BaseTabController.h"
#include "game/ui/settings/ControlHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Global::Controllers::SettingsControllers {

class GraphicsTabController : public BaseTabController {
public:
    using BaseTabController::BaseTabController;

    // Finds the nine controls.
    void SetLinks() override;
    // The texts of the labels.
    void SetNames() override { OnLocalizationUpdate(); }
    // Shows the stored values without notifying (InitializeGraphicsSettings).
    void GetValues() override { InitializeGraphicsSettings(); }
    // One value handler per control (no text follower).
    void AddActions() override;
    // Undoes AddActions.
    void RemoveActions() override;
    // Sets every label's text.
    void OnLocalizationUpdate() override;

    // The refresh rate, then the visual settings, then the quality; a failure disables the controls
    // that depend on the stored settings and asks for a restart.
    void InitializeGraphicsSettings();

    // Makes the options the dropdown's choices and shows the one at the index clamped into them;
    // no options leave the dropdown as it was.
    static void SafeSetDropdown(engine::ui::Dropdown& dropdown, std::vector<std::string> options, int index);
    // True when index is a position of a list of count entries.
    static bool ValidateIndex(int index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    }
    // "100% (Native)", "90% ", ... "50% ", in index order.
    static std::vector<std::string> ScreenPercentageOptions();
    // The quality level names in the stored text language.
    std::vector<std::string> QualityOptions() const;

private:
    void InitializeRefreshRate();
    // The refresh rates the screen offers at the stored size, highest first; also cached.
    std::vector<std::string> RefreshRateOptions();
    void InitializeVisualSettings();
    void InitializeQuality();
    void OnRefreshRateChanged();

    std::shared_ptr<engine::ui::Dropdown> _refreshRateDropdown;
    std::shared_ptr<engine::ui::Toggle> _vsyncToggle;
    std::shared_ptr<engine::ui::Toggle> _postProcessingToggle;
    std::shared_ptr<engine::ui::Toggle> _depthOfFieldToggle;
    std::shared_ptr<engine::ui::Dropdown> _antiAliasingDropdown;
    std::shared_ptr<engine::ui::Dropdown> _screenPercentageDropdown;
    std::shared_ptr<engine::ui::Dropdown> _fpsDropdown;
    std::shared_ptr<engine::ui::Dropdown> _qualityDropdown;
    std::shared_ptr<engine::ui::Slider> _brightnessSlider;
    // The rates last offered, in the dropdown's order.
    std::vector<engine::render::RefreshRatio> _cachedRefreshRates;
    // Set while a chosen rate is being applied, so its own notifications do not apply it again.
    bool _isApplyingRefreshRate = false;
    ControlHandlers _handlers;
};

} // namespace UI::Global::Controllers::SettingsControllers
