// Destruction while the steps it calls change the tree: whatever a step does, every component
// gets its steps once, nothing removed is stepped again and nothing freed is reached (these run
// under AddressSanitizer, which turns a reach into a failure).

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;
using Journal = std::vector<std::string>;

// Journals every step under its label and runs an optional action inside some of them.
class Probe : public engine::Component {
    ENGINE_TYPE_NAME("Tests.DestroyProbe")
public:
    Probe(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    std::function<void(Probe&)> onCreate, onDisable, onDestroy;

    void CreationStep() override { Note("create", onCreate); }
    void EnableStep() override { Note("enable", {}); }
    void FrameStep() override { Note("frame", {}); }
    void DisableStep() override { Note("disable", onDisable); }
    void DestroyStep() override { Note("destroy", onDestroy); }

private:
    // The action may free this component; nothing of it is touched afterwards.
    void Note(const char* step, const std::function<void(Probe&)>& action) {
        // Journaled before the action runs, so steps triggered by the action appear after the step
        // that caused them.
        _journal.push_back(_label + ":" + step);
        if (action) {
            // The action is a member of the component it may free. Running a local copy keeps the
            // closure and its captures alive until the call returns.
            auto run = action;
            run(*this);
        }
    }
    Journal& _journal;
    std::string _label;
};

engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

// Gives the steps of one label, in journal order, joined by spaces: from "next:frame",
// "last:frame", "next:disable" the label "next" yields "frame disable". The colon in the prefix
// keeps a label from matching a longer one that begins with it. A label without entries gives an
// empty string.
std::string Steps(const Journal& journal, const std::string& label) {
    std::string out;
    for (const auto& line : journal)
        if (line.rfind(label + ":", 0) == 0) out += (out.empty() ? "" : " ") + line.substr(label.size() + 1);
    return out;
}

TEST(CoreDestroy, AChildLeavingTheTreeInItsDisableStepSkipsNoSibling) {
    Journal journal;
    TestWorld world;
    auto& parent = world.Object("parent");
    auto& leaving = world->CreateObject("leaving", &parent);
    auto& next = world->CreateObject("next", &parent);
    auto& last = world->CreateObject("last", &parent);
    // Removes this child from the parent's list while the parent's destruction is going through
    // its children, which is when a loop by position would skip "next".
    leaving.Attach<Probe>(journal, "leaving").onDisable = [](Probe& p) { p.Owner().SetParent(nullptr); };
    engine::Ref<Probe> leaver = leaving.Get<Probe>();
    next.Attach<Probe>(journal, "next");
    last.Attach<Probe>(journal, "last");
    int ticks = 0;
    // The routine sits on the sibling right behind the leaving one, the one a skipping loop would
    // miss, so a routine left running would show in ticks.
    next.Get<Probe>()->StartRoutine(Forever(ticks));
    world.StepFrames(1);
    journal.clear();

    const int ticksBefore = ticks;
    // Destroy does not act on the spot: the journal still shows a frame step before the disable
    // step, and the routine gets one more tick in that same frame.
    world->Destroy(parent);
    world.StepFrames(3);
    for (const char* label : {"leaving", "next", "last"})
        EXPECT_EQ(Steps(journal, label), "frame disable destroy") << label << ": its steps once, none after";
    EXPECT_EQ(ticks, ticksBefore + 1) << "the routine of the sibling after the one that left was stopped";
    EXPECT_EQ(world->Routines().LiveCount(), 0u);
    // The object that left stays in the scene as a root and keeps its component, even though that
    // component has had its destroy step.
    ASSERT_TRUE(leaver) << "the child that left lives on";
    EXPECT_EQ(leaver->Owner().Parent(), nullptr);
    EXPECT_EQ(world->ActiveScene().FindRoot("leaving"), &leaver->Owner());
    EXPECT_EQ(leaver->Owner().Components().size(), 1u);
}

// What a sibling's disable step does to the first component, which has already been retired.
struct ReviveCase {
    const char* name;
    // A plain function pointer, so the cases below can only use lambdas without captures and get
    // all they need from the component passed in.
    void (*revive)(Probe& first);
    std::vector<std::string> warnings;
};

TEST(CoreDestroy, NothingOfADyingObjectRunsAgain) {
    const ReviveCase cases[] = {
        {"the first component switched off and on",
         [](Probe& first) {
             first.SetEnabled(false);
             first.SetEnabled(true);
         },
         {"A component that is being destroyed cannot be enabled again."}},
        {"the dying object switched off and on",
         [](Probe& first) {
             first.Owner().SetActive(false);
             first.Owner().SetActive(true);
         },
         {"An object that is being destroyed cannot be switched on again."}},
        {"a component attached to the dying object",
         [](Probe& first) {
             // The attached component keeps a reference to its journal after this lambda has
             // returned, so a local one would dangle. Its content is not checked; the warning is.
             static Journal unused;
             first.Owner().Attach<Probe>(unused, "late");
         },
         {"A component was attached to an object that is being destroyed; it will not run."}},
        {"a child created under the dying object",
         [](Probe& first) {
             static Journal unused;
             // Expects two warnings, one for the child and one for the component, because the new
             // child counts as being destroyed as well.
             first.GetWorld().CreateObject("late", &first.Owner()).Attach<Probe>(unused, "late");
         },
         {"An object was created under an object that is being destroyed; it will not run.",
          "A component was attached to an object that is being destroyed; it will not run."}},
    };
    for (const auto& c : cases) {
        Journal journal;
        TestWorld world;
        auto& dying = world.Object("dying");
        auto& first = dying.Attach<Probe>(journal, "first");
        // Attached after "first", so by the time this disable step runs "first" has already had
        // its own, and the case tries to bring it back.
        dying.Attach<Probe>(journal, "second").onDisable = [&first, &c](Probe&) { c.revive(first); };
        world.StepFrames(1);
        journal.clear();

        world->Destroy(dying);
        world.StepFrames(3);
        EXPECT_EQ(Steps(journal, "first"), "frame disable destroy") << c.name;
        EXPECT_EQ(Steps(journal, "second"), "frame disable destroy") << c.name;
        std::vector<std::string> warnings;
        // Takes in entries of every level, so an additional message of any kind fails the case
        // just as a missing one does.
        for (const auto& entry : world.Logs().Entries())
            warnings.push_back(entry.text);
        EXPECT_EQ(warnings, c.warnings) << c.name;
    }
}

TEST(CoreDestroy, ADyingObjectTakesNoChildMovedUnderIt) {
    Journal journal;
    TestWorld world;
    auto& dying = world.Object("dying");
    auto& mover = world.Object("mover");
    mover.Attach<Probe>(journal, "mover");
    // Runs in the middle of the destruction. Had the move been accepted, "mover" would have ended
    // up below an object about to be freed.
    dying.Attach<Probe>(journal, "dying").onDisable = [&mover](Probe& p) { mover.SetParent(&p.Owner()); };
    engine::Ref<engine::SceneObject> moverRef = &mover;
    world.StepFrames(1);
    journal.clear();

    world->Destroy(dying);
    world.StepFrames(2);
    ASSERT_TRUE(moverRef);
    EXPECT_EQ(moverRef->Parent(), nullptr);
    // Two frames stepped and two frame steps noted, with no disable between them: the refused move
    // left the object running as a root.
    EXPECT_EQ(Steps(journal, "mover"), "frame frame");
    EXPECT_EQ(world.Logs().Entries().at(0).text,
              "An object cannot move under an object that is being destroyed.");
}

// Steps that free their own object at once (an immediate scene load) in the middle of a loop
// that still has more of that object to visit.
TEST(CoreDestroy, AStepFreeingItsOwnObjectAtOnceEndsTheLoopThatCalledIt) {
    struct FreeCase {
        const char* name;
        // Sets the case up and may already free the object before it returns, so the loop below
        // looks only at the journal and the world, never at an object from the setup.
        void (*arrange)(TestWorld&, Journal&);
        const char* first;  // the steps of the component that frees the object
        const char* second; // and of the object's other component
        const char* child;  // and of its child's
    };
    const FreeCase cases[] = {
        {"a creation step loading a scene while its object is switched on",
         [](TestWorld& w, Journal& j) {
             // Created inactive so that attaching runs no steps yet. SetActive then starts the
             // creation steps with all three components in place, and the first one frees the
             // object while two are still waiting.
             auto& loader = w->CreateInactiveObject("loader");
             loader.Attach<Probe>(j, "first").onCreate = [](Probe& p) { p.GetWorld().OpenScene("Game", 1); };
             loader.Attach<Probe>(j, "second");
             w->CreateObject("child", &loader).Attach<Probe>(j, "child");
             // The object is gone once this returns, so loader must not be used after it. The
             // components that had not reached their creation step get no destroy step either,
             // hence the two empty expectations.
             loader.SetActive(true);
         },
         "create destroy", "", ""},
        {"a destroy step closing the scene of its dying object",
         [](TestWorld& w, Journal& j) {
             auto& dying = w.Object("dying");
             // By now all three have been created and enabled, so each is still owed exactly one
             // destroy step, although the first of those steps closes the scene under the loop.
             dying.Attach<Probe>(j, "first").onDestroy = [](Probe& p) {
                 p.GetWorld().CloseScene(*p.Owner().GetScene());
             };
             dying.Attach<Probe>(j, "second");
             w->CreateObject("child", &dying).Attach<Probe>(j, "child");
             w->Destroy(dying);
         },
         "create enable frame disable destroy", "create enable frame disable destroy",
         "create enable frame disable destroy"},
    };
    for (const auto& c : cases) {
        Journal journal;
        TestWorld world;
        c.arrange(world, journal);
        world.StepFrames(3);
        EXPECT_EQ(Steps(journal, "first"), c.first) << c.name;
        EXPECT_EQ(Steps(journal, "second"), c.second) << c.name;
        EXPECT_EQ(Steps(journal, "child"), c.child) << c.name;
        // Shows that the components were really removed, which the journal alone cannot tell.
        EXPECT_EQ(world->FindFirst<Probe>(), nullptr) << c.name;
    }
}

} // namespace
