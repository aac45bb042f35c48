#pragma once
// Decoding sound files to float samples. The format is told by the file's first bytes, not
// by its name: RIFF/WAVE, Ogg Vorbis and MPEG audio (layer III, with or without an ID3 tag).
// WAV is read here rather than through SDL so that the engine library stays free of the
// platform layer; Ogg goes through a private copy of stb_vorbis and MP3 through libmpg123.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::audio {

// Decoded sound: interleaved float samples in [-1, 1], one or two channels.
struct ClipSamples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> data;

    // Samples per channel.
    std::size_t FrameCount() const {
        return channels > 0 ? data.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Duration in seconds.
    float Length() const;
};

// The container a file's first bytes announce.
enum class SoundFormat { Unknown, Wav, Ogg, Mp3 };

// The format of a file from its leading bytes.
SoundFormat DetectSoundFormat(std::span<const std::uint8_t> bytes);
// Decodes any supported file; throws std::runtime_error saying why it cannot.
ClipSamples DecodeSound(std::span<const std::uint8_t> bytes);
// Integer PCM (8, 16, 24, 32 bit) and 32-bit float WAV, plain or extensible header.
ClipSamples DecodeWav(std::span<const std::uint8_t> bytes);
// Ogg Vorbis.
ClipSamples DecodeOgg(std::span<const std::uint8_t> bytes);
// MPEG audio through libmpg123.
ClipSamples DecodeMp3(std::span<const std::uint8_t> bytes);

} // namespace engine::audio
