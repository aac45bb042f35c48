#pragma once
// Registry manager: the player's settings. Loads them before the first frame (or stores the
// defaults on a first launch), applies them to the screen, the renderer, the mixer, the
// language and the keyboard bindings, and stores every change in the settings file at once.

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/platform/Guid.h"
#include "engine/toolkit/Manager.h"
#include "game/foundation/media/AudioManager.h"
#include "game/foundation/services/GameSettings.h"
#include "game/foundation/services/KeyboardRebinding.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Managers {

class SettingsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.SettingsManager")
public:
    using GameSettings = Vantorel::Structs::GameSettings;
    using ResolutionWrapper = Vantorel::Structs::ResolutionWrapper;
    using KeyboardBindingTable = Vantorel::Structs::KeyboardBindingTable;

    // The render scale of each screen-percentage index; index 0 is native size.
    static constexpr std::array<float, 6> ScreenPercentageScales = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
    // The anti-aliasing and frame-rate indexes the settings page offers (none, 2, 4, 8 samples;
    // 30, 60, 120, 240 frames per second).
    static constexpr int AntiAliasingChoices = 4;
    static constexpr int FrameRateChoices = 4;
    // The sliders' ranges; a stored value outside them is brought back inside at load.
    static constexpr float ShakingStrengthMin = 0.0f, ShakingStrengthMax = 1.0f;
    static constexpr float BrightnessMin = 0.0f, BrightnessMax = 2.0f;

    // The graphics quality level was set.
    static inline engine::HandlerList<int> OnQualityChanged;
    // Post-processing was switched on or off.
    static inline engine::HandlerList<bool> OnPostProcessingChanged;
    // The brightness was set.
    static inline engine::HandlerList<float> OnBrightnessChanged;
    // Depth of field was switched on or off.
    static inline engine::HandlerList<bool> OnDepthOfFieldChanged;

    // The settings in force.
    GameSettings gameSettings;

    // Builds the defaults from the screen and the quality level in force.
    void CreationStep() override;
    // Loads (or, on a first launch, stores) the settings and applies them.
    void FirstFrameStep() override;
    // Saves every setting again.
    void DisableStep() override;

    // Loads the text language without blocking, then saves it.
    void SetLocalization(std::string language);
    // Loads the voice language without blocking, then saves it.
    void SetVoiceLocalization(std::string language);
    // Stores the resolution and saves it; the screen is left alone.
    void SetResolution(const ResolutionWrapper& resolution);
    // Stores the size into the resolution and saves it.
    void SetScreen(int width, int height);
    // Stores the full-screen mode into the resolution and saves it.
    void SetScreenMode(engine::render::ScreenMode mode);
    // Stores the refresh rate into the resolution and saves it.
    void SetRefreshRate(engine::render::RefreshRatio refreshRate);
    // Puts the stored resolution on screen; a refusal falls back to the current one, windowed.
    void ApplyResolution();
    // Enters a quality level, then puts the player's anti-aliasing, render scale, v-sync and
    // frame rate back over the level's own.
    void SetQualityLevel(int level);
    // V-sync on every refresh (true) or off.
    void SetVsync(bool on);
    // Switches post-processing and tells its listeners.
    void SetPostProcessing(bool on);
    // Switches depth of field and tells its listeners.
    void SetDepthOfField(bool on);
    // 2, 4 or 8 samples for index 1, 2, 3, one for any other; needs pipeline settings.
    void SetAntiAliasing(int index);
    // Render scale from ScreenPercentageScales; throws std::out_of_range outside 0..5.
    void SetScreenPercentage(int index);
    // 60, 120 or 240 frames per second for index 1, 2, 3; 30 for any other.
    void SetFrameRate(int index);
    // Stores the brightness (unclamped) and tells its listeners.
    void SetBrightness(float value);
    // Stores the camera-shake strength the shake reads.
    void SetShakingStrength(float value);
    // Stores whether the run camera follows the cat.
    void SetCameraTracking(bool on);
    // Stores the subtitles switch (true shows them).
    void SetSubtitlesDisabled(bool value);
    // The master channel's volume, clamped to 0..100.
    void SetMasterVolume(int volume);
    // The music volume, clamped to 0..100; the channel stays silent while music is off.
    void SetMusicVolume(int volume);
    // The effect channel's volume, clamped to 0..100.
    void SetEffectsVolume(int volume);
    // Mutes the music channel (true) or gives it the music volume again.
    void SetMusicToggle(bool disabled);
    // Saves every setting.
    void SaveAllSettings();

    // The keyboard rebinding, which works on this manager's binding tables.
    KeyboardRebinding& Rebinding() { return _keyboardRebinding; }
    // Starts the interactive rebinding of one binding (see KeyboardRebinding).
    void UpdateBindingAction(std::shared_ptr<engine::ui::Element> element,
                             std::shared_ptr<engine::ui::Button> button, engine::input::Action& action,
                             const engine::input::Binding& binding) {
        _keyboardRebinding.UpdateBindingAction(std::move(element), std::move(button), action, binding);
    }
    // Puts the table's paths on the map "Player" as overrides.
    void LoadKeyboardBinding(const KeyboardBindingTable& table) {
        _keyboardRebinding.LoadKeyboardBinding(table);
    }
    // Takes every override off and deletes every saved binding key.
    void ResetKeyboardBinding() { _keyboardRebinding.ResetKeyboardBinding(); }
    // Puts one binding's path into the keyboard table and saves it under the binding's id.
    void SetKeyboardBinding(const engine::platform::Guid& id, const std::string& path) {
        _keyboardRebinding.SetKeyboardBinding(id, path);
    }
    // Ends a running rebinding the way Esc would.
    void ClearRebindingOperation() { _keyboardRebinding.ClearRebindingOperation(); }
    // True while a rebinding runs.
    bool IsRebindingInProgress() const { return _keyboardRebinding.IsRebindingInProgress(); }
    // True for a key the player may never bind.
    static bool IsBindingForbidden(std::string_view path) {
        return KeyboardRebinding::IsBindingForbidden(path);
    }
    // True when another binding of the action's map already has the path.
    static bool IsBindingDuplicate(const engine::input::Action& action, std::string_view newPath,
                                   int currentBindingIndex) {
        return KeyboardRebinding::IsBindingDuplicate(action, newPath, currentBindingIndex);
    }
    // The bindings the player changed.
    const KeyboardBindingTable& GetKeyboardBinding() const { return gameSettings.KeyboardBindings; }
    // The keyboard bindings of the input asset.
    const KeyboardBindingTable& GetDefaultKeyboardBinding() const { return _defaultKeyboardBindings; }

    // The fields of the settings in force, one getter each.
    const std::string& GetLocalization() const { return gameSettings.Localization; }
    const std::string& GetVoiceLocalization() const { return gameSettings.VoiceLocalization; }
    engine::render::ScreenMode GetScreenMode() const { return gameSettings.Resolution.ScreenMode; }
    int GetScreenWidth() const { return gameSettings.Resolution.width; }
    int GetScreenHeight() const { return gameSettings.Resolution.height; }
    const ResolutionWrapper& GetResolution() const { return gameSettings.Resolution; }
    engine::render::RefreshRatio GetRefreshRate() const {
        return gameSettings.Resolution.RefreshRate.ToRatio();
    }
    bool GetVsync() const { return gameSettings.Vsync; }
    bool GetPostProcessing() const { return gameSettings.PostProcessing; }
    bool GetDepthOfField() const { return gameSettings.DepthOfField; }
    int GetAntiAliasing() const { return gameSettings.AntiAliasing; }
    int GetScreenPercentage() const { return gameSettings.ScreenPercentage; }
    int GetFrameRate() const { return gameSettings.FrameRate; }
    int GetGraphicsQuality() const { return gameSettings.GraphicsQuality; }
    float GetBrightness() const { return gameSettings.Brightness; }
    float GetShakingStrength() const { return gameSettings.ShakingStrength; }
    bool GetPlayerCameraTracking() const { return gameSettings.CameraTracking; }
    bool GetSubtitlesDisabled() const { return gameSettings.Subtitles; }
    bool IsMusicDisabled() const { return gameSettings.MusicDisabled; }
    // The volume of a channel; throws std::out_of_range naming "channelType" for another value.
    int GetVolume(AudioChannelType channelType) const;

private:
    // Fills the default bindings and loads the stored settings, or stores the defaults.
    void InitializeSettings();
    // Applies every setting, each step on its own so one failure leaves the rest in force.
    void ApplyAllSettings();
    // Stored values the game cannot run with go back to their defaults or into their ranges,
    // with a warning each; their keys wait in _pendingCorrections.
    void ReplaceUnusableValues();
    // Saves one settings key. While the stored settings are applied, a corrected key is not
    // written; the first save outside that writes the corrected values first.
    template <class T> void SaveKey(std::string_view key, const T& value);
    // Writes the corrected values and forgets them.
    void SavePendingCorrections();
    // Sets a mixer channel on the 0..100 scale; a failure is logged.
    void SetChannel(AudioChannelType channel, int volume);
    // Waits for a language load and saves the key once it is in place.
    engine::Task<> LoadLanguage(bool voice, std::string language, bool applyingStored);

    GameSettings _defaultGameSettings;
    KeyboardBindingTable _defaultKeyboardBindings;
    // Reads the live table through gameSettings, which loading replaces whole.
    KeyboardRebinding _keyboardRebinding{
        [this]() -> KeyboardBindingTable& { return gameSettings.KeyboardBindings; },
        _defaultKeyboardBindings};
    // Set once the stored settings are in memory: only then may teardown write them back.
    bool _settingsLoaded = false;
    // The stored settings are being applied: what the setters save is what the file holds.
    bool _applyingStored = false;
    // Fields whose stored value was replaced at load; the file keeps the player's value until the
    // player next changes a setting.
    std::set<std::string, std::less<>> _pendingCorrections;
};

} // namespace Managers
