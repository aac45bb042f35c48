/*
 * Loads a small template from disk and clones the result, checking where references point
 * afterwards and when creation steps run. References within the copied subtree must move to the
 * copy, while references out of it must stay. A journal written by the creation step records both
 * the order of the steps and whether the fields were already wired at that moment. The second test
 * covers placement, with and without a given position.
 */
#include "engine/serialize/ObjectCloner.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using engine::serialize::CloneObject;
using engine::serialize::Placement;
using engine::serialize::SceneLoader;

// Shared by the tests in this process, so the fixture empties it before each one.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A record held by pointer, so a copy must be a new record, not a shared one.
struct Effect {
    // The records are deleted through unique_ptr<Effect>, which needs the virtual destructor. It
    // also makes the type polymorphic, as the dynamic_cast in the first test requires.
    virtual ~Effect() = default;
    float strength = 0.0f;
};
struct Glow : Effect {
    Ref<SceneObject> source;
};

// A path-block-like part: references to its own subtree and to the world outside it.
class Part : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Clone.Part")
public:
    int kind = 0;
    Ref<SceneObject> inside;
    Ref<Part> sibling;
    Ref<SceneObject> outside;
    std::vector<Ref<SceneObject>> chain;
    std::vector<std::unique_ptr<Effect>> effects;

    // Writes "null" if the reference is not wired yet, so the journal text itself proves that
    // fields were set before this step.
    void CreationStep() override {
        Journal().push_back("create " + Owner().Name() + " " + std::to_string(kind) +
                            " inside=" + (inside ? inside->Name() : "null"));
    }
};

ENGINE_REFLECT(Effect, "Tests.Clone.Effect") {
    type.Field("strength", &Effect::strength);
}
// Naming Effect as the base lets "strength", declared there, be read for a Glow too.
ENGINE_REFLECT(Glow, "Tests.Clone.Glow", Effect) {
    type.Field("source", &Glow::source);
}
ENGINE_REFLECT(Part, "Tests.Clone.Part", engine::Component) {
    type.Field("kind", &Part::kind);
    type.Field("inside", &Part::inside);
    type.Field("sibling", &Part::sibling);
    type.Field("outside", &Part::outside);
    type.Field("chain", &Part::chain);
    type.Field("effects", &Part::effects);
}

// "sibling" names an object although the field refers to a Part, so it has to resolve to the
// component on that object. The chain includes the template's own root, and Glow holds a reference
// inside an owned record, so remapping must reach both lists and nested records.
const char* const BlockTemplate = R"({"id": "block", "name": "Block", "tag": "Path", "components": [
    {"$type": "Tests.Clone.Part", "kind": 3, "inside": {"$ref": "gem"}, "sibling": {"$ref": "gem"},
     "chain": [{"$ref": "block"}, {"$ref": "gem"}],
     "effects": [{"$type": "Tests.Clone.Glow", "strength": 2, "source": {"$ref": "gem"}}]}],
  "children": [
    {"id": "gem", "name": "Gem", "position": [0, 1, 0],
     "components": [{"$type": "Tests.Clone.Part", "kind": 7, "enabled": false}]},
    {"name": "Shadow", "active": false}]})";

class ObjectClonerTest : public ::testing::Test {
protected:
    // Members are built in declaration order: world, then _root, which needs its data folder, then
    // loader, which needs both. Moving _root below loader would hand the loader an unbuilt path.
    // The template file is written afterwards, in time for the first InstantiateTemplate.
    ObjectClonerTest()
        : _root(world.DataFolder() / "content"),
          loader(world.GetWorld(), engine::serialize::ContentFiles(_root)) {
        std::filesystem::create_directories(_root / "assets" / "Templates");
        std::ofstream(_root / "assets" / "Templates" / "Block.json") << BlockTemplate;
        Journal().clear();
    }

    engine::testing::TestWorld world;

private:
    std::filesystem::path _root;

protected:
    SceneLoader loader;
};

TEST_F(ObjectClonerTest, AnInactivePrototypeIsReadableAndItsCopiesAreWiredToThemselves) {
    SceneObject& far = world.Object("Far");
    SceneObject* prototype = loader.InstantiateTemplate("Templates/Block.json", Placement().Inactive());
    ASSERT_NE(prototype, nullptr) << loader.LastError();
    EXPECT_FALSE(prototype->OwnActive());
    EXPECT_EQ(prototype->Get<Part>()->kind, 3) << "the fields are read";
    EXPECT_TRUE(Journal().empty()) << "and no step has run";
    // The object lies outside the prototype's subtree, which gives the clone one reference that
    // must not be remapped.
    prototype->Get<Part>()->outside = &far;

    SceneObject& holder = world.Object("Pool");
    SceneObject& copy = CloneObject(*prototype, Placement().Under(&holder).At(Vector3(4, 0, 8)));

    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(copy.Name(), "Block");
    EXPECT_EQ(copy.Tag(), "Path");
    EXPECT_TRUE(copy.ActiveInTree());
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(4, 0, 8));
    ASSERT_EQ(copy.Children().size(), 2u);
    SceneObject& gem = *copy.Children()[0];
    // The gem's own offset (0, 1, 0) is added to the copy's position (4, 0, 8).
    EXPECT_EQ(gem.GetTransform().Position(), Vector3(4, 1, 8));
    EXPECT_FALSE(copy.Children()[1]->OwnActive()) << "a child keeps its own flag";
    EXPECT_FALSE(gem.Get<Part>()->Enabled());

    Part& part = *copy.Get<Part>();
    EXPECT_EQ(part.inside.Get(), &gem) << "a reference inside the subtree goes to the copy";
    EXPECT_EQ(part.sibling.Get(), gem.Get<Part>());
    EXPECT_EQ(part.outside.Get(), &far) << "a reference outside it is kept";
    EXPECT_EQ(part.chain, (std::vector<Ref<SceneObject>>{&copy, &gem}));
    ASSERT_EQ(part.effects.size(), 1u);
    auto* glow = dynamic_cast<Glow*>(part.effects[0].get());
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow, prototype->Get<Part>()->effects[0].get()) << "an owned record is copied, not shared";
    EXPECT_EQ(glow->strength, 2.0f);
    EXPECT_EQ(glow->source.Get(), &gem);

    // Two entries and no more: the inactive prototype contributed none. The gem's part appears
    // although it is disabled, so being disabled does not hold back creation, whereas an inactive
    // object does.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create Block 3 inside=Gem", "create Gem 7 inside=null"}))
        << "creation steps run once, after every field is set, parents first";
    EXPECT_EQ(prototype->Get<Part>()->inside.Get(), prototype->Children()[0].get())
        << "the original is untouched";
}

TEST_F(ObjectClonerTest, TemplatesAndCopiesArePlacedInWorldSpaceOrKeepTheirOwnPose) {
    SceneObject& parent = world.Object("Parent");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    // With the parent moved and turned, mixing up local and world space would give a visibly wrong
    // pose.
    parent.GetTransform().SetRotation(Quaternion::FromEuler(Vector3(0, 90, 0)));
    const Quaternion turned = Quaternion::FromEuler(Vector3(0, 180, 0));

    SceneObject* placed = loader.InstantiateTemplate("Templates/Block.json",
                                                     Placement().Under(&parent).At(Vector3(1, 2, 3), turned));
    ASSERT_NE(placed, nullptr) << loader.LastError();
    EXPECT_EQ(placed->Parent(), &parent);
    EXPECT_LT(Vector3::Distance(placed->GetTransform().Position(), Vector3(1, 2, 3)), 1e-4f)
        << "through a turned parent";
    EXPECT_TRUE(Quaternion::Angle(placed->GetTransform().Rotation(), turned) < 0.01f);

    SceneObject* local = loader.InstantiateTemplate("Templates/Block.json", Placement().Under(&parent));
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetTransform().LocalPosition(), Vector3(0, 0, 0))
        << "without a position, the template's own";

    // No parent is given, so the copy becomes a root. It takes over the local position as it is,
    // which differs from the world position because the source sits under the turned parent.
    SceneObject& off = CloneObject(*placed, Placement().Inactive());
    EXPECT_EQ(off.Parent(), nullptr);
    EXPECT_FALSE(off.OwnActive());
    EXPECT_EQ(off.GetTransform().LocalPosition(), placed->GetTransform().LocalPosition());
    // Drops the entries of the two active instances above, so what follows comes from the
    // activation alone.
    Journal().clear();
    off.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create Block 3 inside=Gem", "create Gem 7 inside=null"}));
}

} // namespace
