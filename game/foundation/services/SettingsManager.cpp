/*
 * Loads the stored settings on the first frame, replaces values the game cannot use, and applies
 * the result to the renderer, mixer, languages and key bindings. CreationStep has to run first,
 * because loading starts from the defaults it builds. Start-up mostly goes through the same
 * setters as a later change, and _applyingStored tells the two apart. Values replaced at load wait
 * in _pendingCorrections, so the file keeps what it held until a setting is changed outside that
 * start-up pass. A setter updates gameSettings before it saves, because the saving code reads
 * corrected values from there.
 */
#include "game/foundation/services/SettingsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/input/PlayerActionRelay.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/SettingsReflectionHelper.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Managers {

ENGINE_REFLECT(SettingsManager, "Managers.SettingsManager", engine::toolkit::Manager) {}

namespace {

using engine::render::RenderSettings;
using engine::render::Screen;
using engine::render::ScreenMode;
using Vantorel::Api::Utilities::SettingsReflectionHelper;

// The presence of this key, not its value, tells a later launch from a first one.
constexpr std::string_view HasSettingsKey = "HasSettings";
constexpr std::string_view KeyboardPrefix = "<Keyboard>";

std::string_view ModeName(ScreenMode mode) {
    switch (mode) {
    case ScreenMode::ExclusiveFullScreen:
        return "ExclusiveFullScreen";
    case ScreenMode::FullScreenWindow:
        return "FullScreenWindow";
    case ScreenMode::MaximizedWindow:
        return "MaximizedWindow";
    case ScreenMode::Windowed:
        return "Windowed";
    }
    return "Unknown";
}

// Start-up work runs step by step: a failing step is logged alone and the next one still runs.
void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

// Looked up on every use rather than kept, and callers must handle null.
GameSaveManager* Store() {
    return engine::toolkit::Managers::Get<GameSaveManager>();
}

} // namespace

// Suppose the file holds Brightness 3, which loading brings down to 2. The start-up
// SetBrightness(2) finds the key pending and leaves the 3 in the file. A later SetVsync first
// writes Brightness 2 through SavePendingCorrections, then its own key.
template <class T> void SettingsManager::SaveKey(std::string_view key, const T& value) {
    auto* save = Store();
    if (!save) return;
    if (_applyingStored) {
        if (_pendingCorrections.contains(key)) return;
    } else {
        SavePendingCorrections();
    }
    save->SaveData(SaveFileType::System, std::string(key), value);
}

void SettingsManager::SavePendingCorrections() {
    if (_pendingCorrections.empty()) return;
    auto* save = Store();
    // Returning before the set is emptied keeps the corrections for a later save.
    if (!save) return;
    const auto pending = std::exchange(_pendingCorrections, {});
    GameSettings::ForEachField(gameSettings, [&](const char* name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        // Keyboard bindings are saved under their ids, not under the field's name, and are never
        // among the corrections.
        if constexpr (!std::is_same_v<Field, KeyboardBindingTable>) {
            // The value written is the one in gameSettings now. If the player has just changed a
            // corrected field, the new choice is written, not the replacement made at load.
            if (pending.contains(std::string_view(name))) save->SaveData(SaveFileType::System, name, field);
        }
    });
}

// These defaults depend on the machine. The quality level is read here, before FirstFrameStep
// applies a stored one, so it is the level the renderer started with.
void SettingsManager::CreationStep() {
    _defaultGameSettings = GameSettings();
    _defaultGameSettings.Resolution =
        ResolutionWrapper(Screen::Current().CurrentResolution(), ScreenMode::ExclusiveFullScreen);
    _defaultGameSettings.GraphicsQuality = RenderSettings::Current().QualityLevelIndex();
    _defaultKeyboardBindings.clear();
}

void SettingsManager::FirstFrameStep() {
    try {
        InitializeSettings();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        // Nothing is applied after a failed load, and _settingsLoaded stays false, which also
        // keeps DisableStep from writing to the file.
        return;
    }
    ApplyAllSettings();
}

void SettingsManager::DisableStep() {
    // Before the stored settings are read, gameSettings holds nothing of the player's: writing
    // it back would overwrite the file with defaults. Values corrected at load stay as the
    // player left them unless the player has changed a setting since.
    if (_settingsLoaded) SettingsReflectionHelper::SaveSettings(gameSettings, _pendingCorrections);
}

// The default bindings are gathered first because their ids are the keys under which stored
// bindings are looked up. Without the input manager, its asset or the player map the table stays
// empty, and no stored binding is read.
void SettingsManager::InitializeSettings() {
    _defaultKeyboardBindings.clear();
    if (auto* input = engine::toolkit::Managers::Find<InputManager>()) {
        auto* relay = input->PlayerInput();
        auto* map = relay && relay->Asset() ? relay->Asset()->FindMap(InputManager::PlayerMapName) : nullptr;
        if (map) {
            for (const auto& action : map->Actions())
                for (const auto& binding : action->Bindings())
                    if (binding.path.starts_with(KeyboardPrefix))
                        _defaultKeyboardBindings.insert_or_assign(binding.id, binding.path);
        }
    }

    auto* save = Store();
    // FirstFrameStep catches this, logs it and skips applying the settings.
    if (!save) throw std::runtime_error("The settings cannot be loaded without the save store");
    if (!save->HasKey(SaveFileType::System, HasSettingsKey)) {
        gameSettings = _defaultGameSettings;
        SettingsReflectionHelper::SaveSettings(gameSettings);
        // Written last: a launch cut short before this point counts as a first launch again.
        save->SaveData(SaveFileType::System, std::string(HasSettingsKey), true);
    } else {
        // Holds only bindings that have a key in the file: with 20 defaults and 2 stored changes
        // it gets 2 entries. A stored id that the input asset no longer contains is not read.
        KeyboardBindingTable stored;
        for (const auto& [id, path] : _defaultKeyboardBindings) {
            const std::string key = id.ToString();
            if (save->HasKey(SaveFileType::System, key))
                stored.insert_or_assign(id, save->GetData<std::string>(SaveFileType::System, key));
        }
        // A key missing from the file keeps its default.
        gameSettings = _defaultGameSettings;
        // Has to follow the assignment of the defaults, which replaces the whole record including
        // this table. LoadSettings leaves the table alone.
        gameSettings.KeyboardBindings = std::move(stored);
        _pendingCorrections.clear();
        for (std::string& key : SettingsReflectionHelper::LoadSettings(gameSettings))
            _pendingCorrections.insert(std::move(key));
        // Runs after LoadSettings, which only rejects values it cannot read. A value that reads
        // well may still be out of range, and both kinds end up in _pendingCorrections.
        ReplaceUnusableValues();
    }
    // Reached only when every step above succeeded; an exception leaves it false.
    _settingsLoaded = true;
}

// A choice from a list has no meaningful neighbour, so a bad index goes back to its default, while
// a slider value moves to the nearest end of its range. FrameRate 4 is outside 0..3 and becomes
// the default; MusicVolume 130 becomes 100.
void SettingsManager::ReplaceUnusableValues() {
    auto& s = gameSettings;
    const auto& d = _defaultGameSettings;
    auto shown = [](const auto& value) {
        return engine::serialize::ToPlainText(engine::serialize::ToPlainJson(value));
    };
    auto replace = [&](std::string_view key, auto& field, const auto& fallback) {
        // The warning comes before the assignment because it prints the rejected value.
        SettingsReflectionHelper::WarnUnusable(key, shown(field), "the default " + shown(fallback));
        field = fallback;
        _pendingCorrections.insert(std::string(key));
    };
    auto index = [&](std::string_view key, std::int32_t& field, std::int32_t fallback, int count) {
        if (field < 0 || field >= count) replace(key, field, fallback);
    };
    // The bounds must have exactly the field's type, since std::clamp deduces one type for all
    // three arguments; integer bounds for a float field would not compile.
    auto clamp = [&](std::string_view key, auto& field, auto low, auto high) {
        const auto inside = std::clamp(field, low, high);
        if (inside == field) return;
        SettingsReflectionHelper::WarnUnusable(key, shown(field), shown(inside));
        field = inside;
        _pendingCorrections.insert(std::string(key));
    };

    if (!LocalizationManager::HasLanguageFile(s.Localization))
        replace("Localization", s.Localization, d.Localization);
    if (!LocalizationManager::HasLanguageFile(s.VoiceLocalization))
        replace("VoiceLocalization", s.VoiceLocalization, d.VoiceLocalization);
    clamp("ShakingStrength", s.ShakingStrength, ShakingStrengthMin, ShakingStrengthMax);
    clamp("MasterVolume", s.MasterVolume, 0, 100);
    clamp("MusicVolume", s.MusicVolume, 0, 100);
    clamp("SfxVolume", s.SfxVolume, 0, 100);
    // A resolution is taken whole or not at all: its parts only make sense together.
    const auto& r = s.Resolution;
    // Compared as an integer because a mode read from the file need not be one of the named ones.
    // Windowed is taken as the highest valid mode.
    const int mode = static_cast<int>(r.ScreenMode);
    if (r.width <= 0 || r.height <= 0 || mode < 0 || mode > static_cast<int>(ScreenMode::Windowed) ||
        r.RefreshRate.denominator == 0)
        replace("Resolution", s.Resolution, d.Resolution);
    index("AntiAliasing", s.AntiAliasing, d.AntiAliasing, AntiAliasingChoices);
    // The six scales allow indexes 0..5, the same range outside which SetScreenPercentage throws.
    index("ScreenPercentage", s.ScreenPercentage, d.ScreenPercentage,
          static_cast<int>(ScreenPercentageScales.size()));
    index("FrameRate", s.FrameRate, d.FrameRate, FrameRateChoices);
    // The count comes from the running renderer. With three levels, a stored 3 is out of range and
    // falls back to the level found at creation.
    index("GraphicsQuality", s.GraphicsQuality, d.GraphicsQuality,
          RenderSettings::Current().QualityLevelCount());
    clamp("Brightness", s.Brightness, BrightnessMin, BrightnessMax);
}

void SettingsManager::ApplyAllSettings() {
    const GameSettings& s = gameSettings;
    // Covers the steps that finish within this call. Language loads may finish later, so they take
    // a copy of the flag with them.
    _applyingStored = true;
    Guarded([&] { SetLocalization(s.Localization); });
    Guarded([&] { SetVoiceLocalization(s.VoiceLocalization); });
    Guarded([&] { SetResolution(s.Resolution); });
    Guarded([&] { SetQualityLevel(s.GraphicsQuality); });
    Guarded([&] { SetVsync(s.Vsync); });
    Guarded([&] { SetPostProcessing(s.PostProcessing); });
    Guarded([&] { SetDepthOfField(s.DepthOfField); });
    Guarded([&] { SetAntiAliasing(s.AntiAliasing); });
    Guarded([&] { SetScreenPercentage(s.ScreenPercentage); });
    Guarded([&] { SetFrameRate(s.FrameRate); });
    Guarded([&] { SetBrightness(s.Brightness); });
    // The mixer takes the stored volumes as they are: nothing changed, nothing to save.
    if (auto* audio = engine::toolkit::Managers::Get<AudioManager>()) {
        Guarded([&] { audio->SetMusicVolume(AudioChannelType::Master, static_cast<float>(s.MasterVolume)); });
        // Muting sends 0 to the channel but leaves MusicVolume as it is, so the volume is still
        // known when music is switched back on.
        Guarded([&] {
            audio->SetMusicVolume(AudioChannelType::Music,
                                  s.MusicDisabled ? 0.0f : static_cast<float>(s.MusicVolume));
        });
        Guarded([&] { audio->SetMusicVolume(AudioChannelType::Effect, static_cast<float>(s.SfxVolume)); });
    }
    Guarded([&] { LoadKeyboardBinding(s.KeyboardBindings); });
    // Must be cleared once the steps are done: while it is set, SaveKey refuses to write corrected
    // keys, even for a change the player makes.
    _applyingStored = false;
    engine::Log::Error("ApplyAllSettings end");
}

// The setting changes in memory at once, but LoadLanguage saves the key only after the load
// succeeds. The language is taken by value because the coroutine needs its own copy after this
// call returns.
void SettingsManager::SetLocalization(std::string language) {
    gameSettings.Localization = language;
    // Owned by this manager, so the save still happens when the caller goes away meanwhile.
    engine::OwnerScope owner(Id());
    LoadLanguage(false, std::move(language), _applyingStored).Detach();
}

void SettingsManager::SetVoiceLocalization(std::string language) {
    gameSettings.VoiceLocalization = language;
    engine::OwnerScope owner(Id());
    LoadLanguage(true, std::move(language), _applyingStored).Detach();
}

engine::Task<> SettingsManager::LoadLanguage(bool voice, std::string language, bool applyingStored) {
    try {
        auto* localization = engine::toolkit::Managers::Get<LocalizationManager>();
        // Without the localization manager nothing is loaded, and the key is not saved here.
        if (!localization) co_return;
        if (voice)
            co_await localization->LoadLocalizedVoice(std::move(language));
        else
            co_await localization->LoadLocalizedText(std::move(language));
        // The save belongs to the request: one made by applying the stored settings saves as they do.
        const bool wasApplying = std::exchange(_applyingStored, applyingStored);
        // What is saved is the current setting, not the language this call loaded. If a second
        // language is chosen while the first still loads, the first to finish already saves the
        // second choice.
        if (voice)
            SaveKey("VoiceLocalization", gameSettings.VoiceLocalization);
        else
            SaveKey("Localization", gameSettings.Localization);
        // Puts back the flag the rest of the manager was using. A start-up load that finishes
        // after ApplyAllSettings saves as if start-up were still running, without affecting later
        // changes.
        _applyingStored = wasApplying;
    } catch (const engine::TaskCanceled&) {
        // Cancellation is passed on rather than logged as an error.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error - ") + e.what());
    }
}

// The argument may be gameSettings.Resolution itself, as when SetScreen, SetScreenMode and
// SetRefreshRate edit the record in place and then call this to save it. The screen changes only
// through ApplyResolution.
void SettingsManager::SetResolution(const ResolutionWrapper& resolution) {
    gameSettings.Resolution = resolution;
    // Brings the hertz figure into line with the ratio before it is logged and saved.
    gameSettings.Resolution.RefreshRate.RefreshValue();
    const auto& r = gameSettings.Resolution;
    engine::Log::Error(engine::text::Format("SetResolution {0}x{1} {2} {3}", r.width, r.height,
                                            ModeName(r.ScreenMode), r.RefreshRate.value));
    SaveKey("Resolution", gameSettings.Resolution);
}

void SettingsManager::SetScreen(int width, int height) {
    gameSettings.Resolution.width = width;
    gameSettings.Resolution.height = height;
    SetResolution(gameSettings.Resolution);
}

void SettingsManager::SetScreenMode(ScreenMode mode) {
    gameSettings.Resolution.ScreenMode = mode;
    SetResolution(gameSettings.Resolution);
}

void SettingsManager::SetRefreshRate(engine::render::RefreshRatio refreshRate) {
    gameSettings.Resolution.RefreshRate = Vantorel::Structs::RefreshRateRatio(refreshRate);
    SetResolution(gameSettings.Resolution);
}

void SettingsManager::ApplyResolution() {
    const auto& r = gameSettings.Resolution;
    auto& screen = Screen::Current();
    try {
        screen.SetResolution(r.width, r.height, static_cast<int>(r.ScreenMode), r.RefreshRate.ToRatio());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Setting the screen resolution failed: ") + e.what());
        // The fallback uses the display's current size and rate, while gameSettings keeps the
        // refused values. An exception from this second attempt reaches the caller.
        const auto current = screen.CurrentResolution();
        screen.SetResolution(current.width, current.height, ScreenMode::Windowed, current.refreshRate);
    }
}

// Handlers of OnQualityChanged run when the renderer and gameSettings already have the new level,
// but before the four settings below are put back. If a level turns v-sync on and the player has
// it off, SetVsync(false) turns it off again. Each of those setters also saves its own key.
void SettingsManager::SetQualityLevel(int level) {
    gameSettings.GraphicsQuality = level;
    RenderSettings::Current().SetQualityLevel(level);
    OnQualityChanged.Invoke(level);
    SaveKey("GraphicsQuality", level);
    // A level brings its own pipeline, v-sync and frame rate; the player's choices win.
    SetAntiAliasing(gameSettings.AntiAliasing);
    SetScreenPercentage(gameSettings.ScreenPercentage);
    SetVsync(gameSettings.Vsync);
    SetFrameRate(gameSettings.FrameRate);
}

void SettingsManager::SetVsync(bool on) {
    gameSettings.Vsync = on;
    RenderSettings::Current().SetVSyncCount(on ? 1 : 0);
    SaveKey("Vsync", on);
}

// The renderer is not touched here; the visible change is left to the event's handlers.
// SetDepthOfField works the same way.
void SettingsManager::SetPostProcessing(bool on) {
    gameSettings.PostProcessing = on;
    OnPostProcessingChanged.Invoke(on);
    SaveKey("PostProcessing", on);
}

void SettingsManager::SetDepthOfField(bool on) {
    gameSettings.DepthOfField = on;
    OnDepthOfFieldChanged.Invoke(on);
    SaveKey("DepthOfField", on);
}

void SettingsManager::SetAntiAliasing(int index) {
    gameSettings.AntiAliasing = index;
    auto* pipeline = RenderSettings::Current().Pipeline();
    // Without pipeline settings the index stays in gameSettings and this call does not save it.
    if (!pipeline) return;
    pipeline->SetMsaaSamples(index == 1 ? 2 : index == 2 ? 4 : index == 3 ? 8 : 1);
    SaveKey("AntiAliasing", index);
}

void SettingsManager::SetScreenPercentage(int index) {
    // Checked before anything is stored, so an unusable index never reaches the file.
    if (index < 0 || index >= static_cast<int>(ScreenPercentageScales.size()))
        throw std::out_of_range("Index was outside the bounds of the array. (ScreenPercentage " +
                                std::to_string(index) + ")");
    gameSettings.ScreenPercentage = index;
    // Index 2 gives 0.8, or 80 percent of native size in each direction.
    const float scale = ScreenPercentageScales[static_cast<std::size_t>(index)];
    auto& render = RenderSettings::Current();
    if (auto* pipeline = render.Pipeline()) pipeline->SetRenderScale(scale);
    // Runs even when there are no pipeline settings to take the scale.
    render.ResizeBuffers(scale, scale);
    SaveKey("ScreenPercentage", index);
}

void SettingsManager::SetFrameRate(int index) {
    gameSettings.FrameRate = index;
    RenderSettings::Current().SetTargetFrameRate(index == 1 ? 60 : index == 2 ? 120 : index == 3 ? 240 : 30);
    SaveKey("FrameRate", index);
}

void SettingsManager::SetBrightness(float value) {
    gameSettings.Brightness = value;
    OnBrightnessChanged.Invoke(value);
    SaveKey("Brightness", value);
}

// No event is raised, so the new strength takes effect when it is next read. SetCameraTracking
// behaves the same way.
void SettingsManager::SetShakingStrength(float value) {
    gameSettings.ShakingStrength = value;
    SaveKey("ShakingStrength", value);
}

void SettingsManager::SetCameraTracking(bool on) {
    gameSettings.CameraTracking = on;
    SaveKey("CameraTracking", on);
}

void SettingsManager::SetSubtitlesDisabled(bool value) {
    gameSettings.Subtitles = value;
    SaveKey("Subtitles", value);
}

// Despite its name, the mixer's SetMusicVolume sets whichever channel it is given. The volume
// setters save before calling this, and a failure is only logged, so the saved value stands.
void SettingsManager::SetChannel(AudioChannelType channel, int volume) {
    try {
        if (auto* audio = engine::toolkit::Managers::Get<AudioManager>())
            audio->SetMusicVolume(channel, static_cast<float>(volume));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error - ") + e.what());
    }
}

// Clamped before it is stored, so 130 is kept, saved and played as 100.
void SettingsManager::SetMasterVolume(int volume) {
    gameSettings.MasterVolume = std::clamp(volume, 0, 100);
    SaveKey("MasterVolume", gameSettings.MasterVolume);
    SetChannel(AudioChannelType::Master, gameSettings.MasterVolume);
}

void SettingsManager::SetMusicVolume(int volume) {
    gameSettings.MusicVolume = std::clamp(volume, 0, 100);
    SaveKey("MusicVolume", gameSettings.MusicVolume);
    // While music is off, a new volume of 40 is stored and saved but the channel gets 0.
    // SetMusicToggle(false) later sends it the 40.
    SetChannel(AudioChannelType::Music, gameSettings.MusicDisabled ? 0 : gameSettings.MusicVolume);
}

void SettingsManager::SetEffectsVolume(int volume) {
    gameSettings.SfxVolume = std::clamp(volume, 0, 100);
    SaveKey("SfxVolume", gameSettings.SfxVolume);
    SetChannel(AudioChannelType::Effect, gameSettings.SfxVolume);
}

void SettingsManager::SetMusicToggle(bool disabled) {
    gameSettings.MusicDisabled = disabled;
    SaveKey("MusicDisabled", disabled);
    SetChannel(AudioChannelType::Music, disabled ? 0 : gameSettings.MusicVolume);
}

void SettingsManager::SaveAllSettings() {
    // The full save below writes the corrected fields too, so none of them has to wait any longer.
    _pendingCorrections.clear();
    SettingsReflectionHelper::SaveSettings(gameSettings);
}

// Returns the stored setting, not what is heard: muted music with a volume of 40 still reports 40.
int SettingsManager::GetVolume(AudioChannelType channelType) const {
    switch (channelType) {
    case AudioChannelType::Master:
        return gameSettings.MasterVolume;
    case AudioChannelType::Music:
        return gameSettings.MusicVolume;
    case AudioChannelType::Effect:
        return gameSettings.SfxVolume;
    }
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'channelType')");
}

} // namespace Managers
