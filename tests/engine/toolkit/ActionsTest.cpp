/*
 * Builds action lists in a TestWorld, executes them and reads the outcome from a journal, the
 * world's log or the target object. The instigator passed to Execute travels through the list into
 * each action, and NoteAction records its name beside a label, so the journal shows both order and
 * origin. Failures do not escape Execute: they end up in the log as Exception entries. The last
 * part defines a branching node of its own to show that nodes run inside ordinary lists.
 */
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/EnterStateAction.h"
#include "engine/toolkit/LoadLevelAction.h"
#include "engine/toolkit/LogAction.h"
#include "engine/toolkit/LogicNode.h"
#include "engine/toolkit/MessageReceiver.h"
#include "engine/toolkit/Messages.h"
#include "engine/toolkit/SendMessageAction.h"
#include "engine/toolkit/SetActiveAction.h"

#include "ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::testing::TestWorld;
using engine::toolkit::ActionList;
using engine::toolkit::testsupport::FailingAction;
using engine::toolkit::testsupport::Join;
using engine::toolkit::testsupport::NoteAction;

TEST(ActionListTest, RunsInOrderAndAFailureDoesNotStopTheRest) {
    TestWorld world;
    SceneObject& button = world.Object("StartButton");
    SceneObject& owner = world.Object("Wiring");
    std::vector<std::string> journal;
    ActionList list;
    list.Add<NoteAction>(journal, "a");
    list.Add<FailingAction>("broken wiring");
    list.actions.push_back(nullptr); // an entry the scene left empty
    list.Add<NoteAction>(journal, "b");

    // The first argument is the object that set the list off, the second the one that owns it. The
    // journal shows the former, while the logged failure is filed under the latter.
    list.Execute(&button, &owner);

    EXPECT_EQ(Join(journal), "a:StartButton b:StartButton");
    const auto entries = world.Logs().Entries();
    // Exactly one entry: the throwing action is logged, and the null one is skipped without a
    // word.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    EXPECT_EQ(entries[0].text, "broken wiring");
    EXPECT_EQ(entries[0].context, "Wiring");
}

TEST(BuiltInActionTest, SetActiveSwitchesTheTargetsOwnFlag) {
    TestWorld world;
    SceneObject& panel = world.Object("Panel");
    ActionList list;
    auto& off = list.Add<engine::toolkit::SetActiveAction>();
    // Add returns a reference to the action held by the list, so changing its fields later affects
    // the next Execute.
    off.target = &panel;
    off.active = false;

    list.Execute(nullptr);
    // The object's own flag is read, which keeps the result independent of the state of any
    // parent.
    EXPECT_FALSE(panel.OwnActive());
    off.active = true;
    list.Execute(nullptr);
    EXPECT_TRUE(panel.OwnActive());
}

TEST(BuiltInActionTest, AnUnsetReferenceIsAFailureNamingTheField) {
    TestWorld world;
    ActionList list;
    list.Add<engine::toolkit::SetActiveAction>();
    // The state name is filled in so that the missing state machine is the failure reported.
    list.Add<engine::toolkit::EnterStateAction>().state = "Cave";
    list.Add<engine::toolkit::LoadLevelAction>();

    // One run has to produce all three messages, which also relies on the list going on after a
    // failure.
    list.Execute(nullptr);

    EXPECT_TRUE(
        world.Logs().Contains(LogLevel::Exception, "target of Engine.Toolkit.SetActiveAction is not set."));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception,
                                      "stateMachine of Engine.Toolkit.EnterStateAction is not set."));
    EXPECT_TRUE(
        world.Logs().Contains(LogLevel::Exception, "scene of Engine.Toolkit.LoadLevelAction is not set."));
}

TEST(BuiltInActionTest, SendMessagePassesTheInstigatorAsSender) {
    TestWorld world;
    std::vector<std::string> journal;
    auto& receiver = world.Object("Controller").Attach<engine::toolkit::MessageReceiver>();
    receiver.message = "ON_RESTART";
    receiver.actions.Add<NoteAction>(journal, "restart");
    // The message name is set after the component was attached, so the receiver is switched off
    // and on again to be enabled with the name already in place.
    receiver.SetEnabled(false);
    receiver.SetEnabled(true);
    ActionList list;
    list.Add<engine::toolkit::SendMessageAction>().message = "ON_RESTART";

    list.Execute(&world.Object("DeathMenu"));

    // The receiver's actions see DeathMenu, the object that set off the sending list, and not
    // Controller, on which the receiver sits.
    EXPECT_EQ(Join(journal), "restart:DeathMenu");
}

TEST(BuiltInActionTest, LogWritesItsLineExactlyAtItsLevel) {
    TestWorld world;
    ActionList list;
    auto& line = list.Add<engine::toolkit::LogAction>();
    // The braces must come out as they are: the text is not treated as a format pattern, so "{0}"
    // needs no argument and causes no failure.
    line.text = "Кнопка нажата {0}";
    line.level = LogLevel::Warning;

    list.Execute(&world.Object("Button"));

    const auto entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].text, "Кнопка нажата {0}");
    // No owner is passed here, and the entry carries the instigator's name as its context.
    EXPECT_EQ(entries[0].context, "Button");
}

TEST(BuiltInActionTest, LoadLevelWithoutASceneLoaderIsAFailure) {
    TestWorld world;
    ActionList list;
    // With the scene name set, the action gets past the unset-field failure and reaches the lack
    // of a loader.
    list.Add<engine::toolkit::LoadLevelAction>().scene = "Game";

    list.Execute(nullptr);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception,
                                      "Cannot load scene \"Game\": no scene loader is running."));
}

// A node in the shape of the game's command-line test: one list when an argument equals the
// option (ignoring case), the other when none does.
class ArgumentNode : public engine::toolkit::LogicNode {
public:
    std::string option = "--option";
    std::vector<std::string> arguments;
    engine::toolkit::CallableList onPresent;
    engine::toolkit::CallableList onAbsent;

    // Returns at the first match, so a repeated option calls onPresent once. An empty argument
    // list falls through to onAbsent, which means exactly one of the two lists is called per run.
    void Execute(SceneObject* instigator) override {
        for (const std::string& argument : arguments)
            if (Lower(argument) == Lower(option)) return onPresent.Call(instigator);
        onAbsent.Call(instigator);
    }

private:
    // Takes its text by value, so the caller's argument and option keep their case.
    static std::string Lower(std::string text) {
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    }
};

struct ArgumentCase {
    std::vector<std::string> arguments;
    const char* journal;
};

// Every argument is searched, including the first: a lone "--option" counts as present. The
// comparison covers whole arguments, and "--OPTION" matches by ignoring case.
const ArgumentCase kArgumentCases[] = {
    {{"/usr/bin/cave-paws", "--OPTION"}, "present-1:Cat present-2:Cat after:Cat"},
    {{"--option"}, "present-1:Cat present-2:Cat after:Cat"},
    {{"/usr/bin/cave-paws", "--other"}, "absent:Cat after:Cat"},
    {{}, "absent:Cat after:Cat"},
};

TEST(LogicNodeTest, CallsEachCallableOfTheChosenListWithTheInstigator) {
    for (const ArgumentCase& c : kArgumentCases) {
        SCOPED_TRACE(c.journal);
        TestWorld world;
        std::vector<std::string> journal;
        ActionList list; // nodes sit in action lists like any action
        auto& node = list.Add<ArgumentNode>();
        node.arguments = c.arguments;
        node.onPresent.Add<NoteAction>(journal, "present-1");
        // Placed between two notes to show that a failing callable stops neither the rest of its
        // own list nor the "after" action in the outer one.
        node.onPresent.Add<FailingAction>("a broken callable");
        node.onPresent.Add<NoteAction>(journal, "present-2");
        node.onAbsent.Add<NoteAction>(journal, "absent");
        list.Add<NoteAction>(journal, "after");

        list.Execute(&world.Object("Cat"));

        EXPECT_EQ(Join(journal), c.journal);
    }
}

} // namespace
