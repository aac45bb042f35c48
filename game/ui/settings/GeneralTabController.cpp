#include "game/ui/settings/GeneralTabController.h"

#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/PageElements.h"

#include <stdexcept>
#include <string>

namespace UI::Global::Controllers::SettingsControllers {

using engine::ui::DisplayMode;
using engine::ui::Dropdown;
using engine::ui::Label;
using engine::ui::Slider;
using engine::ui::Toggle;
using engine::ui::ValueChange;

void GeneralTabController::SetLinks() {
    _languageTextLabel = RequireElement<Label>(*Root, "languageTextLabel");
    _languageVoiceLabel = RequireElement<Label>(*Root, "languageVoiceLabel");
    _shakingStrengthLabel = RequireElement<Label>(*Root, "shakingStrengthLabel");
    _cameraTrackingLabel = RequireElement<Label>(*Root, "cameraTrackingLabel");
    _subtitlesLabel = RequireElement<Label>(*Root, "subtitlesLabel");
    _languageTextDropdown = RequireElement<Dropdown>(*Root, "languageTextDropdown");
    _languageVoiceDropdown = RequireElement<Dropdown>(*Root, "languageVoiceDropdown");
    _shakingStrengthSlider = RequireElement<Slider>(*Root, "shakingStrengthSlider");
    _cameraTrackingToggle = RequireElement<Toggle>(*Root, "cameraTrackingToggle");
    _subtitlesToggle = RequireElement<Toggle>(*Root, "subtitlesToggle");
    _shakingStrengthSlider->SetRange(0.0f, 1.0f);
    // The game has no voices to choose between yet.
    _languageVoiceLabel->SetDisplay(DisplayMode::None);
    _languageVoiceDropdown->SetDisplay(DisplayMode::None);
}

void GeneralTabController::GetValues() {
    auto& texts = Require(LocalizationManager, "LocalizationManager");
    auto& settings = Require(SettingsManager, "SettingsManager");
    const auto languages = texts.GetLanguages();
    const std::string current = texts.GetLanguageByKey();
    for (const auto& dropdown : {_languageTextDropdown, _languageVoiceDropdown}) {
        dropdown->SetChoices(languages);
        dropdown->SetValueWithoutNotify(current);
    }
    _shakingStrengthSlider->SetValueWithoutNotify(settings.GetShakingStrength());
    _cameraTrackingToggle->SetValueWithoutNotify(settings.GetPlayerCameraTracking());
    _subtitlesToggle->SetValueWithoutNotify(settings.GetSubtitlesDisabled());
}

void GeneralTabController::AddActions() {
    BaseTabController::AddActions();
    _handlers.OnValue(_languageTextDropdown, [this](const ValueChange<std::string>& change) {
        Require(SettingsManager, "SettingsManager")
            .SetLocalization(Require(LocalizationManager, "LocalizationManager").GetLanguage(change.value));
    });
    _handlers.OnValue(_languageVoiceDropdown, [this](const ValueChange<std::string>& change) {
        Require(SettingsManager, "SettingsManager")
            .SetVoiceLocalization(
                Require(LocalizationManager, "LocalizationManager").GetLanguage(change.value));
    });
    _handlers.OnValue(_shakingStrengthSlider, [this](const ValueChange<float>& change) {
        Require(SettingsManager, "SettingsManager").SetShakingStrength(change.value);
    });
    _handlers.OnValue(_cameraTrackingToggle, [this](const ValueChange<bool>& change) {
        Require(SettingsManager, "SettingsManager").SetCameraTracking(change.value);
    });
    _handlers.OnValue(_subtitlesToggle, [this](const ValueChange<bool>& change) {
        Require(SettingsManager, "SettingsManager").SetSubtitlesDisabled(change.value);
    });
}

void GeneralTabController::RemoveActions() {
    BaseTabController::RemoveActions();
    _handlers.Clear();
}

void GeneralTabController::OnLocalizationUpdate() {
    if (!LocalizationManager) return;
    const std::pair<Label*, const char*> texts[] = {
        {_languageTextLabel.get(), "language_text_label"},
        {_languageVoiceLabel.get(), "language_voice_label"},
        {_shakingStrengthLabel.get(), "shaking_strength_label"},
        {_cameraTrackingLabel.get(), "camera_tracking_label"},
        {_subtitlesLabel.get(), "subtitles_label"},
    };
    for (const auto& [label, key] : texts)
        if (label) label->SetText(LocalizationManager->GetLocalizedValue(key));
}

} // namespace UI::Global::Controllers::SettingsControllers
