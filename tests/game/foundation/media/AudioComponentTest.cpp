/*
 * Drives the sound component through set-up, playback and the game's pause, checking both what the
 * component reports and what it wrote to the engine source beneath it. A test builds its component
 * through the fixture, whose lambda fills in fields before the set-up reads them, then plays clips
 * and steps the world frame by frame. A hundred steps move a sound on by one second, so frame
 * counts here stand for times. Random picks and delays are made predictable by scripting the
 * random numbers ahead of the call that draws them.
 */
#include "SoundFixture.h"

#include "game/foundation/media/PlayRandomAudioClipAction.h"

#include <stdexcept>
#include <string>

namespace {

using namespace sound_tests;
using engine::LogLevel;

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class AudioComponentTest : public SoundTest {};

TEST_F(AudioComponentTest, SetUpConfiguresItsSourceOnceWithTheGamesRolloff) {
    AudioComponent& sound = Sound([](AudioComponent& s) {
        s.channelType = AudioChannelType::Music;
        s.volume = 0.7f;
        s.priority = 30;
        s.spatialBlend = 0.4f;
        s.audioMinDistance = 2.0f;
        s.audioMaxDistance = 20.0f;
        s.animationCurve.AddKey(0.0f, 5.0f); // whatever the editor left there is replaced
    });
    SoundSource& source = SourceOf(sound);
    EXPECT_FLOAT_EQ(source.volume, 0.7f);
    EXPECT_EQ(source.priority, 30);
    EXPECT_FLOAT_EQ(source.spatialBlend, 0.4f);
    EXPECT_EQ(source.minDistance, 2.0f);
    EXPECT_EQ(source.maxDistance, 20.0f);
    EXPECT_EQ(source.rolloffMode, engine::audio::RolloffMode::Custom);
    EXPECT_FALSE(source.bypassReverbZones);
    EXPECT_EQ(source.OutputGroup()->Path(), "Master/Music");
    EXPECT_FLOAT_EQ(sound.MaxDistance(), 15.0f);

    // Pairs of time and value. They fall from full level at 1 to silence at 10, whatever minimum
    // and maximum distance the component was given.
    const float keys[][2] = {{1, 1}, {2, 0.8f}, {4, 0.4f}, {6, 0.2f}, {8, 0.1f}, {10, 0}};
    // Has to be fatal, since the loop below indexes six keys.
    ASSERT_EQ(source.rolloffCurve.Length(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::Keyframe& key = source.rolloffCurve.Keys()[i];
        EXPECT_EQ(key.time, keys[i][0]);
        EXPECT_FLOAT_EQ(key.value, keys[i][1]);
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
        EXPECT_EQ(key.weightedMode, engine::WeightedMode::Both);
    }
    // The component's own curve is rewritten too. Had the game's keys been added to the editor's
    // one, the length would be 7.
    EXPECT_EQ(sound.animationCurve.Length(), 6u);

    // A value unlike the configured 0.7 is needed here: a second set-up that ran again would put
    // 0.7 back and be noticed.
    source.volume = 0.1f;
    sound.Init();
    EXPECT_FLOAT_EQ(source.volume, 0.1f) << "the set-up runs once";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(AudioComponentTest, AFailedChannelStepIsLoggedAndLeavesTheSourceSilent) {
    // The rows share one world, and the second destroys the manager for the rest of the test, so a
    // row that needs a manager must come before it.
    const struct {
        const char* name;
        std::function<void()> breakIt;
        const char* message;
    } rows[] = {
        {"mixer without the group", [this] { UseMixer(R"({"groups": [{"name": "Master"}]})"); },
         "Error SetupSpatialSettings - The mixer has no group matching \"Master/Music\"."},
        {"no manager",
         [this] {
             // Destruction is completed by the next frame, hence the step before the sound is
             // created.
             world->Destroy(manager->Owner());
             world.StepFrames(1);
         },
         "Error SetupSpatialSettings - The AudioManager is missing."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.breakIt();
        AudioComponent& sound = Sound([](AudioComponent& s) {
            s.channelType = AudioChannelType::Music;
            s.priority = 30;
        });
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, row.message));
        EXPECT_EQ(SourceOf(sound).volume, 0.0f);
        EXPECT_EQ(SourceOf(sound).priority, 30) << "what came before the failure stays";
    }
}

TEST_F(AudioComponentTest, WithoutASourceReadsGiveDefaultsAndNothingPlays) {
    // The second argument leaves the source out, so each call below has to cope with having
    // nothing to act on.
    AudioComponent& sound = Sound({}, false);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "sound source component is missing"));
    sound.SetVolume(0.5f);
    sound.SetPitch(0.5f);
    sound.SetPan(0.5f);
    sound.SetTime(1.0f);
    sound.Play(ClipOf(1.0f), false);
    sound.PlayOneShot(ClipOf(1.0f));
    sound.SetDefaultClip(ClipOf(1.0f));
    sound.PlayDefaultAudioClip(false);
    sound.Pause();
    // The 0.5 and 1.0 written above are not remembered anywhere. Pitch falls back to 1, its
    // neutral value, while the other numbers fall back to 0.
    EXPECT_EQ(sound.Volume(), 0.0f);
    EXPECT_EQ(sound.Pitch(), 1.0f);
    EXPECT_EQ(sound.Pan(), 0.0f);
    EXPECT_EQ(sound.SpatialBlend(), 0.0f);
    EXPECT_EQ(sound.Time(), 0.0f);
    EXPECT_EQ(sound.CurrentClip(), nullptr);
    EXPECT_EQ(sound.Progress(), 0.0f);
    EXPECT_TRUE(sound.IsStopped());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound.IsPaused());
    EXPECT_EQ(world->Routines().LiveCount(), 0u) << "the single-clip plays start nothing";

    // Unlike the single-clip calls, a list play starts a routine that stays alive while there is
    // no source. Nothing in this test supplies one, so the routine ends only because its owner is
    // destroyed.
    sound.Play(AudioComponent::ClipList{ClipOf(1.0f)}, false);
    world.StepFrames(5);
    EXPECT_NE(world->Routines().LiveCount(), 0u) << "the list play waits for a source";
    world->Destroy(sound.Owner());
    world.StepFrames(1);
    EXPECT_EQ(world->Routines().LiveCount(), 0u);
}

TEST_F(AudioComponentTest, PropertyWritesAreHeldInTheirRanges) {
    using Setter = void (AudioComponent::*)(float);
    using Getter = float (AudioComponent::*)() const;
    // The ranges are 0 to 1 for volume and spatial blend, 0 to 2 for pitch and -1 to 1 for pan. A
    // pitch of 3 therefore reads back as 2, and the last row shows that a value inside its range
    // passes unchanged. One component serves all rows, which works because each row writes before
    // it reads.
    const struct {
        const char* name;
        Setter set;
        Getter get;
        float written, read;
    } rows[] = {
        {"Volume", &AudioComponent::SetVolume, &AudioComponent::Volume, 1.5f, 1.0f},
        {"Volume", &AudioComponent::SetVolume, &AudioComponent::Volume, -0.2f, 0.0f},
        {"Pitch", &AudioComponent::SetPitch, &AudioComponent::Pitch, 3.0f, 2.0f},
        {"Pitch", &AudioComponent::SetPitch, &AudioComponent::Pitch, -1.0f, 0.0f},
        {"Pan", &AudioComponent::SetPan, &AudioComponent::Pan, -2.0f, -1.0f},
        {"Pan", &AudioComponent::SetPan, &AudioComponent::Pan, 2.0f, 1.0f},
        {"SpatialBlend", &AudioComponent::SetSpatialBlend, &AudioComponent::SpatialBlend, -0.5f, 0.0f},
        {"SpatialBlend", &AudioComponent::SetSpatialBlend, &AudioComponent::SpatialBlend, 1.5f, 1.0f},
        {"Pitch", &AudioComponent::SetPitch, &AudioComponent::Pitch, 0.75f, 0.75f},
    };
    AudioComponent& sound = Sound();
    for (const auto& row : rows) {
        (sound.*row.set)(row.written);
        EXPECT_EQ((sound.*row.get)(), row.read) << row.name << " written " << row.written;
    }
}

TEST_F(AudioComponentTest, TheDefaultClipPlaysAtSetUpWhenAskedWithoutItsDelay) {
    const auto clip = ClipOf(1.0f);
    AudioComponent& sound = Sound([&](AudioComponent& s) {
        s.SetDefaultClip(clip);
        s.playerDefaultClipOnAwake = true;
        s.useDefaultClipLoop = true;
        s.useAudioDelay = true;
    });
    // No frame has been stepped since creation, so the clip started within the set-up itself
    // although the delay option is on.
    EXPECT_TRUE(SourceOf(sound).IsPlaying());
    EXPECT_EQ(sound.CurrentClip(), clip);
    EXPECT_TRUE(SourceOf(sound).loop);
}

TEST_F(AudioComponentTest, TheRandomDelayRunsOnTheScaledClockSoAPauseLengthensIt) {
    // The delay of 5.5 s takes 550 frames when nothing interrupts it. With 300 paused frames in
    // the middle, 200 run before the pause and the other 350 after it, which makes 850.
    const struct {
        int pauseFrames;
        int playsAfterFrames;
    } rows[] = {{0, 550}, {300, 850}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pauseFrames);
        AudioComponent& sound = Sound([](AudioComponent& s) {
            s.SetDefaultClip(ClipOf(20.0f));
            s.useAudioDelay = true;
        });
        engine::Random::SetScript({0.5f}); // 1 + 9 x 0.5 = 5.5 s
        sound.PlayDefaultAudioClip(false);
        world.StepFrames(200);
        PauseGame(true);
        world.StepFrames(row.pauseFrames);
        PauseGame(false);
        // Only the frames after the resume are counted by the helper, so the 200 earlier ones and
        // the pause are added by hand.
        const int frames = 200 + row.pauseFrames + FramesUntil([&] { return sound.IsPlaying(); });
        EXPECT_NEAR(frames, row.playsAfterFrames, 2);
        EXPECT_EQ(sound.CurrentClip(), sound.DefaultClip());
        world->Destroy(sound.Owner());
        world.StepFrames(1);
    }
}

TEST_F(AudioComponentTest, ANewPlayReplacesTheTrackedRoutine) {
    const auto second = ClipOf(5.0f);
    AudioComponent& sound = Sound([](AudioComponent& s) {
        s.SetDefaultClip(ClipOf(5.0f));
        s.useAudioDelay = true;
    });
    engine::Random::SetScript({0.0f}); // one second
    sound.PlayDefaultAudioClip(false);
    // Must cancel the routine still waiting to start the default clip. That routine would fire
    // after 1 + 9 x 0 = 1 s, and the 200 frames below run well past it, so a routine left alive
    // would change the clip.
    sound.Play(second, true);
    EXPECT_EQ(sound.CurrentClip(), second);
    world.StepFrames(200);
    EXPECT_EQ(sound.CurrentClip(), second) << "the delayed default clip never took over";
    EXPECT_TRUE(SourceOf(sound).loop);
}

TEST_F(AudioComponentTest, PlayOnAnInactiveObjectLeavesTheClipOnTheSourceForLater) {
    AudioComponent& sound = Sound();
    sound.Owner().SetActive(false);
    const auto clip = ClipOf(1.0f);
    // An inactive object can't sound, yet the call still stores the clip and the loop flag on the
    // source. No routine is left behind to start it later.
    sound.Play(clip, true);
    EXPECT_EQ(sound.CurrentClip(), clip);
    EXPECT_TRUE(SourceOf(sound).loop);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(world->Routines().LiveCount(), 0u);
}

TEST_F(AudioComponentTest, OneShotsPlayOverTheClipAndAListIsJudgedByItsFirstClip) {
    const auto music = ClipOf(3.0f);
    AudioComponent& sound = Sound();
    sound.Play(music, true);
    sound.PlayOneShot(ClipOf(0.5f));
    sound.PlayOneShot(AudioComponent::ClipList{ClipOf(0.5f), ClipOf(0.5f)});
    EXPECT_EQ(sound.CurrentClip(), music);
    // Stopping also empties the source's clip, which is why the last check of this test finds
    // none.
    sound.Stop();

    // A null first entry rejects the whole list, even though the second clip could be played. An
    // empty list is turned down without an exception.
    sound.Play(AudioComponent::ClipList{nullptr, ClipOf(1.0f)}, false);
    sound.PlayOneShot(AudioComponent::ClipList{nullptr, ClipOf(1.0f)});
    sound.Play(AudioComponent::ClipList{}, false);
    EXPECT_FALSE(sound.IsPlaying());
    sound.PlayOneShot(ClipOf(0.5f));
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.CurrentClip(), nullptr) << "a one-shot leaves the source's clip alone";
}

TEST_F(AudioComponentTest, APlayOfAListStopsWhatSoundsAndPlaysAClipFromTheWholeList) {
    // The clips last 1 s and the check comes after 2 s. Without looping the sound must be over by
    // then; the 5 s one-shot would still be heard had the list play not stopped it.
    const struct {
        bool loop;
        bool playingAfterTwoSeconds;
    } rows[] = {{false, false}, {true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.loop);
        AudioComponent& sound = Sound();
        sound.PlayOneShot(ClipOf(5.0f));
        const AudioComponent::ClipList clips = {ClipOf(1.0f), ClipOf(1.0f), ClipOf(1.0f)};
        // With three clips the pick is floor(0.7 x 3) = 2, the last index. A draw that left out
        // the last entry would give floor(0.7 x 2) = 1.
        engine::Random::SetScript({0.7f});
        sound.Play(clips, row.loop);
        EXPECT_EQ(sound.CurrentClip(), clips[2]) << "the last entry can be chosen too";
        EXPECT_EQ(SourceOf(sound).loop, row.loop);
        world.StepFrames(200);
        EXPECT_EQ(sound.IsPlaying(), row.playingAfterTwoSeconds) << "the 5 s one-shot was stopped";
        world->Destroy(sound.Owner());
        world.StepFrames(1);
    }
}

// Three sources meet a game pause: one plays on through it, one is paused and resumed where it
// was, and one that was silent stays silent.
TEST_F(AudioComponentTest, AGamePausePausesAndResumesExactlyWhatItPaused) {
    AudioComponent& plain = Sound();
    AudioComponent& throughPause = Sound([](AudioComponent& s) { s.playInPause = true; });
    AudioComponent& silent = Sound();
    plain.Play(ClipOf(5.0f), false);
    throughPause.Play(ClipOf(5.0f), false);
    world.StepFrames(100);

    PauseGame(true);
    world.StepFrames(100);
    // The component and its source answer differently during a pause: the source has halted, while
    // the component still counts the sound as playing because it is due to resume.
    EXPECT_TRUE(plain.IsPaused());
    EXPECT_TRUE(plain.IsPlaying()) << "a paused sound counts as playing";
    EXPECT_FALSE(SourceOf(plain).IsPlaying());
    // One second was played before the pause and one second passed during it, so the paused sound
    // stays at 1.0 and the other reaches 2.0. The tolerance allows for one frame of 0.01 s.
    EXPECT_NEAR(plain.Time(), 1.0f, 0.011f);
    EXPECT_NEAR(throughPause.Time(), 2.0f, 0.011f);
    EXPECT_FALSE(silent.IsPaused());

    PauseGame(false);
    world.StepFrames(50);
    EXPECT_FALSE(plain.IsPaused());
    EXPECT_NEAR(plain.Time(), 1.5f, 0.011f);
    EXPECT_NEAR(throughPause.Time(), 2.5f, 0.011f);
    EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(AudioComponentTest, StopWhilePausedKeepsThePauseMarkUntilTheResume) {
    AudioComponent& sound = Sound();
    sound.Play(ClipOf(4.0f), false);
    world.StepFrames(100);
    EXPECT_NEAR(sound.Progress(), 0.25f, 0.003f);
    PauseGame(true);
    // The stop reaches the source but does not clear the component's pause mark. Until the resume,
    // the component thus reports playing, paused and stopped all at once, so callers can't treat
    // these states as exclusive.
    sound.Stop();
    EXPECT_TRUE(sound.IsPaused());
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.IsStopped());
    EXPECT_EQ(sound.Progress(), 0.0f) << "the stopped source has no clip";
    // The resume clears the mark and has no clip left to restart.
    PauseGame(false);
    EXPECT_FALSE(sound.IsPaused());
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioComponentTest, TheSourceAndThePauseSubscriptionFollowTheComponentsEnabledFlag) {
    AudioComponent& sound = Sound();
    sound.Play(ClipOf(4.0f), true);
    // Disabling ends the sound instead of pausing it, so enabling again does not bring it back.
    sound.SetEnabled(false);
    EXPECT_FALSE(SourceOf(sound).Enabled());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound.IsPaused()) << "the disabled source had already stopped";
    sound.SetEnabled(true);
    EXPECT_TRUE(SourceOf(sound).Enabled());
    // A new play is needed first, since a pause marks only sources that are playing at that
    // moment.
    sound.Play(ClipOf(4.0f), true);
    PauseGame(true);
    EXPECT_TRUE(sound.IsPaused()) << "subscribed again";
}

TEST_F(AudioComponentTest, TheRandomClipActionPlaysOneClipOfItsListOnce) {
    AudioComponent& sound = Sound();
    Shared::Actions::PlayRandomAudioClipAction action;
    action.audioComponent = &sound;
    // The action does not guard against an empty list: the failed pick reaches the caller as an
    // exception, before the component is touched.
    EXPECT_THROW(action.Execute(nullptr), std::out_of_range);
    EXPECT_FALSE(sound.IsPlaying());

    const std::vector<std::shared_ptr<AudioClip>> clips = {ClipOf(1.0f), ClipOf(1.0f)};
    for (const auto& clip : clips) {
        action.clips.emplace_back();
        action.clips.back().SetResolved(clip);
    }
    // floor(0.99 x 2) = 1 picks the second clip.
    engine::Random::SetScript({0.99f});
    action.Execute(nullptr);
    EXPECT_EQ(sound.CurrentClip(), clips[1]);
    EXPECT_FALSE(SourceOf(sound).loop);
    EXPECT_TRUE(sound.IsPlaying());
}

} // namespace
