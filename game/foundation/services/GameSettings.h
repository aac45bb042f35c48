#pragma once
// The player's settings as one record, and the stored form of a screen resolution. Each field
// lives in the settings file under its own name, except the keyboard table, whose entries are
// stored one key per binding.

#include "engine/render/ScreenBackend.h"
#include "game/foundation/services/KeyboardRebinding.h"

#include <cstdint>
#include <string>

namespace Vantorel::Structs {

// Binding identifier to binding path ("<Keyboard>/a").
using KeyboardBindingTable = Managers::KeyboardBindingTable;

// A refresh rate as it is stored: the exact ratio, and the rate in hertz for people reading the file.
struct RefreshRateRatio {
    // The rate is numerator / denominator hertz.
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
    // Written for readers of the file; never read back (the ratio is the truth).
    double value = 0.0;

    RefreshRateRatio() = default;
    // The stored form of an engine ratio.
    explicit RefreshRateRatio(engine::render::RefreshRatio ratio);
    // The engine's ratio.
    engine::render::RefreshRatio ToRatio() const { return {numerator, denominator}; }
    // Recomputes `value` from the ratio.
    void RefreshValue();
};

// A screen resolution with the full-screen mode it is wanted in.
struct ResolutionWrapper {
    // Exclusive full screen, full-screen window, maximized window or windowed.
    engine::render::ScreenMode ScreenMode = engine::render::ScreenMode::ExclusiveFullScreen;
    RefreshRateRatio RefreshRate;
    // Size in pixels.
    std::int32_t width = 0;
    std::int32_t height = 0;

    ResolutionWrapper() = default;
    // A screen resolution (size and refresh ratio) in a full-screen mode.
    ResolutionWrapper(const engine::render::ScreenResolution& resolution, engine::render::ScreenMode mode);
};

// Every setting of the player, with its default.
class GameSettings {
public:
    // The text language's file name.
    std::string Localization = "en";
    // The voice language.
    std::string VoiceLocalization = "en";
    // Camera-shake strength factor.
    float ShakingStrength = 1.0f;
    // The run camera follows the cat.
    bool CameraTracking = true;
    // Subtitles are shown.
    bool Subtitles = true;
    // Channel volumes, 0..100.
    std::int32_t MasterVolume = 50;
    std::int32_t MusicVolume = 50;
    std::int32_t SfxVolume = 50;
    // The music channel is silent, whatever MusicVolume says.
    bool MusicDisabled = false;
    // Wanted screen resolution; the screen's own at first.
    ResolutionWrapper Resolution;
    // V-sync on every refresh.
    bool Vsync = true;
    // Post-processing and depth of field switches.
    bool PostProcessing = true;
    bool DepthOfField = true;
    // Index of the multisample count.
    std::int32_t AntiAliasing = 0;
    // Index of the render scale (0 is native size).
    std::int32_t ScreenPercentage = 0;
    // Index of the target frame rate.
    std::int32_t FrameRate = 0;
    // The quality level; the one in force at start at first.
    std::int32_t GraphicsQuality = 0;
    // Brightness factor (the exposure follows it).
    float Brightness = 1.0f;
    // The bindings the player changed.
    KeyboardBindingTable KeyboardBindings;
    // Stored only; nothing reads it.
    float MouseSensitivity = 1.0f;

    // Calls visit(name, field) for every field, in declaration order.
    template <class Self, class Visit> static void ForEachField(Self& settings, Visit&& visit) {
        visit("Localization", settings.Localization);
        visit("VoiceLocalization", settings.VoiceLocalization);
        visit("ShakingStrength", settings.ShakingStrength);
        visit("CameraTracking", settings.CameraTracking);
        visit("Subtitles", settings.Subtitles);
        visit("MasterVolume", settings.MasterVolume);
        visit("MusicVolume", settings.MusicVolume);
        visit("SfxVolume", settings.SfxVolume);
        visit("MusicDisabled", settings.MusicDisabled);
        visit("Resolution", settings.Resolution);
        visit("Vsync", settings.Vsync);
        visit("PostProcessing", settings.PostProcessing);
        visit("DepthOfField", settings.DepthOfField);
        visit("AntiAliasing", settings.AntiAliasing);
        visit("ScreenPercentage", settings.ScreenPercentage);
        visit("FrameRate", settings.FrameRate);
        visit("GraphicsQuality", settings.GraphicsQuality);
        visit("Brightness", settings.Brightness);
        visit("KeyboardBindings", settings.KeyboardBindings);
        visit("MouseSensitivity", settings.MouseSensitivity);
    }
};

} // namespace Vantorel::Structs
