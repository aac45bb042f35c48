/*
 * Runs a rebinding from start to finish: a BindingCapture listens for a key, waits a moment for
 * further candidates, then accepts or cancels and leaves the result as an override on the binding.
 * The Rebinding helper sets it up and logs what its handlers see, while the rig's recorder shows
 * which events still reach the actions. "Game" is off during the capture and "Menu" stays on, so a
 * key the capture failed to swallow would show up as a menu line.
 */
#include "engine/input/BindingCapture.h"
#include "engine/text/Strings.h"

#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::input::Action;
using engine::input::BindingCapture;
using engine::input::CaptureState;
using engine::inputtest::InputRig;
using Lines = std::vector<std::string>;

// The rebinding as a settings screen runs it: the game map is off meanwhile, mouse and touch
// are left alone, Esc cancels, and the handlers put the map back on and drop the capture.
struct Rebinding {
    using Refusal = std::function<bool(const std::string&)>; // true: the candidate handler cancels

    // Without a refusal function each candidate is accepted.
    Rebinding(InputRig& rig_, Action& action_, int index_, Refusal refuse_ = {})
        : rig(rig_), action(action_), index(index_), refuse(std::move(refuse_)) {}

    // The rig and action are borrowed, and the handlers capture this, so the helper must stay in
    // place and the rig must outlive it while a capture runs.
    InputRig& rig;
    Action& action;
    int index;
    Refusal refuse;
    double wait = 0.01;
    std::shared_ptr<BindingCapture> capture;
    Lines log;

    void Start() {
        // "Game" goes off first and the releases this may raise are thrown away, so later checks
        // see only lines from the rebinding itself.
        rig.game.Disable();
        rig.recorder.Take();
        capture = BindingCapture::For(action);
        capture->SetTargetBinding(index)
            .ExcludeControls("<Mouse>")
            .ExcludeControls("<Touchscreen>")
            .SetCancelPath("<Keyboard>/escape")
            .WaitForBetterMatch(wait)
            .SetCandidateHandler([this](BindingCapture& op) {
                std::string paths;
                for (const auto& candidate : op.CandidateControls())
                    paths += " " + candidate.Path();
                log.push_back("candidates" + paths);
                // A control's path reads "/Keyboard/k" while bindings spell it "<Keyboard>/k"; the
                // refusal function is given the binding form. Only the first candidate decides,
                // though all are logged.
                const std::string path =
                    engine::text::Replace(op.CandidateControls().front().Path(), "/Keyboard/", "<Keyboard>/");
                // An empty std::function throws when called, so it is tested first. Accept() leads
                // to the completed handler and Cancel() to the cancelled one, and both restore the
                // map.
                if (refuse && refuse(path))
                    op.Cancel();
                else
                    op.Accept();
            })
            .SetCompletedHandler([this](BindingCapture& op) {
                // The override is already in place when this handler runs, so ActivePath() gives
                // the new key.
                log.push_back("completed " + op.GetAction().BindingAt(op.TargetBinding()).ActivePath());
                Restore();
            })
            .SetCancelledHandler([this](BindingCapture&) {
                log.push_back("cancelled");
                Restore();
            });
        capture->Start();
    }

    void Restore() {
        // Dispose() goes through the pointer that the next line clears, so it has to come first.
        capture->Dispose();
        capture.reset(); // the last outside reference goes inside the handler
        rig.game.Enable();
    }
};

TEST(BindingCapture, APressedKeyBecomesTheBindingsOverride) {
    InputRig rig;
    Rebinding rebinding{rig, rig.Game("Jump"), 0};
    rebinding.Start();

    rig.inject.PressKey("k");
    EXPECT_EQ(rig.Frame(), Lines{}) << "the press is the capture's";
    EXPECT_EQ(rebinding.log, Lines{}) << "waiting for a better match";
    // The press was taken in the frame before; this one lets the 0.01 wait run out.
    EXPECT_EQ(rig.Frame(), Lines{});
    EXPECT_EQ(rebinding.log, (Lines{"candidates /Keyboard/k", "completed <Keyboard>/k"}));
    EXPECT_EQ(rebinding.capture, nullptr);
    EXPECT_EQ(rig.Game("Jump").BindingAt(0).path, "<Keyboard>/space");

    // The map came back on while K was still down: its release is nothing, the next press jumps.
    rig.inject.ReleaseKey("k");
    EXPECT_EQ(rig.Frame(), Lines{});
    rig.inject.TapKey("space");
    rig.inject.PressKey("k");
    EXPECT_EQ(rig.Frame(), Lines{"Jump Pressed true"});
}

TEST(BindingCapture, TheWaitForABetterMatchRunsOnRealTimeAndCollectsCandidates) {
    InputRig rig;
    // With game time stopped, a wait counted in scaled time would never end.
    rig.world->Time().timeScale = 0.0f; // the settings page is open over a paused game
    Rebinding rebinding{rig, rig.Game("Left"), 1};
    rebinding.wait = 0.05;
    rebinding.Start();

    rig.inject.PressKey("k");
    // "k" is taken in frame 1 and "l" in frame 4. The wait ends in frame 9, five frames after "l";
    // had it kept running from "k" it would have ended in frame 6, inside the five frames stepped
    // next.
    rig.world.StepFrames(3);
    rig.inject.PressKey("l");
    rig.inject.PressKey("k"); // still down: no new candidate
    rig.world.StepFrames(5);
    EXPECT_EQ(rebinding.log, Lines{}) << "the second candidate restarted the wait";
    rig.world.StepFrames(1);
    EXPECT_EQ(rebinding.log, (Lines{"candidates /Keyboard/k /Keyboard/l", "completed <Keyboard>/k"}));
    EXPECT_EQ(rig.Game("Left").BindingAt(1).ActivePath(), "<Keyboard>/k");
}

TEST(BindingCapture, EscCancelsAndReachesNoAction) {
    InputRig rig;
    Rebinding rebinding{rig, rig.Game("Jump"), 0};
    rebinding.Start();

    rig.inject.PressKey("escape");
    // The cancel puts "Game" back on within this frame while Esc is still down, so Pause must
    // treat it as a held key and stay silent.
    EXPECT_EQ(rig.Frame(), Lines{}) << "neither the menu's Back nor the game's Pause hears it";
    EXPECT_EQ(rebinding.log, Lines{"cancelled"});
    EXPECT_FALSE(rig.Game("Jump").BindingAt(0).runtimePath.has_value());

    rig.inject.ReleaseKey("escape");
    EXPECT_EQ(rig.Frame(), Lines{});
    rig.inject.PressKey("escape");
    EXPECT_EQ(rig.Frame(), (Lines{"Back Pressed true", "Pause Pressed true"}))
        << "the next Esc is a normal one";
}

TEST(BindingCapture, ExcludedDevicesAreLeftToTheActions) {
    InputRig rig;
    Rebinding rebinding{rig, rig.Game("Jump"), 0};
    rebinding.Start();

    rig.inject.PressMouse();
    rig.inject.TouchDown(1, {5, 5});
    EXPECT_EQ(rig.Frame(), Lines{"Click Pressed true"}) << "the menu still hears the click";
    // One more frame, enough to end a wait, proves that the click and the touch never started one.
    rig.Frame();
    ASSERT_NE(rebinding.capture, nullptr);
    EXPECT_EQ(rebinding.capture->State(), CaptureState::Running);
    EXPECT_TRUE(rebinding.capture->CandidateControls().empty());
    EXPECT_EQ(rebinding.log, Lines{});

    rig.inject.PressKey("m");
    rig.world.StepFrames(2);
    EXPECT_EQ(rebinding.log, (Lines{"candidates /Keyboard/m", "completed <Keyboard>/m"}));
}

TEST(BindingCapture, ARefusalFromTheCandidateHandlerCancels) {
    InputRig rig;
    Rebinding rebinding{rig, rig.Game("Jump"), 0,
                        [](const std::string& path) { return path == "<Keyboard>/enter"; }};
    rebinding.Start();

    rig.inject.PressKey("enter");
    rig.world.StepFrames(2);
    EXPECT_EQ(rebinding.log, (Lines{"candidates /Keyboard/enter", "cancelled"}));
    // StepFrames() leaves the recorder alone, so this covers both frames, including the one in
    // which the capture was cancelled.
    EXPECT_EQ(rig.recorder.Take(), Lines{}) << "the menu's Confirm never heard the refused key";
    EXPECT_EQ(rig.Game("Jump").BindingAt(0).ActivePath(), "<Keyboard>/space");
    rig.inject.ReleaseKey("enter");
    rig.inject.PressKey("space");
    EXPECT_EQ(rig.Frame(), Lines{"Jump Pressed true"});
}

TEST(BindingCapture, AnAssetGoingAwayDisposesItsRunningCaptures) {
    InputRig rig;
    auto capture = BindingCapture::For(rig.Game("Jump"));
    bool called = false;
    capture->SetTargetBinding(0).SetCompletedHandler([&](BindingCapture&) { called = true; });
    capture->Start();
    // The local shared pointer keeps the capture alive to be asked for its state. The rig's map
    // references point at destroyed maps from here on, so only the world and the injector may be
    // used.
    rig.asset.reset();
    EXPECT_EQ(capture->State(), CaptureState::Disposed);
    rig.inject.TapKey("k");
    rig.world.StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_THROW(capture->Start(), std::logic_error);
}

} // namespace
