/*
 * Checks how a PlayerActionRelay turns the actions of the game's own content asset into calls on
 * components of the same object. RelayRig builds that object with the relay, one enabled listener
 * and one disabled one; the listeners write each call and its value into a list. Tests inject
 * events, step the world and compare the list, which keeps growing over the frames until it is
 * cleared. They also cover a handler that throws, the control scheme in use and switching the
 * relay off.
 */
#include "engine/input/PlayerActionRelay.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"

#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::input::ActionMessage;
using engine::input::PlayerActionRelay;
using engine::inputtest::ValueText;
using engine::testing::InputInjector;
using Lines = std::vector<std::string>;

// Stands in for the game's input service: notes every call it gets.
class InputListener : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Input.InputListener")
public:
    Lines calls;
    // The phase is not noted, so a release can be told from a press only by its value, as in
    // "OnScreenPress false".
    void Note(const char* name, ActionMessage* message) {
        calls.push_back(std::string(name) + " " + ValueText(message->Value()));
    }
    void OnScreenPress(ActionMessage* m) { Note("OnScreenPress", m); }
    void OnLeftPress(ActionMessage* m) { Note("OnLeftPress", m); }
    void OnRightPress(ActionMessage* m) { Note("OnRightPress", m); }
    void OnLook(ActionMessage* m) { Note("OnLook", m); }
    void OnPauseButton(ActionMessage* m) { Note("OnPauseButton", m); }
    // Notes nothing and fails on purpose; the test of failing calls looks for this text in the
    // log.
    void OnChangeGlobalLight(ActionMessage*) { throw std::invalid_argument("testManager is null"); }
};

ENGINE_REFLECT(InputListener, "Tests.Input.InputListener", engine::Component) {
    // Registers the handlers under their names as text, so they can be found at run time without
    // knowing this class.
    type.Operation("OnScreenPress", &InputListener::OnScreenPress);
    type.Operation("OnLeftPress", &InputListener::OnLeftPress);
    type.Operation("OnRightPress", &InputListener::OnRightPress);
    type.Operation("OnLook", &InputListener::OnLook);
    type.Operation("OnPauseButton", &InputListener::OnPauseButton);
    type.Operation("OnChangeGlobalLight", &InputListener::OnChangeGlobalLight);
}

// The game's arrangement: the relay reads the content asset and sits beside the listener.
struct RelayRig {
    // The order of the members matters: the input system is built on the world and the injector on
    // the input system, and they are destroyed in reverse.
    engine::testing::TestWorld world;
    engine::input::InputSystem input{world.GetWorld()};
    InputInjector inject{input};
    // These point to components attached to an object of the world, so they are good only as long
    // as the world is.
    PlayerActionRelay* relay = nullptr;
    InputListener* listener = nullptr;
    InputListener* second = nullptr;

    RelayRig() {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        // The object starts inactive so that the asset address and both listeners are in place
        // before SetActive(true) brings the relay to life.
        auto& object = world->CreateInactiveObject("InputManager");
        relay = &object.Attach<PlayerActionRelay>();
        relay->actionAsset.SetAddress("Input/PlayerInput.json");
        listener = &object.Attach<InputListener>();
        second = &object.Attach<InputListener>();
        // Switched off before activation, so this listener is disabled for the whole test unless a
        // test enables it.
        second->SetEnabled(false);
        object.SetActive(true);
    }
};

TEST(PlayerActionRelay, ForwardsTheMapsActionsByThePhaseRules) {
    struct Case {
        const char* name;
        std::vector<std::function<void(InputInjector&)>> frames;
        Lines calls;
    };
    const std::vector<Case> cases = {
        {"side keys on press only",
         {[](InputInjector& in) {
             // Each tap is a press and a release, yet four taps give four calls: the release is
             // not passed on for these actions. Both keys of a side lead to the same handler.
             in.TapKey("leftArrow");
             in.TapKey("a");
             in.TapKey("rightArrow");
             in.TapKey("d");
         }},
         {"OnLeftPress true", "OnLeftPress true", "OnRightPress true", "OnRightPress true"}},
        {"pause on press only", {[](InputInjector& in) { in.TapKey("escape"); }}, {"OnPauseButton true"}},
        {"screen press on press and release",
         {[](InputInjector& in) { in.PressMouse(); }, [](InputInjector& in) { in.ReleaseMouse(); }},
         {"OnScreenPress true", "OnScreenPress false"}},
        {"touch too",
         {[](InputInjector& in) {
             in.TouchDown(3, {10, 10});
             in.TouchUp(3, {10, 10});
         }},
         {"OnScreenPress true", "OnScreenPress false"}},
        {"look on every change",
         {[](InputInjector& in) {
              // The same motion follows in the next frame, and an unchanged value is no new call.
              // The four frames therefore give three calls: (2, 3), then (-1, 0), then the rest at
              // (0, 0).
              in.MoveMouseBy({2, 3});
          },
          [](InputInjector& in) {
              in.MoveMouseBy({2, 3});
          },
          [](InputInjector& in) {
              in.MoveMouseBy({-1, 0});
          },
          [](InputInjector&) {}},
         {"OnLook (2, 3)", "OnLook (-1, 0)", "OnLook (0, 0)"}},
        {"an action nobody takes, an unbound key",
         {[](InputInjector& in) {
             in.TapKey("space");
             in.TapKey("x");
         }},
         {}},
    };
    for (const Case& c : cases) {
        RelayRig rig;
        for (const auto& frame : c.frames) {
            frame(rig.inject);
            rig.world.StepFrames(1);
        }
        EXPECT_EQ(rig.listener->calls, c.calls) << c.name;
        EXPECT_EQ(rig.second->calls, Lines{}) << "a disabled component gets nothing: " << c.name;
        // Also holds for the last case: input that ends in no call is not an error.
        EXPECT_EQ(rig.world.Logs().Count(LogLevel::Error), 0u) << c.name;
    }
}

TEST(PlayerActionRelay, AFailingCallIsLoggedAndTheNextActionsStillArrive) {
    RelayRig rig;
    // The "g" tap reaches the throwing handler and leftArrow follows in the same frame. The
    // exception must end up in the log without stopping the delivery of the second action, and
    // since the failing handler notes nothing, the list holds only OnLeftPress.
    rig.inject.TapKey("g");
    rig.inject.TapKey("leftArrow");
    rig.world.StepFrames(1);
    EXPECT_TRUE(rig.world.Logs().Contains(LogLevel::Exception, "testManager is null"));
    EXPECT_EQ(rig.listener->calls, Lines{"OnLeftPress true"});
}

TEST(PlayerActionRelay, FollowsTheControlSchemeAndStopsWhenDisabled) {
    RelayRig rig;
    // This is the scheme before any input. A touch switches it to "Touch", and the next key press
    // switches it back.
    EXPECT_EQ(rig.relay->SchemeInUse(), "Keyboard&Mouse");
    rig.inject.TouchDown(1, {20, 30});
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.relay->SchemeInUse(), "Touch");
    rig.inject.TouchUp(1, {20, 30});
    rig.inject.TapKey("d");
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.relay->SchemeInUse(), "Keyboard&Mouse");
    EXPECT_TRUE(rig.relay->Map()->Enabled());

    // The touch and the first "d" have left calls in the list, which would hide whether the
    // disabled relay still forwards the second one.
    rig.listener->calls.clear();
    rig.relay->SetEnabled(false);
    // Disabling the relay switches its action map off with it.
    EXPECT_FALSE(rig.relay->Map()->Enabled());
    rig.inject.TapKey("d");
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.listener->calls, Lines{});
}

} // namespace
