/*
 * Checks the order of events when a state machine changes state: exit actions, old object off, new
 * object on, enter actions. Switch components and note actions write to one shared journal, so its
 * joined text shows how activation falls between the actions. BuildMachine sets up the same
 * machine for the table of entries and for the fixture.
 */
#include "engine/toolkit/StateMachine.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/EnterStateAction.h"
#include "engine/toolkit/State.h"

#include "ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::testing::TestWorld;
using engine::toolkit::State;
using engine::toolkit::StateMachine;
using engine::toolkit::testsupport::Join;
using engine::toolkit::testsupport::NoteAction;

// Notes when its object goes on and off, to place activation among the actions.
class Switch : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Toolkit.Switch")
public:
    explicit Switch(std::vector<std::string>& journal) : _journal(journal) {}
    void EnableStep() override { _journal.push_back("on:" + Name()); }
    void DisableStep() override { _journal.push_back("off:" + Name()); }

private:
    std::vector<std::string>& _journal;
};

// A machine on "UI" with the inactive states None, Cave and Pause; every state notes its
// enter and exit actions and its object's switching in the journal.
StateMachine& BuildMachine(TestWorld& world, std::vector<std::string>& journal) {
    auto& machine = world.Object("UI").Attach<StateMachine>();
    for (const char* name : {"None", "Cave", "Pause"}) {
        // Created inactive so that attaching a Switch notes nothing. The journal is still empty
        // when a test makes its first entry.
        SceneObject& object = world->CreateInactiveObject(name, &machine.Owner());
        object.Attach<Switch>(journal);
        State& state = object.Attach<State>();
        // The label carries no state name. "enter:Cave" comes out because the action runs with the
        // state's object as its instigator.
        state.enterActions.Add<NoteAction>(journal, std::string("enter"));
        state.exitActions.Add<NoteAction>(journal, std::string("exit"));
    }
    return machine;
}

// The names of the state objects that are switched on, in child order.
std::string StatesOn(const StateMachine& machine) {
    // Reads the objects' own flags instead of asking the machine, so a state wrongly left on would
    // show up, as in "Cave Pause".
    std::string on;
    for (auto& child : machine.Owner().Children())
        if (child->OwnActive()) on += (on.empty() ? "" : " ") + child->Name();
    return on;
}

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() : machine(BuildMachine(world, journal)) {}

    std::vector<std::string> journal; // outlives the world, whose teardown still notes
    TestWorld world;
    // Must come after the journal and the world, since the constructor builds the machine from
    // both.
    StateMachine& machine;
};

struct EntryCase {
    const char* name;
    // Must hold at least one name, because the test takes the front one unconditionally.
    std::vector<const char*> entries;
    const char* journal; // what the entries after the first one did
    const char* current;
    const char* on;
};

const EntryCase kEntryCases[] = {
    {"first entry", {"Cave"}, "", "Cave", "Cave"},
    {"switch", {"Cave", "Pause"}, "exit:Cave off:Cave on:Pause enter:Pause", "Pause", "Pause"},
    {"re-entering the current state closes and opens it again",
     {"Cave", "Cave"},
     "exit:Cave off:Cave on:Cave enter:Cave",
     "Cave",
     "Cave"},
};

TEST(StateMachineEntryTest, EnteringAState) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal; // outlives the world, whose teardown still notes
        TestWorld world;
        StateMachine& machine = BuildMachine(world, journal);
        machine.EnterState(c.entries.front());
        // Drops what the first entry noted, so the table describes only the later ones. For "Cave"
        // then "Pause" the journal starts at "exit:Cave"; a single entry leaves it empty.
        journal.clear();
        for (std::size_t i = 1; i < c.entries.size(); ++i)
            machine.EnterState(c.entries[i]);

        EXPECT_EQ(Join(journal), c.journal);
        EXPECT_EQ(machine.CurrentStateName(), c.current);
        EXPECT_EQ(StatesOn(machine), c.on);
    }
}

// Nothing is cleared here, so this also shows that building the machine noted nothing and that a
// first entry has no exit part.
TEST_F(StateMachineTest, FirstEntryRunsActivationThenEnterActions) {
    EXPECT_EQ(machine.CurrentStateName(), "");
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.EnterState("None");
    EXPECT_EQ(Join(journal), "on:None enter:None");
    EXPECT_EQ(machine.CurrentState(), machine.FindState("None"));
}

// The name is looked up before anything is closed: Cave notes neither an exit nor a switch-off.
TEST_F(StateMachineTest, AnUnknownNameWarnsAndKeepsTheCurrentState) {
    machine.EnterState("Cave");
    journal.clear();
    machine.EnterState("Shop");

    EXPECT_EQ(Join(journal), "");
    EXPECT_EQ(machine.CurrentStateName(), "Cave");
    EXPECT_EQ(StatesOn(machine), "Cave");
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Warning, "State machine UI has no state named \"Shop\"."));
}

TEST_F(StateMachineTest, AnEntryAskedByAnEnterActionWaitsForTheRunningTransition) {
    auto& hop = machine.FindState("Cave")->enterActions.Add<engine::toolkit::EnterStateAction>();
    hop.stateMachine = &machine;
    hop.state = "Pause";
    // Added after the hop, so it runs once Pause has already been asked for. Its note stands
    // before "exit:Cave", which shows that Cave's remaining enter actions finish before the
    // machine moves on. A nested switch would have put it after "enter:Pause".
    machine.FindState("Cave")->enterActions.Add<NoteAction>(journal, std::string("after-hop"));

    machine.EnterState("Cave");

    EXPECT_EQ(Join(journal), "on:Cave enter:Cave after-hop:Cave exit:Cave off:Cave on:Pause enter:Pause");
    EXPECT_EQ(machine.CurrentStateName(), "Pause");
}

} // namespace
