/*
 * Checks that sound files become float samples on a scale from -1 to 1, and that unusable files
 * are refused with a reason. WAV inputs are built in memory from a WavLayout by MakeWav, then
 * damaged byte by byte where a test needs a broken file. An Ogg file is read from the test data,
 * while MP3 and the game's own sounds are loaded as AudioClip assets by address or by labels,
 * which needs a TestWorld to step the loading.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDecoders.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Assets;
using engine::LoadStatus;
using engine::audio::AudioClip;
using engine::audio::ClipSamples;
using engine::audio::DecodeSound;
using engine::testing::TestWorld;

using Bytes = std::vector<std::uint8_t>;

// Appends the lowest bytes of the value, least significant first, as WAV stores its numbers: the
// value 40 in 4 bytes becomes 40, 0, 0, 0.
void Put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Appends just the four letters of a chunk name, without the string's closing zero.
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAV file built field by field, so each case states exactly what the reader is given.
struct WavLayout {
    // The WAV format code: 1 is integer PCM, 3 is floating point and 6 is A-law, which the refusal
    // test uses.
    std::uint32_t format = 1;
    std::uint32_t channels = 1;
    std::uint32_t bits = 16;
    // Writes the longer format chunk, in which the real format code moves into the extension.
    bool extensible = false;
    bool oddChunkFirst = false; // an odd-sized chunk before "fmt ", which must be padded over
    Bytes data;
};

// Builds everything after the RIFF size field first, because that field must hold the length of
// what follows it. The sizes written are honest; tests that need a false one change the finished
// bytes.
Bytes MakeWav(const WavLayout& layout) {
    Bytes body;
    PutTag(body, "WAVE");
    if (layout.oddChunkFirst) {
        PutTag(body, "LIST");
        // The declared size is 3, but a fourth byte follows, since chunks start at even offsets. A
        // reader that skips only 3 bytes would look for "fmt " one byte too early.
        Put(body, 3, 4);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    PutTag(body, "fmt ");
    // The plain chunk is 16 bytes. The extensible one adds a 2-byte length and 22 bytes of
    // extension, 40 in all, and puts 0xFFFE where the format code would be.
    Put(body, layout.extensible ? 40 : 16, 4);
    Put(body, layout.extensible ? 0xFFFE : layout.format, 2);
    Put(body, layout.channels, 2);
    Put(body, 8000, 4);
    // Bytes per second, then bytes per frame: 24-bit stereo gives 8000 * 2 * 24 / 8 = 48000 and 6.
    Put(body, 8000 * layout.channels * layout.bits / 8, 4);
    Put(body, layout.channels * layout.bits / 8, 2);
    Put(body, layout.bits, 2);
    if (layout.extensible) {
        // The 22 bytes of the extension are 2 for the valid bits, 4 for the speaker mask and 16
        // for the GUID, whose first 2 bytes carry the format code.
        Put(body, 22, 2);
        Put(body, layout.bits, 2);
        Put(body, 0, 4);
        Put(body, layout.format, 2); // the GUID's leading format code; the rest does not matter here
        body.insert(body.end(), 14, 0);
    }
    PutTag(body, "data");
    Put(body, static_cast<std::uint32_t>(layout.data.size()), 4);
    body.insert(body.end(), layout.data.begin(), layout.data.end());
    Bytes file;
    PutTag(file, "RIFF");
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes out;
    for (float v : values) {
        // Copies the float's bits into an integer, so that Put can write them in file order
        // whatever the byte order of the machine.
        std::uint32_t raw;
        std::memcpy(&raw, &v, 4);
        Put(out, raw, 4);
    }
    return out;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector here, so the failure shows up only when
    // the bytes are decoded.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

struct WavCase {
    const char* name;
    WavLayout layout;
    int channels;
    std::vector<float> samples;
};

TEST(ClipDecode, WavSampleFormatsDecodeToTheSameScale) {
    // Every format is scaled by its own full range. In 16 bits, 0x4000 is 16384 / 32768 = 0.5, and
    // the largest value stays just below 1. In 8 bits the middle is 128, so 192 becomes (192 -
    // 128) / 128 = 0.5. In 24 bits, 0xC00000 is negative and gives -0.5.
    const WavCase cases[] = {
        {"16-bit mono",
         {1, 1, 16, false, false, {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F}},
         1,
         {0.5f, -1.0f, 32767.0f / 32768}},
        {"8-bit is unsigned", {1, 1, 8, false, false, {128, 0, 192}}, 1, {0.0f, -1.0f, 0.5f}},
        {"24-bit stereo", {1, 2, 24, false, false, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}}, 2, {0.5f, -0.5f}},
        {"32-bit float", {3, 1, 32, false, false, FloatBytes({0.25f, -0.75f})}, 1, {0.25f, -0.75f}},
        {"extensible 16-bit", {1, 1, 16, true, false, {0x00, 0xC0}}, 1, {-0.5f}},
        {"odd chunk before the format", {1, 1, 16, false, true, {0x00, 0x20}}, 1, {0.25f}},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipSamples decoded = DecodeSound(MakeWav(c.layout));
        EXPECT_EQ(decoded.channels, c.channels);
        EXPECT_EQ(decoded.sampleRate, 8000);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(decoded.data.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_FLOAT_EQ(decoded.data[i], c.samples[i]) << i;
    }
}

TEST(ClipDecode, UnusableFilesAreRefusedWithTheReason) {
    Bytes noData = MakeWav({});
    // With no sample data the file ends in the chunk's 4-byte name and 4-byte size, so removing 8
    // bytes removes the chunk whole.
    noData.resize(noData.size() - 8); // drop the data chunk's header
    Bytes cutData = MakeWav({1, 1, 16, false, false, {1, 2, 3, 4}});
    cutData.resize(cutData.size() - 2); // the data chunk declares 4 bytes, 2 follow
    Bytes hugeData = MakeWav({1, 1, 16, false, false, {1, 2}});
    // The size field starts 6 bytes from the end: its own 4 bytes and the 2 data bytes after it.
    const std::size_t dataSize = hugeData.size() - 6;
    // A bounds check that added this size to an offset in 32 bits would wrap around and let the
    // chunk through.
    for (int i = 0; i < 4; ++i)
        hugeData[dataSize + i] = 0xFF; // a size near 4 GiB
    Bytes cutFormat = MakeWav({});
    // Keeps the 12 bytes of the RIFF header, the 8 bytes of the chunk's name and size, and 10 of
    // its 16 content bytes.
    cutFormat.resize(12 + 8 + 10); // the format chunk declares 16 bytes, 10 follow
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"three channels", MakeWav({1, 3, 16, false, false, {0, 0, 0, 0, 0, 0}}), "only mono and stereo"},
        {"a-law", MakeWav({6, 1, 8, false, false, {0}}), "WAV sample format 6 is not supported"},
        {"12-bit", MakeWav({1, 1, 12, false, false, {0, 0}}), "12 bits are not supported"},
        {"no data chunk", noData, "has no data chunk"},
        {"data chunk cut short", cutData, "a WAV chunk runs past the end of the file"},
        {"data chunk declaring 4 GiB", hugeData, "a WAV chunk runs past the end of the file"},
        {"format chunk cut short", cutFormat, "a WAV chunk runs past the end of the file"},
        {"not a sound", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a WAV, Ogg Vorbis or MP3 file"},
        {"broken Ogg", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0}, "cannot decode the Ogg Vorbis stream"},
        {"MPEG sync and nothing else", Bytes{0xFF, 0xFB, 0x90, 0x00}, "MP3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecodeSound(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// The fixture is a quarter second of a 440 Hz sine at half scale, made by tools/sounds with oggenc.
TEST(ClipDecode, OggVorbisDecodesToItsTone) {
    // The path starts from the source folder given at build time, so the test does not depend on
    // the directory it runs in.
    const ClipSamples tone = DecodeSound(ReadFile(CAVE_PAWS_SOURCE_DIR "/tests/engine/audio/data/Tone.ogg"));
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.sampleRate, 22050);
    EXPECT_NEAR(tone.Length(), 0.25f, 0.005f);
    int crossings = 0;
    // Counts sign changes between neighbouring samples. A sine changes sign twice per cycle, so
    // 440 Hz over 0.25 s gives about 220 changes, and 220 / 2 / 0.25 is 440 again. The tolerance
    // of 8 Hz allows for about 4 changes more or less.
    for (std::size_t i = 1; i < tone.data.size(); ++i)
        crossings += (tone.data[i - 1] < 0.0f) != (tone.data[i] < 0.0f);
    EXPECT_NEAR(crossings / 2.0f / tone.Length(), 440.0f, 8.0f);
    // Vorbis is lossy, so the peak is only near the original half scale.
    EXPECT_NEAR(Peak(tone.data), 0.5f, 0.05f);
}

TEST(ClipDecode, TheFallbackVoiceLoadsAsAClipByAddress) {
    TestWorld world;
    auto handle = Assets::Load<AudioClip>("Audio/Player/Test_Voice.mp3");
    world.StepFrames(1);
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
    const std::shared_ptr<AudioClip> clip = handle.Result();
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // The encoder pads to whole frames; the decoder takes its padding note off again.
    EXPECT_NEAR(clip->Length(), 0.7f, 0.03f);
    EXPECT_GT(Peak(clip->Samples()->data), 0.3f) << "the voice is not silent";

    clip->UnloadAudioData();
    EXPECT_FALSE(clip->AudioDataLoaded());
    EXPECT_NEAR(clip->Length(), 0.7f, 0.03f) << "the length is known while unloaded";
    // Samples are read below, so the test must not go on if the reload failed. The reloaded data
    // must have the same frame count the clip reports.
    ASSERT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->Samples()->FrameCount(), clip->FrameCount());
    handle.Release();
}

TEST(ClipDecode, TheGameFindsItsSoundsByTheirLabelSets) {
    TestWorld world;
    // The counts are exact, so adding or removing a sound that matches one of these label sets
    // means changing the number here.
    const struct {
        std::vector<std::string> labels;
        std::size_t count;
    } sets[] = {
        {{"Player", "Movement", "Landing"}, 4},
        {{"Player", "Voice", "Game"}, 3},
        {{"Player", "Action", "Moving"}, 1},
        {{"Player", "Action", "Jumping"}, 2},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.labels.back());
        auto handle = Assets::LoadAll<AudioClip>(set.labels);
        world.StepFrames(1);
        ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
        EXPECT_EQ(handle.Result().size(), set.count);
        for (const auto& clip : handle.Result())
            EXPECT_GT(clip->Length(), 0.05f) << clip->Address();
        // Released inside the loop, after the last use of the clips, so each set is loaded under
        // its own handle.
        handle.Release();
    }
}

} // namespace
