/*
 * Follows sound from SoundSource components through AudioSystem into SoftwareMixer and checks the
 * samples that come out. The fixture starts the output without a device, and its tests step the
 * world, render a block and read the settled level, which shows the sum of all gains because the
 * clips hold a constant value. The last two tests leave the sources out and push MixCommands
 * straight into a mixer of their own, to check resampling, looping and gain ramps sample by
 * sample.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Listener.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioMixer;
using engine::audio::AudioSystem;
using engine::audio::Listener;
using engine::audio::MixCommand;
using engine::audio::RolloffMode;
using engine::audio::SoftwareMixer;
using engine::audio::SoundSource;

// One second of a constant level at the mixer's own rate, so every mixed sample shows the gain.
std::shared_ptr<AudioClip> Level(float value) {
    return std::make_shared<AudioClip>(1, SoftwareMixer::SampleRate,
                                       std::vector<float>(SoftwareMixer::SampleRate, value));
}

struct Frame {
    float left, right;
};

// The test pulls samples itself, as the device thread would.
class AudioOutputTest : public ::testing::Test {
protected:
    // The world is declared before the mixer reference and so exists before output starts. The
    // reference comes from AudioSystem and is used only until the destructor stops the output.
    AudioOutputTest() : mixer(AudioSystem::Instance().StartOutput()) {}
    ~AudioOutputTest() override {
        AudioSystem::Instance().StopOutput();
        // AudioSystem is one shared instance, so a limit lowered by one test would otherwise still
        // hold in the next.
        AudioSystem::Instance().SetVoiceLimit(32);
    }

    // Attaches a new source and starts a one-shot of the given level at once. The priority is set
    // first, so it already counts when the voice is first considered for the mix.
    SoundSource& Source(float level, int priority = 128) {
        SoundSource& source = world.Object("Speaker").Attach<SoundSource>();
        source.priority = priority;
        source.PlayOneShot(Level(level));
        return source;
    }
    // Runs a frame, then mixes a block; the last frame of the block (its gains have settled).
    Frame Mixed() {
        // The order matters: stepping the world passes the sources' current state on to the mixer,
        // and Render then plays it. The block holds 256 interleaved stereo frames, so the last one
        // sits at indices 510 and 511, where gain ramps have reached their targets.
        world.StepFrames(1);
        std::vector<float> block(2 * 256);
        mixer.Render(block.data(), 256);
        return {block[510], block[511]};
    }

    engine::testing::TestWorld world;
    SoftwareMixer& mixer;
};

TEST_F(AudioOutputTest, OneShotsAndTheClipSoundTogether) {
    SoundSource& source = Source(0.25f);
    EXPECT_NEAR(Mixed().left, 0.25f, 1e-6f);
    source.PlayOneShot(Level(0.25f));
    EXPECT_NEAR(Mixed().left, 0.5f, 1e-6f);
    source.SetClip(Level(0.125f));
    source.Play();
    // Two one-shots of 0.25 and the clip's 0.125 add up to 0.625. Pausing must silence all three
    // and resuming must bring all three back.
    EXPECT_NEAR(Mixed().right, 0.625f, 1e-6f);
    source.Pause();
    EXPECT_EQ(Mixed().left, 0.0f);
    source.Resume();
    EXPECT_NEAR(Mixed().left, 0.625f, 1e-6f);
    source.Stop();
    EXPECT_EQ(Mixed().left, 0.0f);
}

TEST_F(AudioOutputTest, BeyondTheVoiceLimitTheLeastImportantWaitWithTheirClocksRunning) {
    AudioSystem::Instance().SetVoiceLimit(2);
    // A lower number is more important. With two places, priorities 10 and 50 are mixed (0.2 + 0.4
    // = 0.6) and 200 waits. Once the first stops, the waiting 0.1 joins the 0.4.
    SoundSource& background = Source(0.1f, 200);
    SoundSource& important = Source(0.2f, 10);
    Source(0.4f, 50);
    EXPECT_NEAR(Mixed().left, 0.6f, 1e-6f);
    EXPECT_TRUE(background.IsPlaying()) << "a voice left out of the mix still plays";
    important.Stop();
    EXPECT_NEAR(Mixed().left, 0.5f, 1e-6f) << "the waiting voice takes the free place";

    // Same priority: the louder one is mixed.
    SoundSource& loud = Source(0.3f, 50);
    // 0.4 and 0.3 share priority 50 and fill both places, pushing out the 0.1 at priority 200.
    // Muting the 0.3 lets the 0.1 back in, which gives 0.5.
    EXPECT_NEAR(Mixed().left, 0.7f, 1e-6f);
    loud.mute = true;
    EXPECT_NEAR(Mixed().left, 0.5f, 1e-6f) << "a silent voice gives its place up";
}

TEST_F(AudioOutputTest, VolumeGroupPanAndDistanceShapeTheGains) {
    auto groups = AudioMixer::Parse(
        R"({"groups": [{"name": "Master", "volume": -6.0206, "children": [{"name": "Effect"}]}]})");
    SoundSource& source = Source(0.8f);
    source.volume = 0.5f;
    source.SetOutputGroup(groups->FindGroups("Effect").at(0));
    Frame frame = Mixed();
    // Level 0.8, source volume 0.5 and the Master group's -6.0206 dB, a gain of 0.5, multiply to
    // 0.2. Effect adds no change of its own.
    EXPECT_NEAR(frame.left, 0.2f, 1e-4f);
    EXPECT_NEAR(frame.right, 0.2f, 1e-4f);
    source.stereoPan = -1.0f;
    frame = Mixed();
    // A full pan to the left empties the right channel without making the left one louder.
    EXPECT_NEAR(frame.left, 0.2f, 1e-4f);
    EXPECT_NEAR(frame.right, 0.0f, 1e-6f);

    // Fully placed: 3 units to the right of a listener that faces +X, linear fade from 1 to 5.
    engine::SceneObject& ear = world.Object("Ear");
    ear.Attach<Listener>();
    ear.GetTransform().SetPosition({10, 0, 0});
    // Turned 90 degrees about Y, the listener has world -Z on its right, which is where the source
    // at z = -3 lies.
    ear.GetTransform().SetEuler({0, 90, 0});
    source.GetTransform().SetPosition({10, 0, -3});
    source.spatialBlend = 1.0f;
    source.rolloffMode = RolloffMode::Linear;
    source.minDistance = 1.0f;
    source.maxDistance = 5.0f;
    frame = Mixed();
    EXPECT_NEAR(frame.left, 0.0f, 1e-5f);
    // At distance 3 the linear fade leaves (5 - 3) / (5 - 1) = 0.5 of the 0.2, so 0.1, all on the
    // right. The pan to the left set earlier has no say once spatialBlend is 1.
    EXPECT_NEAR(frame.right, 0.1f, 1e-4f);
}

TEST(SoftwareMixer, ResamplesBetweenFramesLoopsAndEndsOnItsOwn) {
    auto mixer = std::make_unique<SoftwareMixer>();
    const float ramp[4] = {0.0f, 0.2f, 0.4f, 0.6f};
    MixCommand start;
    start.kind = MixCommand::Kind::Start;
    start.samples = ramp;
    start.frames = 4;
    start.step = 0.5; // half speed: a value between each pair
    start.left = 1.0f;
    start.right = 0.5f;
    ASSERT_TRUE(mixer->Push(start));
    // The same struct is reused, so samples and frame count carry over. The new slot number keeps
    // this voice apart from the first one.
    start.slot = 1;
    start.loop = true;
    start.step = 1.5;
    start.left = 0.0f; // the looping voice only on the right
    start.right = 1.0f;
    ASSERT_TRUE(mixer->Push(start));

    float out[2 * 10];
    mixer->Render(out, 10);
    // At half speed the positions are 0, 0.5, 1 and so on. At 3.5 there is no next frame to blend
    // with, so the last value 0.6 is held, and from position 4 on the voice is over and adds
    // nothing.
    const float once[10] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f};
    // 0, 1.5, 3, 4.5 -> 0.5, 2, 3.5 (between the last and the first), 5 -> 1, 2.5, 4 -> 0, 1.5
    const float looped[10] = {0.0f, 0.3f, 0.6f, 0.1f, 0.4f, 0.3f, 0.2f, 0.5f, 0.0f, 0.3f};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(out[2 * i], once[i], 1e-6f) << i;
        // The right channel carries both voices: the first at gain 0.5 and the looping one at full
        // gain.
        EXPECT_NEAR(out[2 * i + 1], once[i] * 0.5f + looped[i], 1e-6f) << i;
    }
    EXPECT_EQ(mixer->ConsumedCount(), 2u);
}

TEST(SoftwareMixer, GainChangesRampAcrossTheNextBlock) {
    auto mixer = std::make_unique<SoftwareMixer>();
    // The command takes a bare pointer and a frame count, so this buffer must stay alive through
    // both renders.
    const std::vector<float> level(1000, 0.5f);
    MixCommand command;
    command.kind = MixCommand::Kind::Start;
    command.samples = level.data();
    command.frames = 1000;
    command.step = 1.0;
    command.left = command.right = 1.0f;
    mixer->Push(command);
    // Start and Update are both queued before the first Render, so the voice begins at gain 1 and
    // moves to the new target within that block.
    command.kind = MixCommand::Kind::Update;
    command.left = 0.0f;
    mixer->Push(command);
    float out[2 * 4];
    mixer->Render(out, 4);
    // The left gain falls in four equal steps, 0.75, 0.5, 0.25 and 0, each times the level 0.5.
    // The target is reached on the block's last frame, while the unchanged right gain stays flat.
    const float left[4] = {0.375f, 0.25f, 0.125f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out[2 * i], left[i], 1e-6f) << i;
        EXPECT_NEAR(out[2 * i + 1], 0.5f, 1e-6f) << i;
    }
    command.kind = MixCommand::Kind::Stop;
    mixer->Push(command);
    mixer->Render(out, 4);
    // Stop takes effect from the first sample of the next block, with no fade, even though the
    // right channel was still at full gain.
    for (float sample : out)
        EXPECT_EQ(sample, 0.0f);
}

} // namespace
