/*
 * Feeds scripted key, mouse and touch events into a fresh InputRig and compares the text lines its
 * Recorder collects with the expected ones. Events are injected first; Frame() then steps the
 * world once and takes the lines, so what a frame raised must be read before the next check.
 * Switching a map off raises its lines at once, without a frame, and those are read with
 * recorder.Take(). The other tests change binding paths, look bindings up, print them as text and
 * watch device changes, mostly through the "Game" map of the test asset.
 */
#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::input::BindingText;
using engine::input::DeviceChangeKind;
using engine::input::DeviceKind;
using engine::inputtest::InputRig;
using engine::testing::InputInjector;
using Lines = std::vector<std::string>;

// One frame's injected events.
using FrameScript = std::function<void(InputInjector&)>;

// Each entry of frames is followed by exactly one world step, so an empty script stands for a
// frame without input. The split matters for motion, which is summed per frame.
struct ResolutionCase {
    const char* name;
    std::vector<FrameScript> frames;
    Lines expected; // every notification of all frames, in order
};

TEST(ActionBinding, ControlsResolveToActionsWithTypedValuesAndPhases) {
    const std::vector<ResolutionCase> cases = {
        {"a key press", {[](InputInjector& in) { in.PressKey("space"); }}, {"Jump Pressed true"}},
        {"press and release in one frame",
         {[](InputInjector& in) { in.TapKey("space"); }},
         {"Jump Pressed true", "Jump Released false"}},
        {"two keys of one button press it once",
         {[](InputInjector& in) {
             // Left is bound to both keys. Letting go of "a" while leftArrow is still down must
             // not end the press; the one Released line belongs to the last key up.
             in.PressKey("a");
             in.PressKey("leftArrow");
             in.ReleaseKey("a");
             in.ReleaseKey("leftArrow");
         }},
         {"Left Pressed true", "Left Released false"}},
        {"a repeated down is no new press",
         {[](InputInjector& in) {
             // The second down arrives while the key is already held, so the action's value stays
             // true and no second Pressed line is raised.
             in.PressKey("space");
             in.PressKey("space");
         }},
         {"Jump Pressed true"}},
        {"a key drives a float value",
         {[](InputInjector& in) { in.TapKey("w"); }},
         {"Throttle Pressed 1", "Throttle Released 0"}},
        {"an unbound key does nothing", {[](InputInjector& in) { in.TapKey("x"); }}, {}},
        {"a mouse button",
         {[](InputInjector& in) { in.PressMouse(); }, [](InputInjector& in) { in.ReleaseMouse(); }},
         {"Screen Pressed true", "Click Pressed true", "Screen Released false", "Click Released false"}},
        {"mouse motion is summed per frame and rests in the first still frame",
         {[](InputInjector& in) {
              // The two moves add up to (1+2, 1+3) = (3, 4), reported once as Pressed because the
              // value left zero.
              in.MoveMouseBy({1, 1});
              in.MoveMouseBy({2, 3});
          },
          [](InputInjector& in) {
              // The value goes from (3, 4) straight to (-1, 0), which is Changed rather than a new
              // press. The next, empty frame brings it to (0, 0) as Released, and the last one
              // shows that resting is reported only once.
              in.MoveMouseBy({-1, 0});
          },
          [](InputInjector&) {}, [](InputInjector&) {}},
         {"Aim Pressed (3, 4)", "Aim Changed (-1, 0)", "Aim Released (0, 0)"}},
        {"the touch press lasts from the first finger down to the last finger up",
         {[](InputInjector& in) {
             // Finger 1 lifts while finger 2 still rests on the screen, so the press goes on until
             // finger 2 is up. Neither finger moves, hence no Aim line.
             in.TouchDown(1, {10, 10});
             in.TouchDown(2, {50, 50});
             in.TouchUp(1, {10, 10});
             in.TouchUp(2, {50, 50});
         }},
         {"Screen Pressed true", "Screen Released false"}},
        {"touch motion follows the first finger only",
         {[](InputInjector& in) {
              // Finger 1 travels from (10, 10) to (12, 15), giving (2, 5). The (40, 40) travelled
              // by finger 2 is ignored. No finger is lifted, so Screen has no Released line here.
              in.TouchDown(1, {10, 10});
              in.TouchDown(2, {50, 50});
              in.TouchMove(2, {90, 90});
              in.TouchMove(1, {12, 15});
          },
          [](InputInjector&) {}},
         {"Screen Pressed true", "Aim Pressed (2, 5)", "Aim Released (0, 0)"}},
    };
    for (const ResolutionCase& c : cases) {
        // A new rig per case keeps held keys, fingers and recorded lines from leaking into the
        // next one.
        InputRig rig;
        Lines seen;
        for (const FrameScript& frame : c.frames) {
            frame(rig.inject);
            for (std::string& line : rig.Frame())
                seen.push_back(std::move(line));
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST(ActionBinding, AKeyHeldWhileTheMapIsSwitchedOnFiresOnlyWhenPressedAgain) {
    InputRig rig;
    rig.inject.PressKey("space");
    EXPECT_EQ(rig.Frame(), Lines{"Jump Pressed true"});

    rig.game.Disable();
    // Take() is used instead of Frame() because the release is raised inside Disable() itself,
    // before the world steps.
    EXPECT_EQ(rig.recorder.Take(), Lines{"Jump Released false"}) << "disabling lets go of the press";
    // Space is still physically down at this point. The action must wait for it to come up before
    // it listens again, otherwise enabling a map would fire every key the player happens to hold.
    rig.game.Enable();
    rig.inject.ReleaseKey("space");
    EXPECT_EQ(rig.Frame(), Lines{}) << "neither the held key nor its release is heard";
    rig.inject.PressKey("space");
    EXPECT_EQ(rig.Frame(), Lines{"Jump Pressed true"});

    // The same for a key that went down while the map was off.
    rig.game.Disable();
    // Drops the release that Disable() raised for the space press, so the next check sees only
    // what the "a" key causes.
    rig.recorder.Take();
    rig.inject.PressKey("a");
    EXPECT_EQ(rig.Frame(), Lines{});
    rig.game.Enable();
    // Release and press share a frame, yet only the press shows up: the release belongs to a press
    // that Left never heard.
    rig.inject.ReleaseKey("a");
    rig.inject.PressKey("a");
    EXPECT_EQ(rig.Frame(), Lines{"Left Pressed true"});
}

TEST(ActionBinding, OverridesChangeTheActivePathUntilRemoved) {
    InputRig rig;
    auto& jump = rig.Game("Jump");
    auto& left = rig.Game("Left");
    // The id of Left's second binding in kTestAsset, the one at index 1.
    const auto leftA = *engine::platform::Guid::Parse("0c4f2a51-8d3e-4b7a-9f10-2e6b5c7d8a03");

    jump.SetOverride(0, "<Keyboard>/j");
    // The map finds the binding by id among its actions' bindings and reports whether it found
    // one, so a random id gives false. The odd letter case is kept in the path as written and
    // ignored when keys are matched.
    EXPECT_TRUE(rig.game.SetOverride(leftA, "<keyboard>/Q")) << "by id";
    EXPECT_FALSE(rig.game.SetOverride(engine::platform::Guid::NewRandom(), "<Keyboard>/z"));
    // An override lives beside the authored path and never replaces it; ActivePath() prefers the
    // override.
    EXPECT_EQ(jump.BindingAt(0).path, "<Keyboard>/space");
    EXPECT_EQ(jump.BindingAt(0).ActivePath(), "<Keyboard>/j");
    EXPECT_EQ(left.BindingAt(1).ActivePath(), "<keyboard>/Q");
    EXPECT_TRUE(left.BindingAt(1).interactions.empty());

    rig.inject.TapKey("space");
    rig.inject.TapKey("j");
    rig.inject.TapKey("q");
    EXPECT_EQ(rig.Frame(),
              (Lines{"Jump Pressed true", "Jump Released false", "Left Pressed true", "Left Released false"}))
        << "the old key is free, the new ones work in any letter case";

    // Clears runtimePath on both actions, so ActivePath() falls back to the authored path and "j"
    // goes quiet again.
    rig.game.RemoveAllOverrides();
    EXPECT_FALSE(jump.BindingAt(0).runtimePath.has_value());
    EXPECT_EQ(left.BindingAt(1).ActivePath(), "<Keyboard>/a");
    rig.inject.TapKey("j");
    rig.inject.TapKey("space");
    EXPECT_EQ(rig.Frame(), (Lines{"Jump Pressed true", "Jump Released false"}));

    // A press in progress still ends when its binding moves elsewhere.
    rig.inject.PressKey("space");
    rig.Frame();
    // Space is held while Jump moves to "k". The release of the old key must still end the press,
    // or Jump would stay pressed.
    jump.SetOverride(0, "<Keyboard>/k");
    rig.inject.ReleaseKey("space");
    EXPECT_EQ(rig.Frame(), Lines{"Jump Released false"});
    // Jump has a single binding, so index 1 is already past the end.
    EXPECT_THROW(jump.SetOverride(1, "<Keyboard>/k"), std::out_of_range);
}

TEST(ActionBinding, BindingIndexIsFoundByGroupsAndPath) {
    InputRig rig;
    auto& left = rig.Game("Left");
    const std::vector<std::string> keyboard{"Keyboard&Mouse"}, touch{"Touch"}, none;
    // From here the binding at index 1 answers to two paths, the authored "a" and the active "q".
    left.SetOverride(1, "<Keyboard>/q");
    EXPECT_EQ(left.FindBindingIndex(keyboard, "<Keyboard>/leftArrow"), 0);
    EXPECT_EQ(left.FindBindingIndex(keyboard, "<Keyboard>/a"), 1) << "by the authored path";
    EXPECT_EQ(left.FindBindingIndex(keyboard, "<Keyboard>/q"), 1) << "by the active path";
    EXPECT_EQ(left.FindBindingIndex(none, "<keyboard>/A"), 1) << "no groups asked, any case";
    // Both of Left's bindings belong to "Keyboard&Mouse", so asking for the touch group finds
    // nothing even though the path matches.
    EXPECT_EQ(left.FindBindingIndex(touch, "<Keyboard>/a"), -1);
    EXPECT_EQ(left.FindBindingIndex(keyboard, "<Keyboard>/z"), -1);
}

TEST(ActionBinding, DisplayTextsNameTheKeyWithOrWithoutInteractions) {
    InputRig rig;
    struct Case {
        const char* action;
        int index;
        const char* runtimePath; // nullptr: none
        BindingText text;
        const char* expected;
    };
    // The suffix in brackets comes from the binding's interactions, not from its path, which is
    // why Screen keeps it when moved to rightArrow. A control without a known display name, such
    // as someFancyKey, is shown as written.
    const std::vector<Case> cases = {
        {"Jump", 0, nullptr, BindingText::WithInteractions, "Space"},
        {"Left", 0, nullptr, BindingText::WithInteractions, "Left Arrow"},
        {"Left", 1, nullptr, BindingText::WithoutInteractions, "A"},
        {"Pause", 0, nullptr, BindingText::WithInteractions, "Escape"},
        {"Screen", 0, nullptr, BindingText::WithInteractions, "Left Button (Press and Release)"},
        {"Screen", 0, nullptr, BindingText::WithoutInteractions, "Left Button"},
        {"Screen", 1, nullptr, BindingText::WithoutInteractions, "Press"},
        {"Aim", 0, nullptr, BindingText::WithInteractions, "Delta"},
        {"Jump", 0, "<Keyboard>/digit1", BindingText::WithInteractions, "1"},
        {"Jump", 0, "<Keyboard>/numpadEnter", BindingText::WithInteractions, "Num Enter"},
        {"Screen", 0, "<Keyboard>/rightArrow", BindingText::WithInteractions,
         "Right Arrow (Press and Release)"},
        {"Jump", 0, "<Keyboard>/someFancyKey", BindingText::WithInteractions, "someFancyKey"},
        {"Jump", 0, "", BindingText::WithInteractions, ""},
    };
    for (const Case& c : cases) {
        auto& action = rig.Game(c.action);
        // All cases share one rig, so the override of the previous case has to go before the next
        // text is read.
        rig.game.RemoveAllOverrides();
        if (c.runtimePath) action.SetOverride(c.index, c.runtimePath);
        EXPECT_EQ(action.DisplayText(c.index, c.text), c.expected) << c.action << " " << c.index;
    }
    EXPECT_THROW(rig.Game("Jump").DisplayText(1), std::out_of_range);
}

TEST(ActionBinding, DeviceChangesAreAnnouncedAndARemovedDeviceLetsGo) {
    InputRig rig;
    std::vector<std::pair<DeviceKind, DeviceChangeKind>> changes;
    // The event is static, shared by all input systems, and the handler writes to a local vector.
    // It must be removed by its token before that vector goes out of scope.
    const auto token = engine::input::InputSystem::OnDeviceChange.Add(
        [&](DeviceKind device, DeviceChangeKind change) { changes.emplace_back(device, change); });

    rig.inject.ChangeDevice(DeviceKind::Keyboard, DeviceChangeKind::Reconfigured);
    rig.inject.TouchDown(7, {30, 40});
    rig.inject.TouchUp(7, {30, 40});
    // A second touch with another id raises no further arrival, and it moves the pointer to (60,
    // 20).
    rig.inject.TouchDown(8, {60, 20});
    rig.inject.PressKey("space");
    rig.Frame();
    EXPECT_EQ(rig.input.PointerPosition(), Vector2(60, 20));
    // Space is still down when the keyboard goes away. No key-up can follow, so the removal itself
    // has to release Jump.
    rig.inject.ChangeDevice(DeviceKind::Keyboard, DeviceChangeKind::Removed);
    EXPECT_EQ(rig.Frame(), Lines{"Jump Released false"});
    EXPECT_FALSE(rig.input.HasDevice(DeviceKind::Keyboard));
    engine::input::InputSystem::OnDeviceChange.Remove(token);

    const std::vector<std::pair<DeviceKind, DeviceChangeKind>> expected = {
        {DeviceKind::Keyboard, DeviceChangeKind::Reconfigured},
        {DeviceKind::Touchscreen, DeviceChangeKind::Arrived}, // once, at its first touch
        {DeviceKind::Keyboard, DeviceChangeKind::Removed},
    };
    EXPECT_EQ(changes, expected);
}

} // namespace
