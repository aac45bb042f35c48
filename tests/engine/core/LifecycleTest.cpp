/*
 * Runs short scripts against a fresh TestWorld and compares what the engine did with what is
 * expected. In the lifecycle table, scripts and Recorder components write into one shared journal,
 * so the order of steps becomes a single string to compare. The tests after it look at weak
 * handles, delayed destruction, changes made from inside a frame step, searches by type and tag,
 * scene loads and reparenting. A destroy request is carried out at the end of a frame, so these
 * tests step the world before they expect a handle to read null.
 */
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::testing::TestWorld;

// Records every step it receives into a shared journal, tagged with its label.
class Recorder : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Recorder")
public:
    Recorder(std::vector<std::string>& journal, std::string label, bool disableInCreation = false)
        : _journal(journal), _label(std::move(label)), _disableInCreation(disableInCreation) {}
    void CreationStep() override {
        Note("create");
        // Runs while the creation step is still in progress, before the enable step would be due.
        if (_disableInCreation) SetEnabled(false);
    }
    void EnableStep() override { Note("enable"); }
    void FirstFrameStep() override { Note("first"); }
    void FrameStep() override { Note("frame"); }
    void DisableStep() override { Note("disable"); }
    void DestroyStep() override { Note("destroy"); }

private:
    void Note(const char* step) { _journal.push_back(_label + ":" + step); }
    // A reference and not a copy, so several Recorders and the script itself interleave their
    // entries in one list.
    std::vector<std::string>& _journal;
    std::string _label;
    bool _disableInCreation;
};

// Puts a space before an item only once there is text: {"a:create", "a:enable"} gives "a:create
// a:enable", and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (auto& s : items) out += (out.empty() ? "" : " ") + s;
    return out;
}

struct LifecycleCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and must take the
    // world and the journal as arguments.
    void (*script)(TestWorld&, std::vector<std::string>&);
    const char* expected;
};

const LifecycleCase kLifecycleCases[] = {
    {"attach to active object runs creation then enable at once, first frame before frame",
     [](TestWorld& w, std::vector<std::string>& j) {
         w.Object().Attach<Recorder>(j, "a");
         w.StepFrames(1);
     },
     "a:create a:enable a:first a:frame"},
    {"disabling itself in the creation step skips enable and first frame",
     [](TestWorld& w, std::vector<std::string>& j) {
         w.Object().Attach<Recorder>(j, "a", true);
         // Two frames, so that a first-frame or frame step that was merely late would still show
         // up in the journal.
         w.StepFrames(2);
     },
     "a:create"},
    {"inactive object defers creation until it is first activated",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& o = w->CreateInactiveObject("o");
         o.Attach<Recorder>(j, "a");
         // This frame must pass over the inactive object: nothing may stand before the bar.
         // Creation and enable then both come from SetActive itself, as no frame follows it.
         w.StepFrames(1);
         j.push_back("|");
         o.SetActive(true);
     },
     "| a:create a:enable"},
    {"deactivate and reactivate runs disable and enable, creation once",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& o = w.Object();
         o.Attach<Recorder>(j, "a");
         // No frame is stepped here, so the disable and enable entries come straight from the two
         // SetActive calls.
         o.SetActive(false);
         o.SetActive(true);
     },
     "a:create a:enable a:disable a:enable"},
    {"destroy waits for the end of the frame: disable then destroy",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& o = w.Object();
         o.Attach<Recorder>(j, "a");
         w->Destroy(o);
         // The bar shows that Destroy itself runs no step. The object still gets its first-frame
         // and frame steps in the frame that ends with its removal.
         j.push_back("|");
         w.StepFrames(1);
     },
     "a:create a:enable | a:first a:frame a:disable a:destroy"},
    {"a disabled component gets the destroy step but no disable step",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& o = w.Object();
         // The single "a:disable" in the expected text comes from this call, made after the
         // component was enabled at once on attaching. The destruction must not add a second one.
         o.Attach<Recorder>(j, "a").SetEnabled(false);
         w->Destroy(o);
         w.StepFrames(1);
     },
     "a:create a:enable a:disable a:destroy"},
    {"a child switched off stays off when its parent is switched on again",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& parent = w.Object("parent");
         auto& child = w->CreateObject("child", &parent);
         child.Attach<Recorder>(j, "c");
         child.SetActive(false);
         parent.SetActive(false);
         // The child's own switch is still off, so no second "c:enable" appears and ActiveInTree
         // is false although the parent is on. Switching the parent off logged nothing for the
         // child either, as it was already off.
         parent.SetActive(true);
         j.push_back(child.ActiveInTree() ? "on" : "off");
     },
     "c:create c:enable c:disable off"},
    {"objects never activated get no destroy step",
     [](TestWorld& w, std::vector<std::string>& j) {
         auto& o = w->CreateInactiveObject("o");
         // Attaching to an inactive object runs no creation step, so this component reaches its
         // destruction without one.
         o.Attach<Recorder>(j, "a");
         w->Destroy(o);
         w.StepFrames(1);
     },
     ""},
    {"shutting down switches everything off before destroying anything",
     [](TestWorld& w, std::vector<std::string>& j) {
         w.Object("first").Attach<Recorder>(j, "a");
         w.Object("second").Attach<Recorder>(j, "b");
         w.StepFrames(1);
         // Drops the start-up and frame entries so that only the steps of the shutdown are
         // compared.
         j.clear();
         // Shutdown makes two passes, each in the reverse of the order in which the objects were
         // made: disable b and a, then destroy b and a. During any destroy step all components are
         // thus already disabled.
         w->Shutdown();
     },
     "b:disable a:disable b:destroy a:destroy"},
};

// Has no state of its own and only supplies the parameter type. Each case builds its own journal
// and world in the test body.
class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, StepOrder) {
    std::vector<std::string> journal; // outlives the world, whose teardown still writes to it
    TestWorld world;
    GetParam().script(world, journal);
    // Parameterised tests are named by index by default, so the row's text is added to tell which
    // rule failed.
    EXPECT_EQ(Join(journal), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Core, LifecycleTable, ::testing::ValuesIn(kLifecycleCases));

TEST(CoreHandles, WeakHandleReadsNullAfterDeferredDestroy) {
    std::vector<std::string> journal;
    TestWorld world;
    auto& o = world.Object();
    engine::Ref<Recorder> ref = &o.Attach<Recorder>(journal, "a");
    engine::Ref<engine::SceneObject> objectRef = &o;
    world->Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    world.StepFrames(1);
    // Destroying the object takes its components with it, so the component's handle goes null
    // together with the object's.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // A new object may take the freed slot; the old handle must not see it.
    auto& other = world.Object("other");
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(&other));
}

TEST(CoreHandles, DelayedDestroyUsesScaledTime) {
    TestWorld world(0.01);
    auto& o = world.Object();
    engine::Ref<engine::SceneObject> ref = &o;
    world->DestroyAfter(o, 0.05f);
    // Frames last 0.01 s here, so four of them bring the clock to 0.04 s, short of the 0.05 s
    // delay. The ten frames at scale 0 add nothing, and one more at scale 1 completes the delay.
    world.StepFrames(4);
    EXPECT_TRUE(ref);
    engine::Time::SetScale(0.0f);
    world.StepFrames(10);
    EXPECT_TRUE(ref) << "a paused clock holds the delay";
    engine::Time::SetScale(1.0f);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

// Switches its own object off and on again, and destroys a sibling, inside its frame step.
class Disruptor : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Disruptor")
public:
    engine::Ref<engine::SceneObject> victim;
    int frames = 0;
    void FrameStep() override {
        ++frames;
        // Both switches happen while the world is going through its frame steps. If re-enabling
        // put the component back into the same pass, frames would end above 3 after three frames.
        Owner().SetActive(false);
        Owner().SetActive(true);
        // The handle is weak, so from the second frame on Get returns null and the destroy is not
        // requested again.
        if (auto* v = victim.Get()) GetWorld().Destroy(*v);
    }
};

class Counter : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Counter")
public:
    // Without a pointer the component counts nothing and serves only as a type to search for, as
    // in the search test below.
    explicit Counter(int* frames = nullptr) : _frames(frames) {}
    void FrameStep() override {
        if (_frames) ++*_frames;
    }

private:
    int* _frames;
};

TEST(CoreLoop, StepsTolerateChangesMadeByTheSteps) {
    TestWorld world;
    auto& a = world.Object("a");
    auto& disruptor = a.Attach<Disruptor>();
    auto& b = world.Object("b");
    int victimFrames = 0;
    engine::Ref<Counter> counter = &b.Attach<Counter>(&victimFrames);
    disruptor.victim = &b;
    world.StepFrames(3);
    EXPECT_EQ(disruptor.frames, 3) << "re-enabled components run again from the next frame";
    EXPECT_EQ(victimFrames, 1) << "a destroy request still lets the frame finish";
    EXPECT_FALSE(counter);
}

TEST(CoreFind, ByTypeInChildrenParentsAndScenes) {
    TestWorld world;
    auto& root = world.Object("root");
    auto& first = world->CreateObject("first", &root);
    auto& hidden = world->CreateObject("hidden", &root);
    // The tree is root with children first and hidden, and deep below first. hidden is made before
    // deep, which lets the order check below tell the two possible walks apart.
    auto& deep = world->CreateObject("deep", &first);
    auto& c1 = deep.Attach<Counter>();
    auto& c2 = hidden.Attach<Counter>();
    hidden.SetActive(false);
    EXPECT_EQ(root.FindInChildren<Counter>(), &c1);
    // Without the argument the search leaves out components on inactive objects, so hidden's
    // Counter is missing; passing true brings it in.
    EXPECT_EQ(root.FindAllInChildren<Counter>().size(), 1u);
    // c1 comes first although its object was made after hidden: the walk is depth first and
    // finishes the branch under first before it moves on to hidden.
    EXPECT_EQ(root.FindAllInChildren<Counter>(true), (std::vector<Counter*>{&c1, &c2})) << "hierarchy order";
    // The search upwards starts at the object itself, so deep finds its own Counter. The full list
    // below runs from the nearest to the farthest.
    EXPECT_EQ(deep.FindInParents<Counter>(), &c1);
    auto& rootCounter = root.Attach<Counter>();
    EXPECT_EQ(deep.FindAllInParents<Counter>(), (std::vector<Counter*>{&c1, &rootCounter}));
    EXPECT_EQ(world->FindAll<Counter>().size(), 3u) << "inactive ones included";
    deep.SetTag("Player");
    EXPECT_EQ(world->FindByTag("Player"), &deep);
    EXPECT_EQ(world->FindByTag("player"), nullptr) << "tags compare exactly";
}

TEST(CoreScenes, KeptRootsSurviveASceneLoad) {
    TestWorld world;
    auto& kept = world.Object("kept");
    auto& dropped = world.Object("dropped");
    engine::Ref<engine::SceneObject> keptRef = &kept, droppedRef = &dropped;
    world->KeepAcrossSceneLoads(kept);
    // No frame is stepped between this call and the checks, so the load must remove the old
    // scene's objects before it returns.
    auto& scene = world->OpenScene("Game", 1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(world->ActiveScene().Name(), "Game");
    EXPECT_EQ(scene.Index(), 1);
}

TEST(CoreTransform, ReparentKeepsOrResetsWorldPose) {
    TestWorld world;
    auto& parent = world.Object("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEuler({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = world.Object("child");
    child.GetTransform().SetLocalPosition({0, 0, 1});

    // With true the world pose is kept: the child stays at (0,0,1) under a parent at (10,0,0), and
    // its world scale stays 1 under a parent scaled by 2.
    child.SetParent(&parent, true);
    const auto p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.z, 1, 1e-4);
    EXPECT_NEAR(child.GetTransform().LossyScale().x, 1, 1e-5);

    auto& other = world.Object("other");
    other.GetTransform().SetLocalPosition({0, 0, 1});
    // With false the local values are kept instead, so the child moves in the world.
    other.SetParent(&parent, false);
    // Local (0,0,1) under a parent yawed 90° and scaled 2 lands 2 units to its right.
    const auto q = other.GetTransform().Position();
    // The parent's x of 10 plus the scaled and turned offset of 2 gives 12. The tolerance allows
    // for rounding in the rotation.
    EXPECT_NEAR(q.x, 12, 1e-4);
    EXPECT_NEAR(q.z, 0, 1e-4);
}

} // namespace
