/*
 * Tests the AudioComponent operations that take time: fades, volume changes, clip switches, custom
 * audio and crossfades. Each is a routine started through Run; it takes its first step at once and
 * the rest as the world steps frames. A frame is 10 ms, so a fade of 1 s has 100 steps, and a
 * check after n more frames sees n + 1 of them. The tests compare volume, clip and playing state
 * at chosen steps, then count the frames to the end.
 */
#include "SoundFixture.h"

#include <functional>
#include <string>

namespace {

using namespace sound_tests;
using engine::LogLevel;
using engine::Routine;
using engine::RoutineHandle;

// The routines run on a runner of their own, as the camera's zone music runs them. One frame has
// run before each test, so the game clock has a frame length when a routine takes its first step.
class AudioFadesTest : public SoundTest {
protected:
    AudioFadesTest() { world.StepFrames(1); }
    // Returns after the routine's first step, so a handle that is not running right after this
    // call means the routine ended without waiting.
    RoutineHandle Run(Routine routine) { return runner.StartRoutine(std::move(routine)); }
    bool Running(RoutineHandle handle) { return world->Routines().IsRunning(handle); }
    int FramesUntilDone(RoutineHandle handle) {
        return FramesUntil([&] { return !Running(handle); });
    }

    Runner& runner = MakeRunner();
};

TEST_F(AudioFadesTest, FadeOutFallsLinearlyThenStopsAndRestoresTheVolume) {
    AudioComponent& sound = Sound();
    sound.Play(ClipOf(10.0f), true);
    sound.SetVolume(0.8f);
    const RoutineHandle fade = Run(sound.FadeOut(1.0f));
    EXPECT_NEAR(sound.Volume(), 0.8f * 0.99f, 1e-4f) << "the first step is taken at once";
    world.StepFrames(49);
    EXPECT_NEAR(sound.Volume(), 0.4f, 1e-3f);
    world.StepFrames(45);
    // Step 95 of 100, so the source must still sound; the stop belongs after the last step, about
    // six frames on.
    EXPECT_TRUE(SourceOf(sound).IsPlaying());
    EXPECT_NEAR(FramesUntilDone(fade), 6, 1);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.CurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.8f);
}

TEST_F(AudioFadesTest, FadeOutOfASilentSourceChangesNothing) {
    AudioComponent& sound = Sound();
    const auto clip = ClipOf(1.0f);
    sound.Play(clip, false);
    // 1.2 s lets the 1 s clip run out. The clip stays set, unlike after a stop, which is how the
    // last check can tell them apart.
    world.StepFrames(120);
    sound.SetVolume(0.6f);
    const RoutineHandle fade = Run(sound.FadeOut(2.0f));
    EXPECT_FALSE(Running(fade));
    EXPECT_FLOAT_EQ(sound.Volume(), 0.6f);
    EXPECT_EQ(sound.CurrentClip(), clip) << "nothing was stopped";
}

// Each row starts its routine on a sound playing at 0.6 with a configured volume of 0.5, then
// reads the volume at once, after 1 s and after the 2 s have passed.
TEST_F(AudioFadesTest, FadesInAndVolumeChangesMoveLinearlyToTheirTarget) {
    // The values come from 200 steps of 10 ms. FadeIn climbs to the configured 0.5: 0.5 / 200 =
    // 0.0025 after one step, 0.25 after 100. FadeInNoVolume climbs to the current 0.6, so 0.003
    // and 0.3. ChangeVolume starts from 0.6 and loses 0.4 in all: 0.6 - 0.002 = 0.598, then 0.4.
    const struct {
        const char* name;
        std::function<Routine(AudioComponent&)> start;
        float atOnce, midway, atEnd;
    } rows[] = {
        {"FadeIn", [](AudioComponent& s) { return s.FadeIn(ClipOf(5.0f), 2.0f, true); }, 0.0025f, 0.25f,
         0.5f},
        {"FadeIn of 0 s", [](AudioComponent& s) { return s.FadeIn(ClipOf(5.0f), 0.0f, true); }, 0.5f, 0.5f,
         0.5f},
        {"FadeInNoVolume", [](AudioComponent& s) { return s.FadeInNoVolume(ClipOf(5.0f), 2.0f, true); },
         0.003f, 0.3f, 0.6f},
        {"ChangeVolume", [](AudioComponent& s) { return s.ChangeVolume(0.2f, 2.0f); }, 0.598f, 0.4f, 0.2f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AudioComponent& sound = Sound([](AudioComponent& s) { s.volume = 0.5f; });
        sound.Play(ClipOf(5.0f), true);
        // Differs from the configured 0.5, so the end volume shows which of the two a routine
        // aimed for.
        sound.SetVolume(0.6f);
        const RoutineHandle fade = Run(row.start(sound));
        EXPECT_NEAR(sound.Volume(), row.atOnce, 1e-3f);
        EXPECT_TRUE(sound.IsPlaying());
        world.StepFrames(99);
        EXPECT_NEAR(sound.Volume(), row.midway, 2e-3f);
        world.StepFrames(102);
        EXPECT_FALSE(Running(fade));
        EXPECT_FLOAT_EQ(sound.Volume(), row.atEnd);
        EXPECT_TRUE(sound.IsPlaying());
        world->Destroy(sound.Owner());
    }
}

TEST_F(AudioFadesTest, FadeInWithoutAClipOrOnAnInactiveObjectEndsAtOnceAndKeepsTheVolume) {
    AudioComponent& sound = Sound();
    sound.SetVolume(0.9f);
    EXPECT_FALSE(Running(Run(sound.FadeIn(nullptr, 1.0f, false))));
    // A fade in begins near zero, so a refused one must end before it touches the volume.
    EXPECT_FLOAT_EQ(sound.Volume(), 0.9f);

    sound.Owner().SetActive(false);
    const auto clip = ClipOf(1.0f);
    EXPECT_FALSE(Running(Run(sound.FadeInNoVolume(clip, 1.0f, true))));
    EXPECT_FLOAT_EQ(sound.Volume(), 0.9f);
    EXPECT_EQ(sound.CurrentClip(), clip) << "held for when the object is active again";
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioFadesTest, APauseInTheMiddleOfAFadeHoldsItWhereItIs) {
    AudioComponent& sound = Sound();
    sound.Play(ClipOf(10.0f), true);
    const RoutineHandle fade = Run(sound.ChangeVolume(0.0f, 2.0f));
    // Step 100 of 200, half way from 1 to 0.
    world.StepFrames(99);
    EXPECT_NEAR(sound.Volume(), 0.5f, 2e-3f);
    PauseGame(true);
    world.StepFrames(300);
    EXPECT_NEAR(sound.Volume(), 0.5f, 2e-3f);
    EXPECT_TRUE(Running(fade));
    PauseGame(false);
    // 99 frames before the pause, 300 during it and about 100 after it come to 500 within the
    // tolerance.
    EXPECT_NEAR(99 + 300 + FramesUntilDone(fade), 500, 2) << "2 s of fade and 3 s of pause";
    EXPECT_EQ(sound.Volume(), 0.0f);
}

TEST_F(AudioFadesTest, ASwitchFadesTheOldClipOutThenTheNewOneIn) {
    const auto oldClip = ClipOf(10.0f);
    const auto newClip = ClipOf(10.0f);
    AudioComponent& sound = Sound([](AudioComponent& s) { s.volume = 0.8f; });
    sound.Play(oldClip, true);
    const RoutineHandle fade = Run(sound.SwitchAudio(newClip, false));
    // Each half of the switch takes about 0.1 s, or 10 steps. This is step 5 of the fade out, so
    // 0.8 has fallen to 0.4.
    world.StepFrames(4);
    EXPECT_EQ(sound.CurrentClip(), oldClip);
    EXPECT_NEAR(sound.Volume(), 0.4f, 1e-3f);
    // Eleven frames in, the new clip has begun its own climb back to 0.8 and is still near the
    // bottom.
    world.StepFrames(7);
    EXPECT_EQ(sound.CurrentClip(), newClip);
    EXPECT_LT(sound.Volume(), 0.2f);
    EXPECT_FALSE(SourceOf(sound).loop);
    EXPECT_NEAR(11 + FramesUntilDone(fade), 20, 2);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.8f);

    EXPECT_FALSE(Running(Run(sound.SwitchAudio(nullptr, true))));
    EXPECT_FALSE(Running(Run(sound.SwitchAudio(AudioComponent::ClipList{}, true))));
    EXPECT_EQ(sound.CurrentClip(), newClip) << "a switch to nothing changes nothing";
}

// Custom audio with a duration of 3 s and a delay of 0.5 s: the switch fades in over 0.1 s, the
// clip plays for the duration or to its end, fades out over 0.25 s, and the mark stays 0.5 s more.
TEST_F(AudioFadesTest, TimedCustomAudioPlaysForItsDurationFadesAndKeepsTheMarkForTheDelay) {
    // A 10 s clip is cut by the duration: 0.1 + 3 + 0.25 s = 335 frames, plus 50 for the delay =
    // 385. A 1 s clip ends by itself at 100, with no fade out to add, and the mark goes at 150.
    const struct {
        float clipSeconds;
        int silentAfterFrames;
        int markClearsAfterFrames;
    } rows[] = {
        {10.0f, 335, 385},
        {1.0f, 100, 150},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clipSeconds);
        AudioComponent& sound = Sound();
        // The whole numbers are milliseconds and select the timed form; the test below passes two
        // booleans and gets the form that lasts as long as the clip.
        const RoutineHandle custom = Run(sound.PlayCustomAudio(ClipOf(row.clipSeconds), 3000, 500));
        EXPECT_TRUE(sound.IsCustomAudioPlaying());
        const int silent = FramesUntil([&] { return !sound.IsPlaying(); });
        EXPECT_NEAR(silent, row.silentAfterFrames, 3);
        EXPECT_TRUE(sound.IsCustomAudioPlaying());
        EXPECT_NEAR(silent + FramesUntil([&] { return !sound.IsCustomAudioPlaying(); }),
                    row.markClearsAfterFrames, 3);
        EXPECT_FALSE(Running(custom));
        world->Destroy(sound.Owner());
    }
}

TEST_F(AudioFadesTest, CustomAudioKeepsItsMarkForAsLongAsTheClipSounds) {
    for (bool isPriority : {false, true}) {
        SCOPED_TRACE(isPriority);
        AudioComponent& sound = Sound([](AudioComponent& s) { s.volume = 0.7f; });
        const RoutineHandle custom = Run(sound.PlayCustomAudio(ClipOf(0.5f), true, isPriority));
        EXPECT_TRUE(sound.IsPlaying());
        // 3 s is six lengths of the 0.5 s clip, long enough to show that looping keeps the mark.
        world.StepFrames(300);
        EXPECT_TRUE(sound.IsCustomAudioPlaying()) << "a looping clip never ends";
        EXPECT_FLOAT_EQ(sound.Volume(), 0.7f);
        sound.Stop();
        // The routine notices the stop on its next step, so one frame has to pass.
        world.StepFrames(1);
        EXPECT_FALSE(sound.IsCustomAudioPlaying());
        EXPECT_FALSE(Running(custom));
        world->Destroy(sound.Owner());
    }
    AudioComponent& sound = Sound();
    EXPECT_FALSE(Running(Run(sound.PlayCustomAudio(AudioComponent::ClipList{}, false, false))));
    EXPECT_FALSE(sound.IsCustomAudioPlaying()) << "an empty list does not even set the mark";
}

TEST_F(AudioFadesTest, ACrossfadeHandsTheSoundFromOneSourceToTheOther) {
    AudioComponent& from = Sound([](AudioComponent& s) { s.volume = 0.8f; });
    const auto defaultClip = ClipOf(10.0f);
    AudioComponent& to = Sound([&](AudioComponent& s) {
        s.volume = 0.6f;
        s.SetDefaultClip(defaultClip);
    });
    from.Play(ClipOf(10.0f), true);
    from.SetPitch(1.5f);
    const RoutineHandle fade = Run(AudioComponent::Crossfade(&from, &to, 1.0f));
    EXPECT_EQ(to.CurrentClip(), defaultClip) << "the silent side starts its default clip";
    EXPECT_TRUE(to.IsPlaying());
    EXPECT_EQ(to.Pitch(), 1.5f);
    // Step 50 of 100: from is half way down from 0.8, to is half way up to its configured 0.6.
    world.StepFrames(49);
    EXPECT_NEAR(from.Volume(), 0.4f, 2e-3f);
    EXPECT_NEAR(to.Volume(), 0.3f, 2e-3f);
    EXPECT_NEAR(49 + FramesUntilDone(fade), 100, 2);
    EXPECT_FALSE(from.IsPlaying());
    EXPECT_FLOAT_EQ(from.Volume(), 0.8f) << "the next play starts at the old volume";
    EXPECT_FLOAT_EQ(to.Volume(), 0.6f);
    EXPECT_TRUE(to.IsPlaying());
}

TEST_F(AudioFadesTest, ACrossfadeWithAMissingSideEndsWithoutTouchingTheOther) {
    AudioComponent& sound = Sound();
    sound.Play(ClipOf(10.0f), true);
    const RoutineHandle noTarget = Run(AudioComponent::Crossfade(&sound, nullptr, 1.0f));
    EXPECT_TRUE(Running(noTarget)) << "it waits one frame first";
    world.StepFrames(1);
    EXPECT_FALSE(Running(noTarget));
    // An inactive source counts as missing too, and this time there is no frame of waiting.
    sound.Owner().SetActive(false);
    AudioComponent& other = Sound();
    EXPECT_FALSE(Running(Run(AudioComponent::Crossfade(&sound, &other, 1.0f))));
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(other.Volume(), 1.0f);
}

// The runner outlives the sound source: the routines must notice instead of touching a dead one.
TEST_F(AudioFadesTest, ASoundSourceDestroyedMidRoutineEndsItQuietly) {
    // The first argument is the sound that gets destroyed; in the crossfade it is the side fading
    // in.
    const struct {
        const char* name;
        std::function<Routine(AudioComponent&, AudioComponent&)> start;
    } rows[] = {
        {"FadeOut", [](AudioComponent& s, AudioComponent&) { return s.FadeOut(1.0f); }},
        {"Crossfade",
         [](AudioComponent& s, AudioComponent& o) { return AudioComponent::Crossfade(&o, &s, 1.0f); }},
        {"PlayCustomAudio",
         [](AudioComponent& s, AudioComponent&) { return s.PlayCustomAudio(ClipOf(5.0f), 3000, 500); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AudioComponent& sound = Sound();
        AudioComponent& other = Sound();
        sound.Play(ClipOf(10.0f), true);
        other.Play(ClipOf(10.0f), true);
        const RoutineHandle routine = Run(row.start(sound, other));
        // 0.2 s is short of the end of all three routines, so the destruction falls in the middle.
        world.StepFrames(20);
        world->Destroy(sound.Owner());
        world.StepFrames(100);
        EXPECT_FALSE(Running(routine));
        world->Destroy(other.Owner());
    }
    EXPECT_EQ(world.Logs().Count(LogLevel::Exception), 0u);
}

} // namespace
