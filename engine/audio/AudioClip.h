#pragma once
// A sound as the game plays it: decoded to float samples when it loads, with its length known
// even while its samples are unloaded. Catalog kind "clip":
//   {"address": "Audio/Player/Test_Voice.mp3", "type": "clip", "labels": ["Player"]}
// loads through engine::Assets by address or label like any asset:
//   auto handle = engine::Assets::Load<engine::audio::AudioClip>("Audio/Player/Test_Voice.mp3");
// Unloading drops the samples but keeps the file's bytes, so loading them again needs no file
// access; a voice that is playing keeps the samples it started with until it ends.
// Main thread only.

#include "engine/assets/Asset.h"
#include "engine/audio/ClipDecoders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioClip : public Asset {
public:
    static constexpr std::string_view KindName = "clip";

    // Decodes a sound file's bytes; throws std::runtime_error when they are not a usable sound.
    explicit AudioClip(std::vector<std::uint8_t> fileBytes);
    // A clip of samples made in code (interleaved, one or two channels); it has no file to reload
    // from, so unloading it is refused.
    AudioClip(int channels, int sampleRate, std::vector<float> samples);

    // Duration in seconds, also while unloaded.
    float Length() const;
    // Samples per channel.
    std::size_t FrameCount() const { return _frames; }
    // 1 (mono) or 2 (stereo).
    int Channels() const { return _channels; }
    // Samples per second per channel.
    int SampleRate() const { return _sampleRate; }

    // True while the decoded samples are in memory.
    bool AudioDataLoaded() const { return _samples != nullptr; }
    // Decodes the samples again if they were unloaded; true once they are loaded.
    bool LoadAudioData();
    // Drops the decoded samples (a clip made in code keeps them); playing voices keep theirs.
    void UnloadAudioData();
    // The decoded samples, or null while unloaded.
    const std::shared_ptr<const ClipSamples>& Samples() const { return _samples; }

private:
    std::vector<std::uint8_t> _fileBytes;
    std::shared_ptr<const ClipSamples> _samples;
    std::size_t _frames = 0;
    int _channels = 0;
    int _sampleRate = 0;
};

} // namespace engine::audio
