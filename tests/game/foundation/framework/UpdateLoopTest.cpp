/*
 * Tests the loop in which one GlobalUpdate drives the ticks of CheckedSingleMono components. A
 * Ticker subscribes once its set-up has found a GlobalUpdate, and on each tick writes its label
 * into the journal shared with the fixture, so the order of entries is the order of calls. The
 * tests step the world and compare the journal, mostly one frame at a time through Frame.
 */
#include "game/foundation/framework/GlobalUpdate.h"
#include "game/foundation/framework/SingleMono.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Vantorel::Api::UpdateSystem::CheckedSingleMono;
using Vantorel::Api::UpdateSystem::GlobalUpdate;
using Journal = std::vector<std::string>;

// Writes its label into the journal on every tick; the fixed and late ticks as "label:fixed" and
// "label:late" when asked to.
class Ticker : public CheckedSingleMono<Ticker> {
    ENGINE_TYPE_NAME("Tests.Framework.Ticker")
public:
    Ticker(Journal& journal, std::string label, bool allClocks = false)
        : _journal(journal), _label(std::move(label)), _allClocks(allClocks) {}
    std::function<void()> onTick;

protected:
    void Tick() override {
        // Recorded before onTick runs, so a tick that throws still shows up in the journal.
        _journal.push_back(_label);
        if (onTick) onTick();
    }
    void FixedTick() override {
        if (_allClocks) _journal.push_back(_label + ":fixed");
    }
    void LateTick() override {
        if (_allClocks) _journal.push_back(_label + ":late");
    }

private:
    Journal& _journal;
    std::string _label;
    bool _allClocks;
};

class FrameworkUpdateLoop : public ::testing::Test {
protected:
    GlobalUpdate& AddGlobalUpdate() { return world.Object("GlobalUpdate").Attach<GlobalUpdate>(); }
    Ticker& AddTicker(const std::string& label, bool allClocks = false) {
        return world.Object(label).Attach<Ticker>(journal, label, allClocks);
    }
    // The journal of one frame.
    Journal Frame() {
        // Dropping older entries first makes the result exactly one frame's calls.
        journal.clear();
        world.StepFrames(1);
        return journal;
    }

    TestWorld world; // 10 ms frames, 20 ms physics steps
    Journal journal;
};

TEST_F(FrameworkUpdateLoop, CallsEachListInRegistrationOrderOnItsClock) {
    AddGlobalUpdate();
    AddTicker("A", true);
    AddTicker("B", true);
    EXPECT_EQ(Frame(), (Journal{"A", "B", "A:late", "B:late"})) << "no physics step in the first 10 ms";
    // The second frame brings the clock to 20 ms, one physics step, and the fixed ticks come ahead
    // of the normal ones.
    EXPECT_EQ(Frame(), (Journal{"A:fixed", "B:fixed", "A", "B", "A:late", "B:late"}));
    EXPECT_EQ(world.Logs().Entries().size(), 0u) << "no checked type takes an engine step";
}

TEST_F(FrameworkUpdateLoop, ALateGlobalUpdateIsFoundWithinAPoll) {
    AddTicker("A");
    world.StepFrames(25);
    EXPECT_TRUE(journal.empty());
    AddGlobalUpdate();
    int frames = 0;
    // The cap ends the loop if no tick ever comes. A poll is at most about 100 ms away, ten
    // frames, and the bound of 11 leaves one to spare.
    while (journal.empty() && frames < 50) {
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 11) << "ticking within about 100 ms of its arrival";
}

TEST_F(FrameworkUpdateLoop, ReEnablingAppendsAtTheEnd) {
    AddGlobalUpdate();
    Ticker& a = AddTicker("A");
    AddTicker("B");
    a.SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"B"}));
    AddTicker("C");
    // A lost its place when it was switched off, so it now queues behind C, which was added in
    // between.
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"B", "C", "A"}));
}

// A way to stop a component and its exact reverse, so the same test covers the component's own
// switch and its object's.
struct SwitchOff {
    const char* name;
    std::function<void(Ticker&)> off;
    std::function<void(Ticker&)> on;
};
void PrintTo(const SwitchOff& c, std::ostream* os) {
    *os << c.name;
}

class FrameworkUpdateLoopSwitchedOffWhileSettingUp : public FrameworkUpdateLoop,
                                                     public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(FrameworkUpdateLoopSwitchedOffWhileSettingUp, IsNeverTickedUntilSwitchedOnAgain) {
    Ticker& a = AddTicker("A");
    world.StepFrames(3);
    GetParam().off(a);
    AddGlobalUpdate();
    // 300 ms is enough for the waiting set-up to find GlobalUpdate and finish, yet a switched-off
    // component must not subscribe.
    world.StepFrames(30);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(a.IsSetUp());
    EXPECT_FALSE(a.IsSubscribed());
    GetParam().on(a);
    EXPECT_TRUE(a.IsSubscribed()) << "already set up: subscribes at once";
    EXPECT_EQ(Frame(), (Journal{"A"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, FrameworkUpdateLoopSwitchedOffWhileSettingUp,
                         ::testing::Values(SwitchOff{"disabled", [](Ticker& t) { t.SetEnabled(false); },
                                                     [](Ticker& t) { t.SetEnabled(true); }},
                                           SwitchOff{"objectDeactivated",
                                                     [](Ticker& t) { t.Owner().SetActive(false); },
                                                     [](Ticker& t) { t.Owner().SetActive(true); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameworkUpdateLoop, ChangesDuringAPassTakeEffectAsRuled) {
    AddGlobalUpdate();
    Ticker& a = AddTicker("A");
    Ticker& b = AddTicker("B");
    Ticker& c = AddTicker("C");
    Ticker& d = AddTicker("D");
    // Off from the start, so that A can switch it on during a pass.
    d.SetEnabled(false);
    a.onTick = [&] {
        c.SetEnabled(false); // later in the pass: skipped at once
        d.SetEnabled(true);  // added: from the next pass
    };
    b.onTick = [&] { a.SetEnabled(false); }; // earlier in the pass: the rest still runs
    EXPECT_EQ(Frame(), (Journal{"A", "B"}));
    // In the first pass A drops C and adds D, then B drops A, leaving B and D for the second.
    EXPECT_EQ(Frame(), (Journal{"B", "D"}));
    EXPECT_EQ(world.Logs().Entries().size(), 0u);
}

TEST_F(FrameworkUpdateLoop, ADestroyedComponentLeavesTheLists) {
    AddGlobalUpdate();
    AddTicker("A");
    Ticker& b = AddTicker("B");
    AddTicker("C");
    world->Destroy(b.Owner());
    EXPECT_EQ(Frame(), (Journal{"A", "B", "C"})) << "destruction waits for the frame's end";
    EXPECT_EQ(Frame(), (Journal{"A", "C"}));
}

TEST_F(FrameworkUpdateLoop, DestroyedWhileSettingUpIsNeverTicked) {
    Ticker& waiting = AddTicker("W");
    world.StepFrames(5);
    world->Destroy(waiting);
    // Carries out the destruction before a GlobalUpdate exists, so a set-up that outlived its
    // component would still be waiting when one arrives.
    world.StepFrames(1);
    AddGlobalUpdate();
    AddTicker("A");
    world.StepFrames(20); // an orphaned set-up would have found GlobalUpdate by now
    EXPECT_EQ(Frame(), (Journal{"A"}));
}

TEST_F(FrameworkUpdateLoop, AFailingTickIsLoggedAndTheOthersStillRun) {
    AddGlobalUpdate();
    Ticker& a = AddTicker("A");
    AddTicker("B");
    // B's entry in the journal proves that the exception did not end the pass.
    a.onTick = [] { throw std::runtime_error("tick failed"); };
    EXPECT_EQ(Frame(), (Journal{"A", "B"}));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Exception, "tick failed"));
}

TEST_F(FrameworkUpdateLoop, GlobalUpdateOutlivesSceneLoads) {
    GlobalUpdate& globalUpdate = AddGlobalUpdate();
    engine::Ref<GlobalUpdate> kept(globalUpdate);
    world->OpenScene("Game", 1);
    EXPECT_TRUE(kept);
    // Compared by address, so a newly made GlobalUpdate would not pass for the old one.
    EXPECT_EQ(GlobalUpdate::Get(), &globalUpdate);
}

} // namespace
