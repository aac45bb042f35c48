/*
 * Builds a mixer from JSON and answers volume queries on its tree. Parse fills _groups depth
 * first, then resolves each parameter to a group by its full path, so groups must exist before
 * parameters are read. SetParameter writes straight into the group's _volumeDb, and OutputVolume
 * reads it back along the parent chain on each call, with nothing cached. The mixer owns its
 * groups, and the handles given out share ownership of the whole mixer.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ContentAssets.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine::audio {

namespace {

using Json = nlohmann::ordered_json;

[[maybe_unused]] const bool registered = [] {
    AssetKinds::Register(
        std::string(AudioMixer::KindName), [](const AssetSource& source) -> std::shared_ptr<Asset> {
            // The view borrows the source's bytes for this call only; Parse copies each name it
            // keeps.
            return AudioMixer::Parse(
                std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
        });
    RegisterAssetClass<AudioMixer>();
    return true;
}();

// A missing volume means 0 dB, a factor of 1, so the group passes its parent's level through.
float VolumeOf(const Json& entry, const std::string& where) {
    auto volume = entry.find("volume");
    if (volume == entry.end()) return 0.0f;
    if (!volume->is_number()) throw std::runtime_error(where + ": \"volume\" must be a number of dB");
    return volume->get<float>();
}

} // namespace

// Multiplies factors rather than adding decibels, so one group at -80 dB silences everything below
// it. A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
float MixerGroup::OutputVolume() const {
    float volume = 1.0f;
    for (const MixerGroup* group = this; group; group = group->_parent)
        volume *= AudioMixer::DecibelsToLinear(group->_volumeDb);
    return volume;
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The formula would still give 0.0001 at -80 dB; the cut makes it exactly 0.
    if (decibels <= -80.0f) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("invalid JSON: ") + e.what());
    }
    if (!json.is_object()) throw std::runtime_error("a mixer is a JSON object");
    // Must be owned by a shared_ptr, since Share calls shared_from_this. If a later check throws,
    // the half-built mixer is dropped with this pointer.
    auto mixer = std::make_shared<AudioMixer>();

    // Depth first, so a parent always comes before its children and FindGroups keeps tree order.
    auto addGroups = [&](auto&& self, const Json& list, MixerGroup* parent,
                         const std::string& where) -> void {
        if (!list.is_array()) throw std::runtime_error(where + " must be a list of groups");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list[i];
            // Error positions grow with the recursion, for example "groups[0].children[1]".
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) throw std::runtime_error(at + " must be an object");
            auto name = entry.find("name");
            // A '/' inside a name would make one group's path look like a parent and child.
            if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() ||
                name->get<std::string>().find('/') != std::string::npos)
                throw std::runtime_error(at + ": \"name\" must be a text without '/'");
            auto group = std::make_unique<MixerGroup>();
            group->_name = name->get<std::string>();
            group->_path = parent ? parent->_path + "/" + group->_name : group->_name;
            group->_parent = parent;
            group->_mixer = mixer.get();
            group->_volumeDb = VolumeOf(entry, at);
            // Only full paths must be unique: "Master/Music" and "Effects/Music" can both exist.
            for (const auto& existing : mixer->_groups)
                if (existing->_path == group->_path)
                    throw std::runtime_error(at + ": a second group at \"" + group->_path + "\"");
            // Taken before the move empties group. It stays valid while the recursion grows
            // _groups, because the vector moves the unique_ptrs and not the groups they own.
            MixerGroup* added = group.get();
            mixer->_groups.push_back(std::move(group));
            if (auto children = entry.find("children"); children != entry.end())
                self(self, *children, added, at + ".children");
        }
    };
    if (auto groups = json.find("groups"); groups != json.end())
        addGroups(addGroups, *groups, nullptr, "groups");

    if (auto parameters = json.find("parameters"); parameters != json.end()) {
        if (!parameters->is_array()) throw std::runtime_error("\"parameters\" must be a list");
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const Json& entry = (*parameters)[i];
            const std::string at = "parameters[" + std::to_string(i) + "]";
            // An entry that is not an object gives end() for both lookups and so reaches the same
            // error as a missing key.
            auto name = entry.is_object() ? entry.find("name") : entry.end();
            auto group = entry.is_object() ? entry.find("group") : entry.end();
            if (name == entry.end() || !name->is_string() || group == entry.end() || !group->is_string())
                throw std::runtime_error(at + " needs a \"name\" and a \"group\" path");
            // Needs the exact full path, unlike FindGroup: "Music" does not reach "Master/Music"
            // here.
            MixerGroup* target = nullptr;
            for (const auto& candidate : mixer->_groups)
                if (candidate->_path == group->get<std::string>()) target = candidate.get();
            if (!target) throw std::runtime_error(at + ": no group at \"" + group->get<std::string>() + "\"");
            // Names are unique because lookups stop at the first match. Two parameters may still
            // drive the same group.
            for (const Parameter& existing : mixer->_parameters)
                if (existing.name == name->get<std::string>())
                    throw std::runtime_error(at + ": a second parameter \"" + existing.name + "\"");
            mixer->_parameters.push_back({name->get<std::string>(), target});
        }
    }
    return mixer;
}

// Uses the aliasing constructor: the pointer addresses the group but counts as an owner of the
// mixer.
std::shared_ptr<MixerGroup> AudioMixer::Share(MixerGroup& group) {
    return std::shared_ptr<MixerGroup>(shared_from_this(), &group);
}

// Depth-first filling puts the first top group at index 0.
std::shared_ptr<MixerGroup> AudioMixer::OutputGroup() {
    return _groups.empty() ? nullptr : Share(*_groups.front());
}

namespace {
// Matches whole path segments only. For "Master/Music", "Music" matches because index 12 - 5 - 1 =
// 6 holds '/', while "sic" fails because the character before it is 'u'.
bool PathMatches(const std::string& full, std::string_view path) {
    return full == path ||
           (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/');
}
} // namespace

std::vector<std::shared_ptr<MixerGroup>> AudioMixer::FindGroups(std::string_view path) {
    std::vector<std::shared_ptr<MixerGroup>> found;
    if (path.empty()) return found;
    for (const auto& group : _groups)
        if (PathMatches(group->_path, path)) found.push_back(Share(*group));
    return found;
}

std::shared_ptr<MixerGroup> AudioMixer::FindGroup(std::string_view path) {
    if (path.empty()) return nullptr;
    for (const auto& group : _groups)
        if (PathMatches(group->_path, path)) return Share(*group);
    return nullptr;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    // A NaN or infinity stored here would spread through OutputVolume to every group below.
    if (!std::isfinite(decibels)) return false;
    for (Parameter& parameter : _parameters)
        if (parameter.name == name) {
            parameter.group->_volumeDb = decibels;
            return true;
        }
    return false;
}

bool AudioMixer::GetParameter(std::string_view name, float& decibels) const {
    for (const Parameter& parameter : _parameters)
        if (parameter.name == name) {
            decibels = parameter.group->_volumeDb;
            return true;
        }
    return false;
}

} // namespace engine::audio
