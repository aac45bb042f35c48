#include "game/ui/settings/AudioTabController.h"

#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/PageElements.h"

#include <stdexcept>
#include <utility>

namespace UI::Global::Controllers::SettingsControllers {

using engine::ui::Label;
using engine::ui::SliderInt;
using engine::ui::Toggle;
using engine::ui::ValueChange;
using Managers::AudioChannelType;

void AudioTabController::SetLinks() {
    _masterVolumeLabel = RequireElement<Label>(*Root, "masterVolumeLabel");
    _musicVolumeLabel = RequireElement<Label>(*Root, "musicVolumeLabel");
    _effectVolumeLabel = RequireElement<Label>(*Root, "effectVolumeLabel");
    _musicToggleLabel = RequireElement<Label>(*Root, "musicToggleLabel");
    _masterVolumeSlider = RequireElement<SliderInt>(*Root, "masterVolumeSlider");
    _musicVolumeSlider = RequireElement<SliderInt>(*Root, "musicVolumeSlider");
    _effectVolumeSlider = RequireElement<SliderInt>(*Root, "effectVolumeSlider");
    _musicToggle = RequireElement<Toggle>(*Root, "musicToggle");
    for (const auto& slider : {_masterVolumeSlider, _musicVolumeSlider, _effectVolumeSlider})
        slider->SetRange(0, 100);
}

void AudioTabController::GetValues() {
    auto& settings = Require(SettingsManager, "SettingsManager");
    _masterVolumeSlider->SetValueWithoutNotify(settings.GetVolume(AudioChannelType::Master));
    _musicVolumeSlider->SetValueWithoutNotify(settings.GetVolume(AudioChannelType::Music));
    _effectVolumeSlider->SetValueWithoutNotify(settings.GetVolume(AudioChannelType::Effect));
    _musicToggle->SetValueWithoutNotify(settings.IsMusicDisabled());
}

void AudioTabController::AddActions() {
    BaseTabController::AddActions();
    _handlers.OnValue(_masterVolumeSlider, [this](const ValueChange<int>& change) {
        Require(SettingsManager, "SettingsManager").SetMasterVolume(change.value);
    });
    _handlers.OnValue(_musicVolumeSlider, [this](const ValueChange<int>& change) {
        Require(SettingsManager, "SettingsManager").SetMusicVolume(change.value);
    });
    _handlers.OnValue(_effectVolumeSlider, [this](const ValueChange<int>& change) {
        Require(SettingsManager, "SettingsManager").SetEffectsVolume(change.value);
    });
    // On means the music is off, as the label says.
    _handlers.OnValue(_musicToggle, [this](const ValueChange<bool>& change) {
        Require(SettingsManager, "SettingsManager").SetMusicToggle(change.value);
    });
}

void AudioTabController::RemoveActions() {
    BaseTabController::RemoveActions();
    _handlers.Clear();
}

void AudioTabController::OnLocalizationUpdate() {
    if (!LocalizationManager) return;
    const std::pair<Label*, const char*> texts[] = {
        {_masterVolumeLabel.get(), "master_volume_label"},
        {_musicVolumeLabel.get(), "music_volume_label"},
        {_effectVolumeLabel.get(), "effect_volume_label"},
        {_musicToggleLabel.get(), "music_toggle_label"},
    };
    for (const auto& [label, key] : texts)
        if (label) label->SetText(LocalizationManager->GetLocalizedValue(key));
}

} // namespace UI::Global::Controllers::SettingsControllers
