/*
 * Feeds injected key, mouse and touch events to a real InputManager and checks which notifications
 * come out. The notifications are static, so the fixture subscribes a handler to each of the five
 * it follows, and every handler appends a line to one shared journal; tests thus see order and
 * number as well as occurrence. Start has to come before Frames, because it creates the manager
 * and runs the first frame. State kept in statics outlives a test and is put back by the
 * destructor.
 */
#include "game/foundation/services/InputManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/InputInjection.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/TestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::testing::InputInjector;
using Managers::InputManager;
using Lines = std::vector<std::string>;

// The service as the game makes it: from its template, with the input asset of the content.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
        engine::InstallContentAssets(loader);
        // The handlers capture this while the notifications are static, so the tokens must be kept
        // to unsubscribe before the fixture is gone. Their order here is the order of the indexes
        // 0 to 4 in the destructor.
        _tokens = {InputManager::OnScreenPressAction.Add(
                       [this](bool pressed) { journal.push_back(pressed ? "screen down" : "screen up"); }),
                   InputManager::OnSidePressAction.Add(
                       [this](int side) { journal.push_back("side " + std::to_string(side)); }),
                   InputManager::OnEscAction.Add([this] { journal.push_back("esc"); }),
                   InputManager::OnTeleportAction.Add([this] { journal.push_back("teleport"); }),
                   InputManager::OnResetAction.Add([this] { journal.push_back("reset"); })};
    }
    ~InputManagerTest() override {
        InputManager::OnScreenPressAction.Remove(_tokens[0]);
        InputManager::OnSidePressAction.Remove(_tokens[1]);
        InputManager::OnEscAction.Remove(_tokens[2]);
        InputManager::OnTeleportAction.Remove(_tokens[3]);
        InputManager::OnResetAction.Remove(_tokens[4]);
        // Look and the cursor flag are static too, so a value left here would leak into the next
        // test. Locked is the state the cursor test expects at its start.
        InputManager::Look = engine::Vector2();
        InputManager::SetCursorLocked(true);
        engine::UninstallContentAssets();
    }
    // Creates the managers and runs the first frame.
    InputManager& Start(std::vector<engine::toolkit::ManagerDeclaration> declarations = {
                            {"Managers.InputManager"}}) {
        // The declarations must include Managers.InputManager, since the result of Find is
        // dereferenced below.
        registry.CreateManagers(declarations);
        world.StepFrames(1);
        return *engine::toolkit::Managers::Find<InputManager>();
    }
    // Each call is handled in its own frame.
    void Frames(const std::vector<std::function<void(InputInjector&)>>& frames) {
        // Taps within one entry share a frame, so a press and a release that must be seen apart go
        // in separate entries.
        for (const auto& frame : frames) {
            frame(inject);
            world.StepFrames(1);
        }
    }

    // The order of these members matters: input is built on world, inject on input, and the
    // registry's callback uses loader. Destruction runs in reverse, so world goes last.
    engine::testing::TestWorld world;
    engine::input::InputSystem input{world.GetWorld()};
    InputInjector inject{input};
    engine::serialize::SceneLoader loader{world.GetWorld(),
                                          engine::serialize::ContentFiles(engine::Assets::ContentRoot())};
    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
            // A name for which no text is loaded gives nullptr instead of an object.
            const auto text = engine::Resources::LoadText(name);
            return text ? loader.InstantiateTemplateText(*text, "resources/" + name + ".json", parent)
                        : nullptr;
        }};
    Lines journal;

private:
    std::vector<engine::HandlerToken> _tokens;
};

TEST_F(InputManagerTest, EachActionOfThePlayerMapBecomesItsNotification) {
    struct Case {
        const char* name;
        std::vector<std::function<void(InputInjector&)>> frames;
        Lines expected;
    };
    // One service runs all the cases, so their order counts: the touch case is followed by
    // keyboard cases, which the device check after the loop relies on. The last case has an empty
    // list because Space is bound to an action, CleanDevices, that adds nothing to the journal.
    const std::vector<Case> cases = {
        {"both left keys give -1, both right keys +1, on press only",
         {[](InputInjector& in) {
             // Four taps in a single frame must give four lines. A release that notified as well
             // would make eight.
             in.TapKey("leftArrow");
             in.TapKey("a");
             in.TapKey("rightArrow");
             in.TapKey("d");
         }},
         {"side -1", "side -1", "side 1", "side 1"}},
        {"the screen press and its release",
         {[](InputInjector& in) { in.PressMouse(); }, [](InputInjector& in) { in.ReleaseMouse(); }},
         {"screen down", "screen up"}},
        {"a touch counts as a screen press",
         {[](InputInjector& in) {
              in.TouchDown(1, {5, 5});
          },
          [](InputInjector& in) {
              in.TouchUp(1, {5, 5});
          }},
         {"screen down", "screen up"}},
        {"Esc", {[](InputInjector& in) { in.TapKey("escape"); }}, {"esc"}},
        {"teleport", {[](InputInjector& in) { in.TapKey("t"); }}, {"teleport"}},
        {"an action the service does not forward", {[](InputInjector& in) { in.TapKey("space"); }}, {}},
    };
    InputManager& service = Start();
    ASSERT_NE(service.PlayerInput(), nullptr);
    for (const Case& c : cases) {
        journal.clear();
        Frames(c.frames);
        EXPECT_EQ(journal, c.expected) << c.name;
    }
    EXPECT_TRUE(service.IsCurrentDeviceMouse()) << "the last device was the touchscreen, then the keyboard";
    // The logs are not cleared between cases, so this covers creation and every case at once.
    EXPECT_EQ(world.Logs().Count(LogLevel::Error) + world.Logs().Count(LogLevel::Exception), 0u);
}

TEST_F(InputManagerTest, LookKeepsTheLastVectorUntilTheInputsAreReset) {
    InputManager& service = Start();
    // The movement arrives as it was injected, (3, -2), with neither scaling nor a flipped sign.
    Frames({[](InputInjector& in) { in.MoveMouseBy({3, -2}); }});
    EXPECT_EQ(InputManager::Look.x, 3.0f);
    EXPECT_EQ(InputManager::Look.y, -2.0f);
    journal.clear();
    // A reset does two things, each checked below: it zeroes the static vector and raises the
    // reset notification once.
    service.ResetInputs();
    EXPECT_EQ(InputManager::Look.x, 0.0f);
    EXPECT_EQ(InputManager::Look.y, 0.0f);
    EXPECT_EQ(journal, Lines{"reset"});
}

TEST_F(InputManagerTest, IgnoreNextPauseEventSwallowsExactlyOneEsc) {
    InputManager& service = Start();
    service.IgnoreNextPauseEvent();
    // The first press is checked by itself, so that the empty journal proves it is this Esc that
    // is lost. Of three presses in all, two must arrive.
    Frames({[](InputInjector& in) { in.TapKey("escape"); }});
    EXPECT_EQ(journal, Lines{}) << "the first Esc is swallowed";
    Frames({[](InputInjector& in) { in.TapKey("escape"); }, [](InputInjector& in) { in.TapKey("escape"); }});
    EXPECT_EQ(journal, (Lines{"esc", "esc"})) << "the ones after it arrive";
}

TEST_F(InputManagerTest, GetKeyByIdShowsTheFirstBindingsKeyOrNothing) {
    InputManager& service = Start();
    // LeftPress is also bound to the A key, yet only its first binding is shown. Unknown and empty
    // names give an empty text and not a failure.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"LeftPress", "Left Arrow"}, {"PauseButton", "Escape"},
        {"CleanDevices", "Space"},   {"ScreenPress", "Left Button"}, // its binding's interaction is not shown
        {"NoSuchAction", ""},        {"", ""},
    };
    for (const auto& [action, key] : cases)
        EXPECT_EQ(service.GetKeyById(action), key) << action;
}

TEST_F(InputManagerTest, TheCursorIsShownExactlyWhenItIsFree) {
    InputManager& service = Start();
    EXPECT_TRUE(InputManager::CursorLocked()) << "locked at start";
    InputManager::SetCursorLocked(false);
    EXPECT_FALSE(input.CursorLocked()) << "the flag frees the platform's cursor too";
    InputManager::SetCursorLocked(true);
    EXPECT_TRUE(input.CursorLocked());
    // The cursor is locked when the loop begins, so starting with false makes both passes a real
    // change of state.
    for (const bool locked : {false, true}) {
        service.SetCursorState(locked);
        EXPECT_EQ(input.CursorLocked(), locked) << locked;
        EXPECT_EQ(input.CursorVisible(), !locked) << locked;
    }
}

TEST_F(InputManagerTest, WithoutThePlayerInputComponentCreationFailsAndTheServiceAnswersEmpty) {
    // A bare object comes without the template's components. The failure is logged as an exception
    // and does not leave Start, and the manager can still be found and queried.
    InputManager& service = Start({{"Managers.InputManager", engine::toolkit::ManagerSource::BareObject}});
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception, "playerInput is missing!"));
    EXPECT_EQ(service.PlayerInput(), nullptr);
    EXPECT_EQ(service.GetKeyById("LeftPress"), "");
    EXPECT_FALSE(service.IsCurrentDeviceMouse());
}

TEST_F(InputManagerTest, TheLightKeySwitchesTheTestManagersLightAndFailsWithoutTheManager) {
    Start();
    // The order of the taps matters: G fails first, and T in the same frame must still be
    // notified.
    Frames({[](InputInjector& in) {
        in.TapKey("g");
        in.TapKey("t");
    }});
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception, "testManager is null"));
    EXPECT_EQ(journal, Lines{"teleport"}) << "the failure ends that call only";

    // The second call adds the test manager while the input service is already running, so the
    // same key now finds it. The first G turns the light off and the second turns it on again.
    registry.CreateManagers({{"Managers.TestManager"}});
    engine::SceneObject& light = world.Object("GlobalLight");
    engine::toolkit::Managers::Find<Managers::TestManager>()->SetGlobalLight(&light);
    Frames({[](InputInjector& in) { in.TapKey("g"); }});
    EXPECT_FALSE(light.OwnActive());
    Frames({[](InputInjector& in) { in.TapKey("g"); }});
    EXPECT_TRUE(light.OwnActive());
}

} // namespace
