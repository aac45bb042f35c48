/*
 * Turns a complete Ogg Vorbis file in memory into interleaved float samples. The decoder opens on
 * the caller's bytes and reports channel count and rate, then a loop appends one block after
 * another until no frames are left. The decoder handle is a raw pointer, so an early exit added
 * after the opening has to close it too.
 */
#include "engine/audio/ClipDecoders.h"

// A private copy of the decoder, as the picture loader keeps its own: it needs no extra library
// and cannot clash with another module's use of stb.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The C headers it includes come first, so that only the decoder itself lands in the namespace.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
namespace {
#include <stb/stb_vorbis.h>
}
#pragma GCC diagnostic pop

#include <climits>
#include <stdexcept>
#include <string>

namespace engine::audio {

ClipSamples DecodeOgg(std::span<const std::uint8_t> bytes) {
    // The decoder takes its length as an int, so a larger size would be cut by the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw std::runtime_error("the Ogg file is too large");
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis)
        throw std::runtime_error("cannot decode the Ogg Vorbis stream (error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels != 1 && info.channels != 2) {
        // Closed before the throw, since nothing else owns the handle; info is a copy, so the
        // message can still read it.
        stb_vorbis_close(vorbis);
        throw std::runtime_error("only mono and stereo sounds are supported, not " +
                                 std::to_string(info.channels) + " channels");
    }
    ClipSamples out;
    out.channels = info.channels;
    out.sampleRate = static_cast<int>(info.sample_rate);
    const unsigned int expected = stb_vorbis_stream_length_in_samples(vorbis);
    // The length counts frames, so stereo needs twice as many floats. It only sizes the
    // reservation: the loop decides what is stored, and a length of 0 just costs reallocations.
    out.data.reserve(static_cast<std::size_t>(expected) * static_cast<std::size_t>(info.channels));
    float block[4096];
    // Rounded down to whole frames: 4096 floats hold 4096 mono or 2048 stereo frames.
    const int blockFloats = static_cast<int>(sizeof block / sizeof block[0]) / info.channels * info.channels;
    for (;;) {
        const int frames =
            stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, block, blockFloats);
        if (frames <= 0) break;
        out.data.insert(out.data.end(), block, block + frames * info.channels);
    }
    stb_vorbis_close(vorbis);
    if (out.data.empty()) throw std::runtime_error("the Ogg Vorbis stream holds no samples");
    return out;
}

} // namespace engine::audio
