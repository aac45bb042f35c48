#pragma once
// What the renderer is asked for, process-wide: the quality level (each bringing its own
// defaults), multisampling, render scale and the dynamic-resolution resize, v-sync and the
// target frame rate. The levels come from content/config/quality.json:
//     {"defaultLevel": "High",
//      "levels": [{"name": "Low", "vSync": true, "targetFrameRate": 30,
//                  "pipeline": {"msaaSamples": 1, "renderScale": 0.75}}, ...]}
// "defaultLevel" names the level to start with (the last one when absent). A level without
// "pipeline" has no pipeline settings: Pipeline() is null while it is in force.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The pipeline's own settings: multisampling and render scale.
class PipelineSettings {
public:
    // Samples asked for: 1, 2, 4 or 8 (others round down to one of them, below 1 to 1).
    int MsaaSamples() const { return _msaaSamples; }
    void SetMsaaSamples(int samples);
    // The off-screen target's size as a share of the window, clamped to 0.1..2.
    float RenderScale() const { return _renderScale; }
    void SetRenderScale(float scale);

private:
    int _msaaSamples = 1;
    float _renderScale = 1.0f;
};

// One quality level as the configuration defines it.
struct QualityLevel {
    std::string name;
    bool vSync = true;
    int targetFrameRate = -1; // -1: no cap
    std::optional<PipelineSettings> pipeline;
};

class RenderSettings {
public:
    // The process's settings.
    static RenderSettings& Current();

    // One level "Default" (pipeline: 1 sample, scale 1; v-sync on, no frame cap) until levels load.
    RenderSettings();

    // Reads levels from a file; false with one error line, and the levels unchanged, on failure.
    bool LoadQualityLevels(const std::filesystem::path& file);
    // The same from text; `source` names it in the error line.
    bool ParseQualityLevels(std::string_view text, std::string_view source);
    // Puts the given levels in place and enters `defaultLevel`; false (nothing changed) for none.
    bool SetQualityLevels(std::vector<QualityLevel> levels, int defaultLevel);

    // How many levels there are.
    int QualityLevelCount() const { return static_cast<int>(_levels.size()); }
    // Their names, in order.
    std::vector<std::string> QualityLevelNames() const;
    // The level in force.
    int QualityLevelIndex() const { return _level; }
    // The level the configuration starts with.
    int DefaultQualityLevel() const { return _defaultLevel; }
    // Enters a level (clamped into range, with a warning) and takes its defaults: pipeline
    // settings, v-sync and frame rate; the dynamic-resolution scale returns to 1.
    void SetQualityLevel(int level);

    // The pipeline settings of the level in force, or null when that level has none.
    PipelineSettings* Pipeline() { return _pipeline ? &*_pipeline : nullptr; }
    const PipelineSettings* Pipeline() const { return _pipeline ? &*_pipeline : nullptr; }

    // Multisampling asked for (1 without pipeline settings).
    int MsaaSamples() const { return _pipeline ? _pipeline->MsaaSamples() : 1; }
    // What is drawn with on a device that offers at most `deviceMax`; a cut is logged once per
    // requested/offered pair.
    int EffectiveMsaaSamples(int deviceMax);
    // The pipeline's render scale (1 without pipeline settings).
    float RenderScale() const { return _pipeline ? _pipeline->RenderScale() : 1.0f; }

    // Dynamic resolution: scales the off-screen buffers further, per direction (clamped to 0.1..1).
    void ResizeBuffers(float widthScale, float heightScale);
    float BufferWidthScale() const { return _widthScale; }
    float BufferHeightScale() const { return _heightScale; }

    // Vertical sync: 0 off, 1 on every refresh.
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count);
    // The frame limiter's rate when v-sync is off; -1 for none.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

private:
    std::vector<QualityLevel> _levels;
    int _level = 0;
    int _defaultLevel = 0;
    std::optional<PipelineSettings> _pipeline;
    float _widthScale = 1.0f;
    float _heightScale = 1.0f;
    int _vSyncCount = 1;
    int _targetFrameRate = -1;
    int _loggedRequested = 0; // the pair last reported as cut, so each is logged once
    int _loggedMax = 0;
};

} // namespace engine::render
