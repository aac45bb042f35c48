/*
 * Checks the playback clock of SoundSource: when a clip or one-shot counts as playing, where it
 * stands and on which frame it ends. The tests look at state only and start no output, stepping a
 * TestWorld by fixed frames so that durations become exact frame counts. Later tests cover
 * disabling, playing on creation, a source configured by scene text, and clips whose sample data
 * is unloaded.
 */
#include "engine/audio/SoundSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::LogLevel;
using engine::audio::AudioClip;
using engine::audio::SoundSource;
using engine::testing::TestWorld;

// A mono clip of the given length at 1 kHz (the rate does not matter to the clocks).
std::shared_ptr<AudioClip> ClipOf(float seconds) {
    // The sample count alone sets the duration: 0.3 s becomes 300 samples at 1000 Hz, or 30 frames
    // of the test world.
    return std::make_shared<AudioClip>(1, 1000,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.5f));
}

// Frames are 10 ms, so n frames are n / 100 seconds of sound.
class SoundSourceTest : public ::testing::Test {
protected:
    // Each call attaches another source, so a test can run two side by side or start afresh within
    // a loop.
    SoundSource& Source() {
        SoundSource& source = world.Object("Speaker").Attach<SoundSource>();
        return source;
    }
    // Frames run until the source stops, at most `limit`.
    int FramesUntilStopped(SoundSource& source, int limit = 1000) {
        int frames = 0;
        // Asks before stepping, so a source that is stopped or paused gives 0. The limit ends the
        // loop for a source that never stops, and is then the number returned.
        while (source.IsPlaying() && frames < limit) {
            world.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    TestWorld world;
};

TEST_F(SoundSourceTest, PitchChangesHowLongAClipPlays) {
    // The frame count is the clip's 100 frames divided by the pitch. A pitch of 5 takes as long as
    // a pitch of 2, since it is held at that upper bound.
    const struct {
        float pitch;
        int frames;
    } cases[] = {{1.0f, 100}, {2.0f, 50}, {0.5f, 200}, {5.0f, 50} /* held at 2 */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        SoundSource& source = Source();
        source.SetClip(ClipOf(1.0f));
        source.pitch = c.pitch;
        source.Play();
        EXPECT_EQ(FramesUntilStopped(source), c.frames);
    }
}

TEST_F(SoundSourceTest, AClipEndStopsANonLoopingSourceAndALoopWrapsAround) {
    SoundSource& once = Source();
    SoundSource& looping = Source();
    once.SetClip(ClipOf(1.0f));
    looping.SetClip(ClipOf(1.0f));
    looping.loop = true;
    once.Play();
    looping.Play();
    // One frame short of the end the clip is at 0.99 s. The next frame ends it and puts its
    // position back to 0 rather than leaving it at 1.
    world.StepFrames(99);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.PlaybackTime(), 0.99f, 1e-4f);
    world.StepFrames(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.PlaybackTime(), 0.0f);
    world.StepFrames(50);
    EXPECT_TRUE(looping.IsPlaying());
    // The looping source has run 99 + 1 + 50 frames, or 1.5 s, so it stands 0.5 s into its second
    // pass.
    EXPECT_NEAR(looping.PlaybackTime(), 0.5f, 1e-4f);
}

TEST_F(SoundSourceTest, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    SoundSource& source = Source();
    source.SetClip(ClipOf(1.0f));
    source.Play();
    world.StepFrames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Five seconds pass, far more than the 0.7 s the clip has left, so a clock that still ran
    // during the pause would show here.
    world.StepFrames(500);
    EXPECT_NEAR(source.PlaybackTime(), 0.3f, 1e-4f) << "a paused clip neither moves nor ends";
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    world.StepFrames(20);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-4f);
    // Setting the position while playing moves the end as well: from 0.9 s only 0.1 s remains,
    // which is 10 frames.
    source.SetPlaybackTime(0.9f);
    EXPECT_EQ(FramesUntilStopped(source), 10);
}

TEST_F(SoundSourceTest, SoundRunsOnUnscaledTimeWhileTheGameClockStands) {
    engine::Time::SetScale(0.0f);
    SoundSource& source = Source();
    source.SetClip(ClipOf(0.5f));
    source.Play();
    // At a scale of 0 the scaled clock does not move at all, so a source that followed it would
    // run into the helper's limit instead of ending after 50 frames.
    EXPECT_EQ(FramesUntilStopped(source), 50);
}

// One-shots go over the clip, count as playing, follow pause and resume, and end with Stop.
TEST_F(SoundSourceTest, OneShotsOverlapTheClipAndFollowPauseAndStop) {
    SoundSource& source = Source();
    source.SetClip(ClipOf(1.0f));
    source.Play();
    world.StepFrames(10);
    source.PlayOneShot(ClipOf(0.3f));
    EXPECT_NEAR(source.PlaybackTime(), 0.1f, 1e-4f) << "a one-shot leaves the clip where it is";
    world.StepFrames(10);
    // The clip goes back to 0 while the one-shot, 0.1 s into its 0.3 s, plays on undisturbed.
    source.Play();
    world.StepFrames(10);
    EXPECT_NEAR(source.PlaybackTime(), 0.1f, 1e-4f) << "Play restarted the clip";
    // Takes the clip away so that only the one-shot can keep the source playing. It has run 20 of
    // its 30 frames, which leaves the 10 checked below.
    source.SetClip(nullptr);
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot outlived the restart and the clip";
    EXPECT_EQ(FramesUntilStopped(source), 10);

    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(0.3f));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << "Stop ends one-shots too";
    // A further frame makes sure that nothing Stop ended comes back with the next update.
    world.StepFrames(1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(ClipOf(0.3f));
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot alone is playing";
    world.StepFrames(10);
    // Holds the one-shot at 0.1 s of 0.3 s. Pause applies to the sounds present at that moment, so
    // the one started later runs by itself, and IsPlaying ignores the held one until Resume.
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    world.StepFrames(100);
    source.PlayOneShot(ClipOf(0.1f));
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot started during a pause sounds at once";
    world.StepFrames(10);
    EXPECT_FALSE(source.IsPlaying()) << "it ended; the held one still waits";
    source.Resume();
    EXPECT_EQ(FramesUntilStopped(source), 20) << "the held one-shot had 0.2 s left";
}

TEST_F(SoundSourceTest, ADisabledSourceIsSilentAndRefusesToPlay) {
    SoundSource& source = Source();
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    world.StepFrames(20);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Disabling acts like Stop and not like Pause: the position is lost, and the one-shot ends as
    // well.
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    // Clears the log so that the count of two covers just the two refused calls below, one warning
    // for each.
    world.Logs().Clear();
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(world.Logs().Contains(
        LogLevel::Warning, "Play ignored: the sound source is disabled or its object is inactive."));
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stopped the sound; enabling does not bring it back";

    source.Play();
    // Deactivating the owning object must have the same effect as disabling the component, again
    // with no return of the sound on activation.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, PlayWhenCreatedPlaysAtTheFirstEnable) {
    // The object starts inactive so that the clip and the flags can be set before the first
    // enable, which is the moment playWhenCreated is looked at.
    engine::SceneObject& object = world->CreateInactiveObject("Ambience");
    SoundSource& source = object.Attach<SoundSource>();
    source.SetClip(ClipOf(1.0f));
    source.playWhenCreated = true;
    source.loop = true;
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // The source loops, so it would not end by itself. Stopping it first means that any sound
    // after the second activation could only come from playWhenCreated acting again.
    source.Stop();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(source.IsPlaying()) << "only the first enable plays";
}

TEST_F(SoundSourceTest, AScenePlacesAConfiguredSourceThatPlaysWhenCreated) {
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(engine::Assets::ContentRoot()));
    // Installed before the scene text is read, because its clip is given as an asset reference
    // that the loader has to resolve.
    engine::InstallContentAssets(loader);
    const bool loaded = loader.LoadSceneText(R"({"objects": [{"name": "Cave", "components": [
        {"$type": "Engine.Audio.SoundSource", "clip": {"$asset": "Audio/Music/Cave_Loop.wav"}, "loop": true,
         "playWhenCreated": true, "volume": 0.5, "priority": 0, "spatialBlend": 1, "rolloffMode": 2,
         "rolloffCurve": {"keys": [{"time": 1, "value": 1}, {"time": 10, "value": 0}]}, "maxDistance": 15}]}]})",
                                             "cave.json", "Game", 1);
    // Comes before the assertion on purpose: a failed ASSERT_TRUE returns from the test at once
    // and would skip the uninstall.
    engine::UninstallContentAssets();
    ASSERT_TRUE(loaded) << loader.LastError();
    auto* source = world->ActiveScene().FindRoot("Cave")->Get<SoundSource>();
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_NEAR(source->Clip()->Length(), 3.2f, 1e-3f);
    EXPECT_EQ(source->rolloffCurve.Length(), 2u);
    EXPECT_TRUE(source->IsPlaying());
    // 400 frames are 4 s, longer than the 3.2 s clip, so the source must have wrapped around at
    // least once.
    world.StepFrames(400);
    EXPECT_TRUE(source->IsPlaying()) << "the loop goes on past its length";
}

TEST_F(SoundSourceTest, AnUnloadedClipReloadsWhenItPlaysAndAPlayingVoiceKeepsItsSamples) {
    // Made from the bytes of an encoded file instead of ready samples as in ClipOf, which gives
    // the clip something to decode again after an unload.
    auto clip = std::make_shared<AudioClip>(std::vector<std::uint8_t>{
        'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A', 'V', 'E', 'f',  'm',  't', ' ',
        16,  0,   0,   0,   1,   0,   1,   0,   0x64, 0,   0,   0,   0xC8, 0,    0,   0,
        2,   0,   16,  0,   'd', 'a', 't', 'a', 4,    0,   0,   0,   0,    0x40, 0,   0x40});
    SoundSource& source = Source();
    source.SetClip(clip);
    clip->UnloadAudioData();
    // Play has to bring the sample data back by itself; the test never calls LoadAudioData.
    source.Play();
    EXPECT_TRUE(clip->AudioDataLoaded());
    // Unloads a second time, now during playback. The voice must go on to its normal end, so it
    // cannot depend on the clip still holding the data.
    clip->UnloadAudioData();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(FramesUntilStopped(source), 2) << "two frames of 100 Hz play for 20 ms";
}

} // namespace
