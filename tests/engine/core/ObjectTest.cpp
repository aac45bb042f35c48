// Identity of engine objects and finding components by type.

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::testing::TestWorld;

TEST(CoreObjects, InstanceIdsAreNeverRepeatedEvenWhereHandleSlotsAre) {
    TestWorld world;
    std::set<int> seen;
    engine::HandleId firstSlot;
    for (int round = 0; round < 3; ++round) {
        auto& o = world.Object();
        auto& c = o.Attach<engine::Component>();
        if (round == 0) firstSlot = o.Id();
        // insert reports false for a value already present. Objects and components share one set,
        // so an id may not repeat between the two kinds either.
        EXPECT_TRUE(seen.insert(o.InstanceId()).second);
        EXPECT_TRUE(seen.insert(c.InstanceId()).second);
        EXPECT_GT(o.InstanceId(), 0);
        world->Destroy(o);
        // The frame carries out the destroy and frees the slot before the next round asks for one.
        world.StepFrames(1);
    }
    EXPECT_EQ(world.Object().Id().slot, firstSlot.slot) << "the handle table reuses its slots";
}

struct Listener {
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};
class Base : public engine::Component {};
// Listener is not a Component, so a search for it has to look at the object's real class and not
// only along the Component branch.
class Derived : public Base, public Listener {
public:
    int Heard() const override { return 7; }
};
class Unrelated : public engine::Component {};

TEST(CoreObjects, FindingByTypeSeesBaseClassesAndInterfaces) {
    TestWorld world;
    auto& o = world.Object();
    auto& unrelated = o.Attach<Unrelated>();
    auto& derived = o.Attach<Derived>();
    // Asked twice, and on a second object of the same classes: the remembered answers must hold.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(o.Get<Base>(), &derived);
        EXPECT_EQ(o.Get<Derived>(), &derived);
        EXPECT_EQ(o.Get<Unrelated>(), &unrelated);
        // The cast moves the pointer to the Listener part of the object, whose address can differ
        // from the component's. An assertion, since the next line dereferences the result.
        ASSERT_EQ(o.Get<Listener>(), static_cast<Listener*>(&derived));
        EXPECT_EQ(o.Get<Listener>()->Heard(), 7);
        EXPECT_EQ(o.GetAll<engine::Component>().size(), 2u);
    }
    auto& other = world.Object("other");
    auto& onlyUnrelated = other.Attach<Unrelated>();
    // Same component class as on the first object but no Derived beside it, so answers remembered
    // from there must not turn into a match here.
    EXPECT_EQ(other.Get<Base>(), nullptr);
    EXPECT_EQ(other.Get<Listener>(), nullptr);
    EXPECT_EQ(other.Get<Unrelated>(), &onlyUnrelated);
}

} // namespace
