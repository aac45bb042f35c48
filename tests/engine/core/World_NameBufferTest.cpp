// Objects created from a borrowed name take the name buffer of an object destroyed before, so
// short-lived objects with long names cost no name allocation; the names themselves never mix.

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::testing::TestWorld;

constexpr std::string_view LongName = "Custom long object name";
constexpr std::string_view OtherName = "Another long object nam"; // as long as LongName

// Notes its owner's name when the component itself is freed, after its steps.
class NameWitness : public engine::Component {
    ENGINE_TYPE_NAME("Tests.NameWitness")
public:
    explicit NameWitness(std::vector<std::string>& seen) : _seen(seen) {}
    ~NameWitness() override { _seen.push_back(Owner().Name()); }

private:
    std::vector<std::string>& _seen;
};

TEST(CoreNameBuffers, ANewObjectTakesTheBufferOfADestroyedOneAndReadsItsOwnName) {
    TestWorld world;
    auto& first = world->CreateObject(LongName);
    const char* buffer = first.Name().data();
    world->Destroy(first);
    world.StepFrames(1);

    // A plain string made now would get the freed block if the world had not kept it.
    const std::string unrelated(OtherName);
    auto& second = world->CreateObject(OtherName);
    EXPECT_EQ(second.Name(), OtherName);
    EXPECT_EQ(static_cast<const void*>(second.Name().data()), static_cast<const void*>(buffer));
    EXPECT_NE(static_cast<const void*>(unrelated.data()), static_cast<const void*>(buffer));

    auto& shorter = world->CreateObject(std::string_view("x"));
    EXPECT_EQ(shorter.Name(), "x");
    EXPECT_EQ(world->ActiveScene().FindRoot(std::string(OtherName)), &second);
}

TEST(CoreNameBuffers, NamesOfEveryLengthComeOutWholeWhateverBuffersAreKept) {
    TestWorld world;
    std::vector<engine::SceneObject*> doomed;
    for (int i = 0; i < 8; ++i)
        doomed.push_back(&world->CreateObject(std::string(LongName) + std::to_string(i)));
    for (auto* object : doomed) world->Destroy(*object);
    world.StepFrames(1);

    const std::vector<std::string> names = {"",
                                            "short",
                                            std::string(LongName),
                                            std::string(LongName) + " and then some more letters",
                                            std::string(300, 'n'),
                                            std::string(LongName) + "3"};
    std::vector<engine::SceneObject*> made;
    for (const auto& name : names) made.push_back(&world->CreateObject(std::string_view(name)));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(made[i]->Name(), names[i]) << i;

    // Destroying the big ones again keeps taking and giving buffers without mixing names.
    for (auto* object : made) world->Destroy(*object);
    world.StepFrames(1);
    for (const auto& name : names) EXPECT_EQ(world->CreateObject(std::string_view(name)).Name(), name);
}

TEST(CoreNameBuffers, ComponentsFreedWithTheObjectStillReadItsName) {
    std::vector<std::string> seen;
    {
        TestWorld world;
        auto& parent = world->CreateObject(LongName);
        parent.Attach<NameWitness>(seen);
        auto& child = world->CreateObject(std::string(OtherName), &parent);
        child.Attach<NameWitness>(seen);
        world->Destroy(parent);
        world.StepFrames(1);
        EXPECT_EQ(seen, (std::vector<std::string>{std::string(OtherName), std::string(LongName)}));
    }
}

} // namespace
