#pragma once
// Registry manager: the game's mixer. Maps the three channels to mixer groups, turns channel
// volumes on the settings scale 0..100 into decibels, and plays fire-and-forget sounds at a point.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AssetRef.h"
#include "engine/toolkit/Manager.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Managers {

// The mixer channels every sound is routed through; content stores the integer.
enum class AudioChannelType : int {
    Master = 0,
    Music = 1,
    Effect = 2,
};

class AudioManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.AudioManager")
public:
    static constexpr std::string_view MasterVolumeParameterName = "MasterVolume";
    static constexpr std::string_view MusicVolumeParameterName = "MusicVolume";
    static constexpr std::string_view EffectVolumeParameterName = "EffectVolume";
    // Name of the temporary objects that carry one-shot sounds.
    static constexpr std::string_view OneShotObjectName = "Custom one shot audio";

    // The mixer asset (editor-set on the template).
    engine::AssetRef<engine::audio::AudioMixer> audioMixer;

    // The channel's group; throws std::out_of_range for a value outside 0..2 and
    // std::runtime_error when the mixer or the group is missing.
    std::shared_ptr<engine::audio::MixerGroup> GetAudioMixerGroup(AudioChannelType channelType) const;
    // Sets any channel's volume from the 0..100 scale; throws std::out_of_range for a bad channel.
    void SetMusicVolume(AudioChannelType channelType, float volume);
    // The channel's volume as a fraction 0..1; throws std::out_of_range for a bad channel.
    float GetMusicVolume(AudioChannelType channelType) const;
    // Plays a clip once on a temporary object at `point` that removes itself when the clip ends.
    void PlaySoundAtPoint(std::shared_ptr<engine::audio::AudioClip> clip, const engine::Vector3& point,
                          AudioChannelType channelType, int spatialBlend, int priority);
    // Plays one clip of the list, chosen at random, positional and at priority 10.
    void PlayRandomSoundAtPoint(const std::vector<std::shared_ptr<engine::audio::AudioClip>>& clips,
                                const engine::Vector3& point, AudioChannelType channelType);
};

} // namespace Managers
