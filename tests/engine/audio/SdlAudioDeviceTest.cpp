/*
 * Runs the SDL audio device without sound hardware, choosing SDL's driver through environment
 * variables. One test uses the disk driver, which writes the mixed samples to a file, and waits
 * for a one-shot played by a SoundSource to arrive there. The other names a driver that does not
 * exist and checks that opening fails with a single warning while sources still keep time. The
 * variables must be set before the device is opened, and ScopedVariable puts them back afterwards.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::LogLevel;
using engine::audio::AudioClip;
using engine::audio::AudioSystem;
using engine::audio::SdlAudioDevice;
using engine::audio::SoftwareMixer;
using engine::audio::SoundSource;
using engine::testing::TestWorld;

// Sets an environment variable for the test's length.
class ScopedVariable {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // name is kept as a bare pointer, so it must outlive this object; the callers pass literals.
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty text, so it is removed again.
        if (_previous)
            setenv(_name, _previous->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

// Reads the file as raw floats. It may be read while the device thread is still writing, so an
// incomplete last value is dropped: 10 bytes give 2 floats. A missing or empty file gives an empty
// list, whose Peak is 0, and the wait below simply goes on.
std::vector<float> FloatsIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (samples.empty()) return samples;
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SdlAudioDevice, TheDiskDriverWritesWhatTheMixerPlays) {
    TestWorld world;
    const auto file = world.DataFolder() / "mixed.raw";
    ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    ScopedVariable output("SDL_DISKAUDIOFILE", file.string());
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open();
    ASSERT_TRUE(device) << "the disk driver opens without hardware";
    EXPECT_EQ(device->DriverName(), "disk");
    EXPECT_TRUE(AudioSystem::Instance().OutputActive());

    SoundSource& source = world.Object("Speaker").Attach<SoundSource>();
    source.PlayOneShot(std::make_shared<AudioClip>(1, SoftwareMixer::SampleRate,
                                                   std::vector<float>(SoftwareMixer::SampleRate, 0.5f)));
    world.StepFrames(1);
    // The device's thread writes a block every 21 ms of real time; wait for the sound to arrive.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The device runs in real time on its own thread, so stepping the world cannot hurry it. The
    // deadline turns a sound that never arrives into a failed check instead of an endless wait.
    while (Peak(FloatsIn(file)) < 0.5f && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closing the device here, before the final read, also lets the test see that it ends the
    // output.
    device.reset();
    EXPECT_FALSE(AudioSystem::Instance().OutputActive());
    EXPECT_FLOAT_EQ(Peak(FloatsIn(file)), 0.5f) << "the one-shot reached the file at its level";
}

TEST(SdlAudioDevice, WithoutADeviceSoundRunsSilentlyAfterOneWarning) {
    TestWorld world;
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 1u);
    // Only the start of the message is compared, because the text in the brackets is the reason
    // for the failure.
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Warning, "No audio device ("));
    EXPECT_FALSE(AudioSystem::Instance().OutputActive());

    SoundSource& source = world.Object("Speaker").Attach<SoundSource>();
    // 100 samples at 1000 Hz last 0.1 s, which is ten frames of 10 ms: still playing after nine,
    // over after the tenth, though nothing is mixing the sound.
    source.SetClip(std::make_shared<AudioClip>(1, 1000, std::vector<float>(100, 0.5f)));
    source.Play();
    world.StepFrames(9);
    EXPECT_TRUE(source.IsPlaying());
    world.StepFrames(1);
    EXPECT_FALSE(source.IsPlaying()) << "the clip still ends on time";
}

} // namespace
