/*
 * Calls methods of a reflected component by name, with arguments described as data. Menu registers
 * its operations through reflection and notes each call, Cases pairs operations and arguments with
 * the expected note, and the main test runs each pair through a CallOperationAction in an action
 * list. A call that cannot be matched must leave the component untouched and log an Exception
 * entry.
 */
#include "engine/toolkit/CallOperationAction.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

#include "ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::testing::TestWorld;
using engine::toolkit::ActionList;
using engine::toolkit::CallOperationAction;
using engine::toolkit::OperationArgument;
using Kind = engine::toolkit::OperationArgumentKind;

// A menu-like component whose operations note their calls.
class Menu : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Toolkit.Menu")
public:
    std::vector<std::string> calls;
    void Enable() { calls.push_back("Enable"); }
    void Show(const std::string& page, int count, bool visible) {
        calls.push_back("Show " + page + " " + std::to_string(count) + (visible ? " on" : " off"));
    }
    void Place(SceneObject* where, float scale) {
        // A null object is a legal argument and is noted as "none". std::to_string prints six
        // decimals, hence "0.500000" for 0.5f in the expected notes.
        calls.push_back("Place " + (where ? where->Name() : std::string("none")) + " " +
                        std::to_string(scale));
    }
};

// Operations are found by these strings, so only what is registered here can be called: "Hide" in
// the cases below has no entry and is refused.
ENGINE_REFLECT(Menu, "Tests.Toolkit.Menu", engine::Component) {
    type.Operation("Enable", &Menu::Enable);
    type.Operation("Show", &Menu::Show);
    type.Operation("Place", &Menu::Place);
}

// Sets only the kind and leaves the value fields at their defaults, so Arg(Kind::Object) stands
// for an object argument nobody filled in.
OperationArgument Arg(Kind kind) {
    OperationArgument argument;
    argument.kind = kind;
    return argument;
}

struct CallCase {
    const char* operation;
    std::vector<OperationArgument> arguments;
    const char* called; // empty: the call is refused
};

// The object argument keeps a pointer to spot, so spot must outlive the returned cases.
std::vector<CallCase> Cases(SceneObject& spot) {
    OperationArgument text = Arg(Kind::Text), count = Arg(Kind::Int), yes = Arg(Kind::Bool),
                      half = Arg(Kind::Float), object = Arg(Kind::Object);
    text.textValue = "Cave";
    count.intValue = 3;
    yes.boolValue = true;
    half.floatValue = 0.5f;
    object.objectValue = &spot;
    // Kind::Instigator is filled in at call time with the object given to Execute, here Button,
    // while an unset Object argument arrives as null and is still a valid call. The last three
    // rows are refused for arguments of the wrong kinds, one argument too many and an unknown
    // name.
    return {
        {"Enable", {}, "Enable"},
        {"Show", {text, count, yes}, "Show Cave 3 on"},
        {"Place", {object, half}, "Place Spot 0.500000"},
        {"Place", {Arg(Kind::Instigator), half}, "Place Button 0.500000"},
        {"Place", {Arg(Kind::Object), half}, "Place none 0.500000"},
        {"Show", {count, text, yes}, ""},
        {"Enable", {yes}, ""},
        {"Hide", {}, ""},
    };
}

TEST(CallOperationActionTest, CallsTheNamedOperationWithItsArguments) {
    TestWorld world;
    SceneObject& spot = world.Object("Spot");
    SceneObject& button = world.Object("Button");
    Menu& menu = world.Object("Menu").Attach<Menu>();
    for (const CallCase& c : Cases(spot)) {
        SCOPED_TRACE(c.operation + std::string(" ") + c.called);
        // Menu and world are shared by all the cases, so notes and log entries of the previous one
        // must be cleared or the counts below would be off.
        menu.calls.clear();
        world.Logs().Clear();
        ActionList list;
        auto& call = list.Add<CallOperationAction>();
        call.target = &menu;
        call.operation = c.operation;
        call.arguments = c.arguments;

        list.Execute(&button);

        // Tests the first character: an empty expectation marks a refused call.
        if (*c.called) {
            ASSERT_EQ(menu.calls.size(), 1u);
            EXPECT_EQ(menu.calls[0], c.called);
            EXPECT_TRUE(world.Logs().Entries().empty());
        } else {
            EXPECT_TRUE(menu.calls.empty());
            // Only the start of the message is compared, as the reason after the colon differs
            // from case to case.
            EXPECT_TRUE(world.Logs().ContainsFragment(
                LogLevel::Exception, "Cannot call " + std::string(c.operation) + " on Menu: "));
        }
    }
}

TEST(CallOperationActionTest, AGoneTargetIsAMissingReference) {
    TestWorld world;
    SceneObject& object = world.Object("Menu");
    ActionList list;
    list.Add<CallOperationAction>().target = &object.Attach<Menu>();
    world->Destroy(object);
    // A frame is stepped after Destroy so that the object is gone before the list runs. The action
    // still holds its target from before, and must report it exactly like one that was never set
    // instead of calling into it.
    world.StepFrames(1);

    list.Execute(nullptr);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception,
                                      "target of Engine.Toolkit.CallOperationAction is not set."));
}

} // namespace
