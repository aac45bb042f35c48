#include "game/ui/settings/GraphicsTabController.h"

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/ui/pages/PageElements.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace UI::Global::Controllers::SettingsControllers {

using engine::Log;
using engine::render::RefreshRatio;
using engine::render::ScreenMode;
using engine::ui::Dropdown;
using engine::ui::Label;
using engine::ui::Slider;
using engine::ui::Toggle;
using engine::ui::ValueChange;

namespace {

// Runs one control's initialisation; a failure is logged as a warning and disables that control only.
void Guarded(engine::ui::Element& control, const std::string& prefix, const std::function<void()>& show) {
    try {
        show();
    } catch (const std::exception& error) {
        Log::Warning(prefix + error.what());
        control.SetEnabled(false);
    }
}

} // namespace

void GraphicsTabController::SetLinks() {
    _refreshRateDropdown = RequireElement<Dropdown>(*Root, "refreshRateDropdownField");
    _vsyncToggle = RequireElement<Toggle>(*Root, "vsyncToggle");
    _postProcessingToggle = RequireElement<Toggle>(*Root, "postProcessingToggle");
    _depthOfFieldToggle = RequireElement<Toggle>(*Root, "depthOfFieldToggle");
    _antiAliasingDropdown = RequireElement<Dropdown>(*Root, "antiAliasingDropdown");
    _screenPercentageDropdown = RequireElement<Dropdown>(*Root, "screenPercentageDropdownField");
    _fpsDropdown = RequireElement<Dropdown>(*Root, "fpsDropdownField");
    _qualityDropdown = RequireElement<Dropdown>(*Root, "graphicsQualityDropdownField");
    _brightnessSlider = RequireElement<Slider>(*Root, "brightnessSlider");
}

void GraphicsTabController::OnLocalizationUpdate() {
    if (!LocalizationManager) return;
    constexpr std::pair<const char*, const char*> texts[] = {
        {"refreshRateLabel", "refresh_rate_label"},
        {"vsyncLabel", "vsync_label"},
        {"antiAliasingLabel", "anti_aliasing_label"},
        {"screenPercentageLabel", "screen_percentage_label"},
        {"fpsLabel", "fps_label"},
        {"graphicsQualityLabel", "graphics_quality_label"},
        {"brightnessLabel", "brightness_label"},
        {"postProcessingLabel", "post_processing_label"},
        {"depthOfFieldLabel", "depth_of_field_label"},
    };
    for (const auto& [name, key] : texts)
        RequireElement<Label>(*Root, name)->SetText(LocalizationManager->GetLocalizedValue(key));
}

void GraphicsTabController::SafeSetDropdown(Dropdown& dropdown, std::vector<std::string> options, int index) {
    if (options.empty()) return;
    const int last = static_cast<int>(options.size()) - 1;
    dropdown.SetChoices(std::move(options));
    dropdown.SetIndexWithoutNotify(std::clamp(index, 0, last));
}

void GraphicsTabController::InitializeGraphicsSettings() {
    try {
        InitializeRefreshRate();
        InitializeVisualSettings();
        InitializeQuality();
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to initialize graphics settings: ") + error.what());
        // Post-processing and depth of field do not depend on the stored screen, so they stay usable.
        const std::array<engine::ui::Element*, 7> dependent{
            _refreshRateDropdown.get(),      _vsyncToggle.get(), _antiAliasingDropdown.get(),
            _screenPercentageDropdown.get(), _fpsDropdown.get(), _qualityDropdown.get(),
            _brightnessSlider.get()};
        for (engine::ui::Element* control : dependent)
            if (control) control->SetEnabled(false);
        Log::Error("Failed to initialize graphics settings. Please restart the application.");
    }
}

void GraphicsTabController::InitializeRefreshRate() {
    try {
        auto& settings = Require(SettingsManager, "SettingsManager");
        _refreshRateDropdown->SetEnabled(settings.GetScreenMode() == ScreenMode::ExclusiveFullScreen);
        const auto& stored = settings.GetResolution();
        if (stored.width <= 0 || stored.height <= 0) throw std::runtime_error("Invalid resolution values");
        auto options = RefreshRateOptions();
        const float wanted = static_cast<float>(settings.GetRefreshRate().Value());
        int index = -1;
        for (std::size_t i = 0; i < _cachedRefreshRates.size() && index < 0; ++i)
            if (engine::math::ApproximatelyEqual(static_cast<float>(_cachedRefreshRates[i].Value()), wanted))
                index = static_cast<int>(i);
        SafeSetDropdown(*_refreshRateDropdown, std::move(options), index);
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to initialize refresh rate settings: ") + error.what());
        _refreshRateDropdown->SetEnabled(false);
        throw;
    }
}

std::vector<std::string> GraphicsTabController::RefreshRateOptions() {
    _cachedRefreshRates.clear();
    try {
        const auto& stored = Require(SettingsManager, "SettingsManager").GetResolution();
        const auto resolutions = engine::render::Screen::Current().SupportedResolutions();
        if (resolutions.empty()) {
            Log::Warning("The screen reports no supported resolutions.");
            return {};
        }
        for (const auto& resolution : resolutions) {
            if (resolution.width != stored.width || resolution.height != stored.height) continue;
            if (std::find(_cachedRefreshRates.begin(), _cachedRefreshRates.end(), resolution.refreshRate) ==
                _cachedRefreshRates.end())
                _cachedRefreshRates.push_back(resolution.refreshRate);
        }
        std::stable_sort(_cachedRefreshRates.begin(), _cachedRefreshRates.end(),
                         [](const RefreshRatio& a, const RefreshRatio& b) { return a.Value() > b.Value(); });
        std::vector<std::string> options;
        for (const auto& rate : _cachedRefreshRates)
            options.push_back(engine::text::Format("{0:0.##} Hz", rate.Value()));
        return options;
    } catch (const std::exception& error) {
        Log::Error(std::string("Error getting refresh rates: ") + error.what());
        _cachedRefreshRates.clear();
        return {};
    }
}

void GraphicsTabController::InitializeVisualSettings() {
    try {
        auto& settings = Require(SettingsManager, "SettingsManager");
        Guarded(*_vsyncToggle, "Failed to initialize V-Sync: ", [&] {
            _vsyncToggle->SetValueWithoutNotify(settings.GetVsync());
        });
        Guarded(*_postProcessingToggle, "Failed to initialize Post Processing: ", [&] {
            _postProcessingToggle->SetValueWithoutNotify(settings.GetPostProcessing());
        });
        Guarded(*_depthOfFieldToggle, "",
                [&] { _depthOfFieldToggle->SetValueWithoutNotify(settings.GetDepthOfField()); });
        // The choices are the layout's; the stored index is shown, or the nearest choice to it.
        Guarded(*_antiAliasingDropdown, "", [&] {
            const int count = static_cast<int>(_antiAliasingDropdown->Choices().size());
            if (count > 0)
                _antiAliasingDropdown->SetIndexWithoutNotify(
                    std::clamp(settings.GetAntiAliasing(), 0, count - 1));
        });
        Guarded(*_screenPercentageDropdown, "", [&] {
            SafeSetDropdown(*_screenPercentageDropdown, ScreenPercentageOptions(),
                            settings.GetScreenPercentage());
        });
        Guarded(*_fpsDropdown, "", [&] {
            SafeSetDropdown(*_fpsDropdown, {"30", "60", "120", "240"}, settings.GetFrameRate());
        });
        Guarded(*_brightnessSlider, "Failed to initialize Brightness: ", [&] {
            _brightnessSlider->SetValueWithoutNotify(settings.GetBrightness());
        });
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to initialize visual settings: ") + error.what());
        throw;
    }
}

std::vector<std::string> GraphicsTabController::ScreenPercentageOptions() {
    std::vector<std::string> options;
    for (const int percent : {100, 90, 80, 70, 60, 50})
        options.push_back(engine::text::Format("{0}% {1}", percent, percent == 100 ? "(Native)" : ""));
    return options;
}

std::vector<std::string> GraphicsTabController::QualityOptions() const {
    const std::string language = SettingsManager && !SettingsManager->GetLocalization().empty()
                                     ? SettingsManager->GetLocalization()
                                     : std::string("en");
    if (language == "ru") return {"Низкое", "Среднее", "Высокое", "Ультра"};
    return {"Low", "Medium", "High", "Ultra"};
}

void GraphicsTabController::InitializeQuality() {
    try {
        SafeSetDropdown(*_qualityDropdown, QualityOptions(),
                        Require(SettingsManager, "SettingsManager").GetGraphicsQuality());
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to initialize quality settings: ") + error.what());
        _qualityDropdown->SetEnabled(false);
        throw;
    }
}

void GraphicsTabController::OnRefreshRateChanged() {
    auto& settings = Require(SettingsManager, "SettingsManager");
    if (settings.GetScreenMode() != ScreenMode::ExclusiveFullScreen || _isApplyingRefreshRate) return;
    _isApplyingRefreshRate = true;
    // Cleared on the way out, also when applying fails.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_isApplyingRefreshRate};
    const int index = _refreshRateDropdown->Index();
    if (!ValidateIndex(index, _cachedRefreshRates.size())) return;
    settings.SetRefreshRate(_cachedRefreshRates[static_cast<std::size_t>(index)]);
    settings.ApplyResolution();
}

void GraphicsTabController::AddActions() {
    using Text = const ValueChange<std::string>&;
    using Flag = const ValueChange<bool>&;
    _handlers.OnValue(_refreshRateDropdown, [this](Text) { OnRefreshRateChanged(); });
    _handlers.OnValue(_vsyncToggle, [this](Flag change) {
        Require(SettingsManager, "SettingsManager").SetVsync(change.value);
    });
    _handlers.OnValue(_postProcessingToggle, [this](Flag change) {
        Require(SettingsManager, "SettingsManager").SetPostProcessing(change.value);
    });
    _handlers.OnValue(_depthOfFieldToggle, [this](Flag change) {
        Require(SettingsManager, "SettingsManager").SetDepthOfField(change.value);
    });
    _handlers.OnValue(_antiAliasingDropdown, [this](Text) {
        const int index = _antiAliasingDropdown->Index();
        if (ValidateIndex(index, _antiAliasingDropdown->Choices().size()))
            Require(SettingsManager, "SettingsManager").SetAntiAliasing(index);
    });
    _handlers.OnValue(_screenPercentageDropdown, [this](Text) {
        const int index = _screenPercentageDropdown->Index();
        if (ValidateIndex(index, _screenPercentageDropdown->Choices().size()))
            Require(SettingsManager, "SettingsManager").SetScreenPercentage(index);
    });
    _handlers.OnValue(_fpsDropdown, [this](Text) {
        Require(SettingsManager, "SettingsManager").SetFrameRate(_fpsDropdown->Index());
    });
    _handlers.OnValue(_qualityDropdown, [this](Text) {
        Require(SettingsManager, "SettingsManager").SetQualityLevel(_qualityDropdown->Index());
    });
    _handlers.OnValue(_brightnessSlider, [this](const ValueChange<float>& change) {
        Require(SettingsManager, "SettingsManager").SetBrightness(change.value);
    });
}

void GraphicsTabController::RemoveActions() {
    _handlers.Clear();
}

} // namespace UI::Global::Controllers::SettingsControllers
