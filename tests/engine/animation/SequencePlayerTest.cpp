/*
 * Drives a sequence player through a small scene and checks what it did to the objects bound to
 * its tracks. The sequence, the clip it uses and the scene are JSON texts that the fixture serves
 * as data files and loads before a test body runs. Results are read from the scene itself: the
 * door's active flag, the cat's z position, the calls its recorder collected, the lamp that a
 * signal reaction turns off, and the sounds caught by a static audio hook. A stepped frame lasts
 * 0.01 s, so 30 frames move the player by 0.3.
 */
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::animation::SequenceAudioCue;
using engine::animation::SequencePlayer;
using engine::animation::SequenceWrapMode;

// Gives the signal track something to call. The type name must match the "$type" in the scene
// text, and Step must be registered as an operation below, because the track finds both by name.
class SignalRecorder : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Animation.SignalRecorder")
public:
    std::vector<std::string> calls;
    void Step(int count) { calls.push_back("Step " + std::to_string(count)); }
};

ENGINE_REFLECT(SignalRecorder, "Tests.Animation.SignalRecorder", engine::Component) {
    type.Operation("Step", &SignalRecorder::Step);
}

// One second: the door is open from 0.2 to 0.6, the cat walks from 0.5, signals at 0.4, 0.7 and on
// the end, a sound at 0.1.
const char* const IntroSequence = R"({"$type": "Engine.Animation.SequenceAsset", "duration": 1, "tracks": [
    {"$type": "Engine.Animation.ActivationTrack", "target": "Door", "ranges": [{"start": 0.2, "end": 0.6}]},
    {"$type": "Engine.Animation.AnimationTrack", "target": "Cat",
     "clips": [{"start": 0.5, "clip": {"$asset": "Animation/Walk.json"}}]},
    {"$type": "Engine.Animation.SignalTrack", "target": "Cat", "signals": [
        {"time": 0.4, "operation": "Step", "arguments": [{"kind": 1, "intValue": 1}]},
        {"time": 0.7, "signal": "Lights"},
        {"time": 1, "operation": "Step", "arguments": [{"kind": 1, "intValue": 2}]}]},
    {"$type": "Engine.Animation.AudioTrack", "cues": [{"time": 0.1, "clip": "Audio/Intro.ogg", "volume": 0.5}]}]})";

// Both tangents equal the slope 1 / 0.5 = 2, so z rises in a straight line. With the clip placed
// at 0.5, z is (time - 0.5) * 2, for example 0.5 at time 0.75 and 0.6 at 0.8.
const char* const WalkClip = R"({"$type": "Engine.Animation.AnimationClip", "curves": [
    {"property": "position.z", "curve": [{"time": 0, "value": 0, "outTangent": 2},
                                         {"time": 0.5, "value": 1, "inTangent": 2}]}]})";

const char* const IntroScene = R"({"objects": [
    {"name": "Director", "components": [{"$type": "Engine.Animation.SequencePlayer",
        "sequence": {"$asset": "Sequences/Intro.json"},
        "bindings": [{"name": "Door", "target": {"$ref": "door"}}, {"name": "Cat", "target": {"$ref": "cat"}}],
        "reactions": [{"signal": "Lights", "actions": {"actions": [
            {"$type": "Engine.Toolkit.SetActiveAction", "target": {"$ref": "lamp"}, "active": false}]}}]}]},
    {"id": "door", "name": "Door", "active": false},
    {"id": "cat", "name": "Cat", "components": [{"$type": "Tests.Animation.SignalRecorder"}]},
    {"id": "lamp", "name": "Lamp"},
    {"name": "Empty", "components": [{"$type": "Engine.Animation.SequencePlayer"}]}]})";

class SequencePlayerTest : public engine::animationtest::AnimationFixture {
protected:
    SequencePlayerTest() {
        // The files come first because the scene refers to the sequence, and the sequence to the
        // clip, by path.
        DataFiles({{"Sequences/Intro.json", IntroSequence}, {"Animation/Walk.json", WalkClip}});
        LoadScene(IntroScene);
        SequencePlayer::SetAudioHook(
            [this](SequencePlayer&, SceneObject* target, const SequenceAudioCue& cue) {
                // std::to_string writes six decimals, so a volume of 0.5 reads "0.500000" in the
                // expected text.
                sounds.push_back(cue.clip + " " + std::to_string(cue.volume) +
                                 (target ? " on " + target->Name() : ""));
            });
    }
    // The hook is static and captures this fixture, so it would be left holding a dangling pointer
    // if it stayed set.
    ~SequencePlayerTest() override { SequencePlayer::SetAudioHook({}); }

    SequencePlayer& Player() { return *Find("Director").Get<SequencePlayer>(); }
    std::vector<std::string>& Calls() { return Find("Cat").Get<SignalRecorder>()->calls; }
    bool DoorOpen() { return Find("Door").OwnActive(); }
    float CatZ() { return Find("Cat").GetTransform().LocalPosition().z; }

    std::vector<std::string> sounds;
};

TEST_F(SequencePlayerTest, PlaysOnScaledTimeFiresWhatItPassesAndStopsAtTheEnd) {
    SequencePlayer& player = Player();
    ASSERT_TRUE(player.HasSequence());
    EXPECT_DOUBLE_EQ(player.Duration(), 1.0);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    // Time 0.3 lies past the sound at 0.1 and inside the door's range from 0.2 to 0.6, but before
    // the first signal at 0.4.
    world.StepFrames(30);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.3, 1e-5);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/Intro.ogg 0.500000 on Director"}))
        << "a track without a target drives the player's own object";

    engine::Time::SetScale(0.0f);
    world.StepFrames(20);
    EXPECT_NEAR(player.Time(), 0.3, 1e-5) << "paused with the game";
    engine::Time::SetScale(1.0f);

    // Going from 0.3 to 0.75 passes the signal at 0.4, the door's end at 0.6 and the "Lights"
    // signal at 0.7, while the clip has run for 0.25 s.
    world.StepFrames(45);
    EXPECT_NEAR(player.Time(), 0.75, 1e-5);
    EXPECT_FALSE(DoorOpen());
    EXPECT_NEAR(CatZ(), 0.5f, 1e-3f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Step 1"}));
    EXPECT_FALSE(Find("Lamp").OwnActive()) << "the reaction to the signal ran";

    // These frames would carry the time to 1.05; it is held at the duration instead, and the
    // signal placed exactly on 1 must still fire.
    world.StepFrames(30);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Time(), 1.0) << "held on the end";
    EXPECT_FLOAT_EQ(CatZ(), 1.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Step 1", "Step 2"}))
        << "a signal on the end fires on arrival";
    EXPECT_EQ(sounds.size(), 1u);

    player.Play();
    EXPECT_EQ(player.Time(), 0.0) << "a finished sequence plays again from its start";
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    world.StepFrames(10);
    EXPECT_EQ(player.Time(), 0.0);
}

TEST_F(SequencePlayerTest, TheWrapModeDecidesWhatHappensAtTheEnd) {
    struct Case {
        SequenceWrapMode mode;
        bool playing;
        double time;
        std::size_t steps; // operation signals fired
    };
    // 125 frames are 1.25 s. Hold stays on 1.0, None goes back to 0, and Loop wraps to 1.25 - 1 =
    // 0.25. That is short of the signal at 0.4 on the second pass, so all three modes have fired
    // two steps. Loop must remain the last row, because the check after the table goes on with a
    // player that is still looping.
    const Case cases[] = {
        {SequenceWrapMode::Hold, false, 1.0, 2},
        {SequenceWrapMode::None, false, 0.0, 2},
        {SequenceWrapMode::Loop, true, 0.25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SequencePlayer& player = Player();
        Calls().clear();
        player.Stop();
        player.wrapMode = c.mode;
        player.Play();
        world.StepFrames(125);
        EXPECT_EQ(player.IsPlaying(), c.playing);
        EXPECT_NEAR(player.Time(), c.time, 1e-5);
        EXPECT_EQ(Calls().size(), c.steps);
    }
    // From 0.25 on the second pass to 0.25 on the third, crossing 0.4 and the end once more.
    world.StepFrames(100);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Step 1", "Step 2", "Step 1", "Step 2"}))
        << "a loop fires again on every pass, the signal on the end as it wraps";
}

TEST_F(SequencePlayerTest, EvaluateAppliesTheCurrentTimeWithoutAdvancingOrFiring) {
    SequencePlayer& player = Player();
    player.SetTime(0.3);
    EXPECT_FALSE(DoorOpen()) << "setting the time applies nothing";
    player.Evaluate();
    EXPECT_TRUE(DoorOpen());

    player.SetTime(0.8);
    player.Evaluate();
    // Stepping frames while stopped must neither move the time nor fire the signals at 0.4 and 0.7
    // that SetTime jumped over.
    world.StepFrames(5);
    EXPECT_FALSE(DoorOpen());
    EXPECT_NEAR(CatZ(), 0.6f, 1e-3f);
    EXPECT_DOUBLE_EQ(player.Time(), 0.8) << "not playing: the time stands";
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Find("Lamp").OwnActive());

    player.SetTime(5.0);
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);
    player.SetTime(-1.0);
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);

    // The run controller's reset: back to the first frame, stopped, shown.
    player.SetTime(0.3);
    player.Evaluate();
    player.SetTime(0.0);
    player.Stop();
    // Evaluate works on a stopped player too. Time 0 lies before the door's range, so the door
    // that was open at 0.3 closes again.
    player.Evaluate();
    EXPECT_FALSE(DoorOpen());
    EXPECT_FALSE(player.IsPlaying());

    // Play rewinds only a finished sequence; here it goes on from 0.5, so the step at 0.4 is not
    // made up for.
    player.SetTime(0.5);
    player.Play();
    world.StepFrames(60);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Step 2"}))
        << "playback from a set time skips what lies before";
}

TEST_F(SequencePlayerTest, APlayerWithoutASequenceReportsNothingToPlay) {
    auto& empty = *Find("Empty").Get<SequencePlayer>();
    EXPECT_FALSE(empty.HasSequence());
    EXPECT_EQ(empty.Duration(), 0.0);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(
        world.Logs().Contains(LogLevel::Warning, "Sequence player on 'Empty' has no sequence to play"));
    // The refused Play must leave a player that can still go through a frame.
    world.StepFrames(1);
}

} // namespace
