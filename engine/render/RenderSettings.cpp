/*
 * Turns quality-level JSON into a list of levels and keeps the values in force for the level
 * chosen from it. File loading passes its text to the parser, which hands a complete list to
 * SetQualityLevels, and that enters the default level through SetQualityLevel. Entering a level
 * copies its defaults into separate working fields, which the setters then change without touching
 * the stored level. The level list is never empty once the constructor has run, and the index
 * clamping relies on that.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::render {

namespace {

// Tests the largest count first, so the first match is the greatest supported count not above the
// request: 16 gives 8, 6 gives 4, 3 gives 2, and 0 or a negative number gives 1.
int RoundToSampleCount(int samples) {
    if (samples >= 8) return 8;
    if (samples >= 4) return 4;
    if (samples >= 2) return 2;
    return 1;
}

// A level from its JSON object; throws std::runtime_error saying what is wrong.
QualityLevel ReadLevel(const nlohmann::json& node, std::size_t index) {
    const std::string where = "levels[" + std::to_string(index) + "]";
    if (!node.is_object()) throw std::runtime_error(where + " must be an object");
    // An unknown member fails the whole level, so a misspelt key is reported instead of silently
    // leaving its default in place.
    for (const auto& [key, value] : node.items())
        if (key != "name" && key != "vSync" && key != "targetFrameRate" && key != "pipeline")
            throw std::runtime_error(where + ": unknown member \"" + key + "\"");
    QualityLevel level;
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty())
        throw std::runtime_error(where + ": \"name\" must be a non-empty text");
    level.name = name->get<std::string>();
    if (const auto v = node.find("vSync"); v != node.end()) {
        if (!v->is_boolean()) throw std::runtime_error(where + ": \"vSync\" must be true or false");
        level.vSync = v->get<bool>();
    }
    if (const auto r = node.find("targetFrameRate"); r != node.end()) {
        if (!r->is_number_integer())
            throw std::runtime_error(where + ": \"targetFrameRate\" must be an integer");
        level.targetFrameRate = r->get<int>();
    }
    if (const auto p = node.find("pipeline"); p != node.end()) {
        if (!p->is_object()) throw std::runtime_error(where + ": \"pipeline\" must be an object");
        // Values pass through the setters, so out-of-range numbers are adjusted rather than
        // rejected: 6 samples become 4 and a scale of 5 becomes 2. Only a wrong key or type
        // throws.
        PipelineSettings pipeline;
        for (const auto& [key, value] : p->items()) {
            if (key == "msaaSamples" && value.is_number_integer())
                pipeline.SetMsaaSamples(value.get<int>());
            else if (key == "renderScale" && value.is_number())
                pipeline.SetRenderScale(value.get<float>());
            else
                throw std::runtime_error(where + ".pipeline: \"" + key +
                                         "\" is not \"msaaSamples\" (integer) or \"renderScale\" (number)");
        }
        // Reached even for an empty object, which therefore gives pipeline settings of 1 sample
        // and scale 1, unlike a missing "pipeline", which gives none.
        level.pipeline = pipeline;
    }
    return level;
}

} // namespace

void PipelineSettings::SetMsaaSamples(int samples) {
    _msaaSamples = RoundToSampleCount(samples);
}

void PipelineSettings::SetRenderScale(float scale) {
    _renderScale = std::clamp(scale, 0.1f, 2.0f);
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

RenderSettings::RenderSettings() {
    QualityLevel fallback;
    fallback.name = "Default";
    fallback.pipeline = PipelineSettings();
    // Establishes the non-empty level list and fills the working fields from it.
    SetQualityLevels({fallback}, 0);
}

bool RenderSettings::LoadQualityLevels(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Error("Quality levels '" + file.string() + "': cannot read the file");
        return false;
    }
    return ParseQualityLevels(text.str(), file.string());
}

bool RenderSettings::ParseQualityLevels(std::string_view text, std::string_view source) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the top level must be an object");
        const auto levels = root.find("levels");
        if (levels == root.end() || !levels->is_array() || levels->empty())
            throw std::runtime_error("\"levels\" must be a non-empty array");
        // Levels gather in a local vector, so a throw at any entry leaves the current settings
        // untouched.
        std::vector<QualityLevel> read;
        for (std::size_t i = 0; i < levels->size(); ++i)
            read.push_back(ReadLevel((*levels)[i], i));
        int defaultLevel = static_cast<int>(read.size()) - 1;
        if (const auto d = root.find("defaultLevel"); d != root.end()) {
            // A value that is not a string takes the same error path as an unknown name. With
            // duplicate names, the first match wins.
            const auto named = d->is_string()
                                   ? std::find_if(read.begin(), read.end(),
                                                  [&](const QualityLevel& l) { return l.name == *d; })
                                   : read.end();
            if (named == read.end()) throw std::runtime_error("\"defaultLevel\" must name one of the levels");
            defaultLevel = static_cast<int>(named - read.begin());
        }
        SetQualityLevels(std::move(read), defaultLevel);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Quality levels '" + std::string(source) + "': " + error.what());
        return false;
    }
}

bool RenderSettings::SetQualityLevels(std::vector<QualityLevel> levels, int defaultLevel) {
    if (levels.empty()) return false;
    _levels = std::move(levels);
    // The new list must already be in place here, since both this clamp and SetQualityLevel read
    // it. With 3 levels, a default of 7 becomes 2.
    _defaultLevel = std::clamp(defaultLevel, 0, static_cast<int>(_levels.size()) - 1);
    SetQualityLevel(_defaultLevel);
    return true;
}

std::vector<std::string> RenderSettings::QualityLevelNames() const {
    std::vector<std::string> names;
    for (const QualityLevel& level : _levels)
        names.push_back(level.name);
    return names;
}

void RenderSettings::SetQualityLevel(int level) {
    const int last = static_cast<int>(_levels.size()) - 1;
    if (level < 0 || level > last) {
        const int clamped = std::clamp(level, 0, last);
        Log::Warning("Quality level " + std::to_string(level) + " does not exist; using " +
                     std::to_string(clamped) + " (\"" + _levels[static_cast<std::size_t>(clamped)].name +
                     "\")");
        level = clamped;
    }
    _level = level;
    const QualityLevel& chosen = _levels[static_cast<std::size_t>(level)];
    // This is a copy, so edits made through Pipeline() last only until a level is entered again,
    // even the same one. Don't keep a pointer from Pipeline() across this call: a level without
    // settings destroys the object it points to.
    _pipeline = chosen.pipeline;
    _vSyncCount = chosen.vSync ? 1 : 0;
    _targetFrameRate = chosen.targetFrameRate;
    _widthScale = 1.0f;
    _heightScale = 1.0f;
}

int RenderSettings::EffectiveMsaaSamples(int deviceMax) {
    const int requested = MsaaSamples();
    // A device reporting 0 or less counts as offering one sample. For example, 8 requested with 4
    // offered returns 4, while the stored request stays 8.
    const int offered = std::max(deviceMax, 1);
    if (requested <= offered) return requested;
    if (requested != _loggedRequested || offered != _loggedMax) {
        _loggedRequested = requested;
        _loggedMax = offered;
        Log::Warning("Multisampling: " + std::to_string(requested) +
                     " samples asked for, the device offers " + std::to_string(offered) + "; drawing with " +
                     std::to_string(offered));
    }
    return offered;
}

void RenderSettings::ResizeBuffers(float widthScale, float heightScale) {
    // Each call replaces the previous scale instead of multiplying it, so 0.5 passed twice stays
    // 0.5.
    _widthScale = std::clamp(widthScale, 0.1f, 1.0f);
    _heightScale = std::clamp(heightScale, 0.1f, 1.0f);
}

void RenderSettings::SetVSyncCount(int count) {
    _vSyncCount = std::clamp(count, 0, 4);
}

void RenderSettings::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, the single value for no cap.
    _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

} // namespace engine::render
