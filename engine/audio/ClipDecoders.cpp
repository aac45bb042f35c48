/*
 * Recognises a sound file by its leading bytes and turns it into interleaved float samples.
 * DecodeSound passes the bytes to the decoder for the detected format. DecodeWav walks the chunks,
 * noting the format and where the data lies, checks them once the walk is done, and converts each
 * sample with PcmSample. Multi-byte values are assembled byte by byte as little-endian, so neither
 * alignment nor the machine's byte order matters.
 */
#include "engine/audio/ClipDecoders.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::audio {

// Divides in double and narrows last, so long clips keep their precision. A rate of 0 gives 0
// instead of a division by zero.
float ClipSamples::Length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(FrameCount()) / sampleRate) : 0.0f;
}

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view tag) {
    // The size test comes first, so a short file fails the match instead of being read past its
    // end.
    return bytes.size() >= offset + tag.size() &&
           std::memcmp(bytes.data() + offset, tag.data(), tag.size()) == 0;
}

std::uint32_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}

std::uint32_t Read32(const std::uint8_t* p) {
    // Each byte is widened before shifting; a top byte of 0x80 or more shifted by 24 as an int
    // would run into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// An MPEG audio frame header: eleven set sync bits, then a layer that is not the reserved one.
bool IsMpegFrameSync(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x06) != 0;
}

// Codes from the first field of the format chunk; the extensible one says that the real code sits
// further on.
constexpr std::uint32_t WavePcm = 1;
constexpr std::uint32_t WaveFloat = 3;
constexpr std::uint32_t WaveExtensible = 0xFFFE;

float PcmSample(const std::uint8_t* p, std::uint32_t bits, bool isFloat) {
    if (isFloat) {
        float value;
        std::uint32_t raw = Read32(p);
        // Copies the bit pattern, as a pointer cast would break aliasing rules. Float samples are
        // passed on without scaling or clamping.
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bits) {
    case 8:
        // Silence is 128: 0 becomes -1, 128 becomes 0 and 255 becomes about 0.992.
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f; // 8-bit WAV is unsigned
    case 16:
        // The cast to int16_t restores the sign: 0x8000 becomes -32768 and so -1.0.
        return static_cast<float>(static_cast<std::int16_t>(Read16(p))) / 32768.0f;
    case 24: {
        // The three bytes fill the top of the word so that the shift back by 8 carries the sign
        // down. Bytes 00 00 80 give 0x80000000, then -8388608, then -1.0.
        std::int32_t v =
            static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<std::uint32_t>(p[2]) << 24));
        return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default:
        // DecodeWav lets only 8, 16, 24 and 32 bits through, so this case is 32-bit integer.
        return static_cast<float>(static_cast<std::int32_t>(Read32(p))) / 2147483648.0f;
    }
}

} // namespace

SoundFormat DetectSoundFormat(std::span<const std::uint8_t> bytes) {
    // Bytes 4 to 7 hold the RIFF size, which is not compared with the real length.
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return SoundFormat::Wav;
    if (StartsWith(bytes, 0, "OggS")) return SoundFormat::Ogg;
    if (StartsWith(bytes, 0, "ID3") || IsMpegFrameSync(bytes)) return SoundFormat::Mp3;
    return SoundFormat::Unknown;
}

ClipSamples DecodeSound(std::span<const std::uint8_t> bytes) {
    switch (DetectSoundFormat(bytes)) {
    case SoundFormat::Wav:
        return DecodeWav(bytes);
    case SoundFormat::Ogg:
        return DecodeOgg(bytes);
    case SoundFormat::Mp3:
        return DecodeMp3(bytes);
    case SoundFormat::Unknown:
        break;
    }
    throw std::runtime_error("not a WAV, Ogg Vorbis or MP3 file");
}

ClipSamples DecodeWav(std::span<const std::uint8_t> bytes) {
    if (DetectSoundFormat(bytes) != SoundFormat::Wav) throw std::runtime_error("not a RIFF/WAVE file");
    std::uint32_t format = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // Skips the "RIFF" tag, the size and the "WAVE" tag, 4 bytes each.
    std::size_t at = 12;
    // Fewer than 8 bytes at the end cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        // A size larger than what follows is a cut-off or damaged file: refused, since reading on
        // would leave the buffer and guessing would play noise.
        const std::size_t size = Read32(chunk + 4);
        // The loop condition guarantees at + 8 <= bytes.size(), so this subtraction cannot wrap.
        if (size > bytes.size() - at - 8)
            throw std::runtime_error("a WAV chunk runs past the end of the file");
        if (StartsWith(bytes, at, "fmt ")) {
            if (size < 16) throw std::runtime_error("the WAV format chunk is too short");
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = Read32(chunk + 12);
            blockAlign = Read16(chunk + 20);
            bits = Read16(chunk + 22);
            if (format == WaveExtensible) {
                if (size < 40) throw std::runtime_error("the WAV extensible format chunk is too short");
                format = Read16(chunk + 8 + 24); // the sub-format GUID starts with the plain format code
            }
            haveFormat = true;
        } else if (StartsWith(bytes, at, "data")) {
            // Only the place is noted, since the format chunk may come later. If there are several
            // data chunks, the last one counts.
            data = chunk + 8;
            dataSize = size;
        }
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14. Unknown chunks are stepped over the same
        // way.
        at += 8 + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat) throw std::runtime_error("the WAV file has no format chunk");
    if (!data) throw std::runtime_error("the WAV file has no data chunk");
    const bool isFloat = format == WaveFloat;
    if (format != WavePcm && !isFloat)
        throw std::runtime_error("WAV sample format " + std::to_string(format) + " is not supported");
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        throw std::runtime_error("WAV samples of " + std::to_string(bits) + " bits are not supported");
    if (channels != 1 && channels != 2)
        throw std::runtime_error("only mono and stereo sounds are supported, not " +
                                 std::to_string(channels) + " channels");
    if (rate == 0) throw std::runtime_error("the WAV file has a sample rate of 0");
    const std::uint32_t sampleBytes = bits / 8;
    // A larger value is kept as the stride, so padding between frames is skipped. A smaller one is
    // raised: 16-bit stereo needs at least 2 * 2 = 4. This also rules out dividing by zero below.
    if (blockAlign < sampleBytes * channels) blockAlign = sampleBytes * channels;

    ClipSamples out;
    out.channels = static_cast<int>(channels);
    out.sampleRate = static_cast<int>(rate);
    // A trailing partial frame is dropped: 10 bytes at 4 per frame give 2 frames. An empty data
    // chunk gives a clip of no frames, not an error.
    const std::size_t frames = dataSize / blockAlign;
    out.data.resize(frames * channels);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::uint32_t c = 0; c < channels; ++c)
            out.data[f * channels + c] = PcmSample(data + f * blockAlign + c * sampleBytes, bits, isFloat);
    return out;
}

} // namespace engine::audio
