#pragma once
// The mixer asset: a tree of groups, each with a volume in decibels, and exposed parameters
// that name a group's volume so settings can change it. Catalog kind "mixer"; the file:
//   { "groups": [ {"name": "Master", "volume": 0, "children": [ {"name": "Music"}, ... ]} ],
//     "parameters": [ {"name": "MusicVolume", "group": "Master/Music"} ] }
// "volume" is in dB (default 0); a parameter starts at its group's volume. A source routed to
// a group is heard at the product of the linear volumes along the group's chain to the top.
// Main thread only.

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioMixer;

// One group of the tree. Handed out as a shared pointer that keeps its whole mixer alive.
class MixerGroup {
public:
    // The group's own name ("Music").
    const std::string& Name() const { return _name; }
    // The names from the top group down, joined by '/' ("Master/Music").
    const std::string& Path() const { return _path; }
    // The group above, or nullptr for a top group.
    const MixerGroup* Parent() const { return _parent; }
    // The mixer the group belongs to.
    const AudioMixer& Mixer() const { return *_mixer; }
    // The group's own volume in dB.
    float VolumeDb() const { return _volumeDb; }
    // The linear factor of the whole chain: this group's and every group's above it.
    float OutputVolume() const;

private:
    friend class AudioMixer;
    std::string _name;
    std::string _path;
    MixerGroup* _parent = nullptr;
    AudioMixer* _mixer = nullptr;
    float _volumeDb = 0.0f;
};

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr std::string_view KindName = "mixer";

    // Builds the mixer from its JSON text; throws std::runtime_error naming what is wrong.
    static std::shared_ptr<AudioMixer> Parse(std::string_view json);

    // The first top group: where the mixer's own output goes; null for a mixer without groups.
    std::shared_ptr<MixerGroup> OutputGroup();
    // Every group whose path is `path` or ends with "/" + `path`, in tree order (parents first).
    std::vector<std::shared_ptr<MixerGroup>> FindGroups(std::string_view path);
    // The first of those, or nullptr (without building the list).
    std::shared_ptr<MixerGroup> FindGroup(std::string_view path);
    // Sets an exposed parameter in dB; false (and nothing changes) for an unknown name or a value
    // that is not a finite number.
    bool SetParameter(std::string_view name, float decibels);
    // Reads an exposed parameter in dB into `decibels`; false (and `decibels` untouched) when
    // no parameter has the name.
    bool GetParameter(std::string_view name, float& decibels) const;

    // dB to a linear factor; -80 dB and below is silence.
    static float DecibelsToLinear(float decibels);

private:
    struct Parameter {
        std::string name;
        MixerGroup* group;
    };
    std::shared_ptr<MixerGroup> Share(MixerGroup& group);

    std::vector<std::unique_ptr<MixerGroup>> _groups; // tree order
    std::vector<Parameter> _parameters;
};

} // namespace engine::audio
