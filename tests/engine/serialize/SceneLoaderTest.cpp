/*
 * Feeds scene and template JSON to a SceneLoader and checks the objects that come out, the order
 * of their creation steps and the exact error texts. Scenes arrive either as text or from files
 * that a test writes into the content folder first. Two component types defined here carry the
 * fields to be filled, and one of them notes its creation and destruction in a journal, so a test
 * can also prove that a step did not run. Failed loads are compared with the state of the world
 * before them.
 */
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::serialize::ContentFiles;
using engine::serialize::SceneLoader;

// Outlives the single tests, so the fixture clears it on construction.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Gives typed references something to find: Mover::marker accepts this component and no plain
// object. It writes nothing to the journal.
class Marker : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Scene.Marker")
public:
    int value = 0;
};

// Reflected but not a component, so it serves both as a nested record in a route and as the type
// that must be refused in a component list.
struct Waypoint {
    engine::Vector3 at;
    engine::Ref<SceneObject> look;
};

// Notes its steps with the fields it sees at that moment.
class Mover : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Scene.Mover")
public:
    float speed = 0.0f;
    std::string label;
    engine::Ref<SceneObject> target;
    engine::Ref<Marker> marker;
    std::vector<Waypoint> route;
    engine::Color tint;
    engine::AssetRef<std::string> icon;
    std::string loadOnFrame; // requests this scene from its frame step

    // A target that is not resolved yet would be noted as "null", so the journal also shows that
    // references were wired first.
    void CreationStep() override {
        Journal().push_back("create " + Owner().Name() + " " + label +
                            " target=" + (target ? target->Name() : "null"));
    }
    void FrameStep() override {
        if (loadOnFrame.empty()) return;
        // The scene must not be replaced during this call, because this component belongs to it
        // and its loadOnFrame is still used on the next line.
        SceneLoader::Current()->RequestLoad(loadOnFrame);
        // Cleared so that the request is made once and not again on later frames.
        loadOnFrame.clear();
    }
    // Lets the failure test show that half-built objects are dropped without a destroy step, as
    // they never had a creation step.
    void DestroyStep() override { Journal().push_back("destroy " + Owner().Name()); }
};

ENGINE_REFLECT(Marker, "Tests.Scene.Marker", engine::Component) {
    type.Field("value", &Marker::value);
}
ENGINE_REFLECT(Waypoint, "Tests.Scene.Waypoint") {
    type.Field("at", &Waypoint::at);
    type.Field("look", &Waypoint::look);
}
// These names are the keys accepted in scene files. A misspelt key such as "sped" is reported as
// an unknown field and not skipped.
ENGINE_REFLECT(Mover, "Tests.Scene.Mover", engine::Component) {
    type.Field("speed", &Mover::speed);
    type.Field("label", &Mover::label);
    type.Field("target", &Mover::target);
    type.Field("marker", &Mover::marker);
    type.Field("route", &Mover::route);
    type.Field("tint", &Mover::tint);
    type.Field("icon", &Mover::icon);
    type.Field("loadOnFrame", &Mover::loadOnFrame);
}

// Goes over the roots of all scenes, so objects left behind in a scene other than the active one
// are counted too.
std::size_t CountObjects(engine::World& world) {
    std::size_t n = 0;
    for (auto& scene : world.Scenes())
        for (auto& root : scene->Roots())
            root->Walk(true, [&](const SceneObject&) { return ++n, true; });
    return n;
}

class SceneLoaderTest : public ::testing::Test {
protected:
    // The loader is built from the world and its data folder, so world has to stay declared before
    // it.
    SceneLoaderTest() : loader(world.GetWorld(), ContentFiles(world.DataFolder() / "content")) {
        Journal().clear();
    }
    // The hook is set through a free function and is not part of the fixture, so it is reset here
    // to keep one test's refusals out of the next.
    ~SceneLoaderTest() override { engine::SetAssetResolveHook({}); }

    // Paths are relative to the content folder the loader reads from, and missing folders are
    // created on the way. A file has to be written before the load that uses it.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = world.DataFolder() / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    engine::testing::TestWorld world;
    SceneLoader loader;
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsAndReferencesThenRunsCreationInHierarchyOrder) {
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
      {"id": "root", "name": "Root", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"$type": "Tests.Scene.Mover", "speed": 2.5, "label": "r", "tint": "#FF000080",
                       "target": {"$ref": "far"}, "marker": {"$ref": "far", "component": "Tests.Scene.Marker"},
                       "route": [{"at": [0, 0, 1], "look": {"$ref": "kid"}}], "icon": {"$asset": "Icons/cat.png"}}],
       "children": [
         {"id": "kid", "name": "Kid", "components": [{"$type": "Tests.Scene.Mover", "label": "k", "target": {"$ref": "root"}}]},
         {"name": "Off", "active": false, "components": [{"$type": "Tests.Scene.Mover", "label": "o"}]}]},
      {"id": "far", "name": "Far", "components": [{"$type": "Tests.Scene.Marker", "value": 7},
                                                  {"$type": "Tests.Scene.Mover", "label": "f", "enabled": false}]}
    ]})",
                                     "test.json", "Game", 1));
    EXPECT_EQ(world->ActiveScene().Name(), "Game");
    EXPECT_EQ(world->ActiveScene().Index(), 1);

    SceneObject* root = world->ActiveScene().FindRoot("Root");
    SceneObject* far = world->ActiveScene().FindRoot("Far");
    ASSERT_TRUE(root && far);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(root->GetTransform().LocalEuler().y, 90.0f, 1e-3f);

    auto* mover = root->Get<Mover>();
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    // The last two digits are the alpha: hex 80 is 128, so 128 / 255.
    EXPECT_EQ(mover->tint, engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(mover->target.Get(), far); // a reference to an object defined later in the file
    // The JSON names the component type next to the object here. Elsewhere the reference gives the
    // object alone and the field's type picks the component.
    EXPECT_EQ(mover->marker.Get(), far->Get<Marker>());
    EXPECT_EQ(mover->marker->value, 7);
    ASSERT_EQ(mover->route.size(), 1u);
    // References are followed inside records in a list as well, not just in the component's own
    // fields.
    EXPECT_EQ(mover->route[0].look.Get(), root->FindChild("Kid"));
    EXPECT_EQ(mover->icon.Address(), "Icons/cat.png");
    EXPECT_EQ(root->FindChild("Kid")->Get<Mover>()->target.Get(), root);
    // The component is disabled, yet "create Far" is expected in the journal below. The inactive
    // object "Off" is what stays out of it.
    EXPECT_FALSE(far->Get<Mover>()->Enabled());

    // Every field was set before any creation step; the inactive child was never created.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create Root r target=Far", "create Kid k target=Root",
                                                   "create Far f target=null"}));
    EXPECT_FALSE(root->FindChild("Off")->ActiveInTree());
}

TEST_F(SceneLoaderTest, AFailedLoadNamesFileAndPathAndLeavesNothingBehind) {
    // Refuses a single address and accepts the rest. The comma expression stores the message first
    // and then returns false.
    engine::SetAssetResolveHook([](std::type_index, engine::AssetRefBase& ref, std::string& error) {
        if (ref.Address() == "missing.png") return error = "no such asset", false;
        return true;
    });
    // An object from before the failed loads. It must still be there after them.
    world.Object("Sentinel");
    const std::size_t objectsBefore = CountObjects(world.GetWorld());
    const std::size_t scenesBefore = world->Scenes().size();

    struct Case {
        const char* name;
        const char* components; // the components of the second object of a small scene
        const char* error;
    };
    // The expected messages share one form: file name, path into the JSON, then the reason. The
    // path starts with /objects/1 because the components under test belong to the second object,
    // and the last index tells which component is at fault, as with the unknown type at
    // components/1.
    const Case cases[] = {
        {"unknown type", R"([{"$type": "Tests.Scene.Marker"}, {"$type": "Foo.Bar"}])",
         "s.json: /objects/1/components/1: unknown type 'Foo.Bar'"},
        {"not a component", R"([{"$type": "Tests.Scene.Waypoint"}])",
         "s.json: /objects/1/components/0: type 'Tests.Scene.Waypoint' is not a 'Engine.Component'"},
        {"unknown field", R"([{"$type": "Tests.Scene.Mover", "sped": 1}])",
         "s.json: /objects/1/components/0/sped: unknown field 'sped' of 'Tests.Scene.Mover'"},
        {"dangling reference", R"([{"$type": "Tests.Scene.Mover", "route": [{"look": {"$ref": "ghost"}}]}])",
         "s.json: /objects/1/components/0/route/0/look: unknown reference 'ghost'"},
        {"missing component", R"([{"$type": "Tests.Scene.Mover", "marker": {"$ref": "a"}}])",
         "s.json: /objects/1/components/0/marker: object 'a' has no component that is a "
         "'Tests.Scene.Marker'"},
        {"wrong value", R"([{"$type": "Tests.Scene.Mover", "speed": "fast"}])",
         "s.json: /objects/1/components/0/speed: expected a number, got a text"},
        {"asset refused", R"([{"$type": "Tests.Scene.Mover", "icon": {"$asset": "missing.png"}}])",
         "s.json: /objects/1/components/0/icon: asset 'missing.png': no such asset"},
    };
    for (const Case& c : cases) {
        // Object "a" is valid and has a Mover that would write to the journal if creation ran
        // before the whole scene was accepted. It has no Marker, which is what the "missing
        // component" case needs.
        const std::string text =
            std::string(R"({"objects": [{"id": "a", "components": [{"$type": "Tests.Scene.Mover"}]},
                                                            {"id": "b", "components": )") +
            c.components + "}]}";
        EXPECT_FALSE(loader.LoadSceneText(text, "s.json", "Broken", 1, true)) << c.name;
        EXPECT_EQ(loader.LastError(), c.error) << c.name;
        // The same text must reach the log as an error, so a caller that ignores the return value
        // still leaves a trace.
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, c.error)) << c.name;
        // Compared in every round, so the case that first leaves an object behind is named in the
        // output.
        EXPECT_EQ(CountObjects(world.GetWorld()), objectsBefore) << c.name;
        EXPECT_EQ(world->Scenes().size(), scenesBefore) << c.name;
        EXPECT_EQ(Journal(), std::vector<std::string>{}) << c.name; // no step ran, not even a destroy step
    }
    EXPECT_NE(world->ActiveScene().FindRoot("Sentinel"), nullptr);
}

TEST_F(SceneLoaderTest, LoadsListedScenesByNameAndServesRequestsAtTheEndOfTheFrame) {
    // The order in this list sets the scene index: Startup is 0 and Game is 1.
    Write("scenes/list.json", R"({"scenes": ["Startup", "Game"]})");
    Write(
        "scenes/Startup.json",
        R"({"objects": [{"name": "Boot", "components": [{"$type": "Tests.Scene.Mover", "loadOnFrame": "Game"}]}]})");
    Write("scenes/Game.json", R"({"objects": [{"name": "Level"}]})");
    ASSERT_TRUE(loader.ReadSceneList());
    ASSERT_TRUE(loader.LoadScene("Startup"));
    // Read before a frame is stepped, since the Mover in Startup asks for Game in its first frame
    // step.
    EXPECT_EQ(world->ActiveScene().Index(), 0);

    // The request comes from a component of the scene it replaces.
    world.StepFrames(1);
    // One frame is enough: the request is made in the frame step and served before StepFrames
    // returns.
    EXPECT_EQ(world->ActiveScene().Name(), "Game");
    EXPECT_EQ(world->ActiveScene().Index(), 1);
    EXPECT_NE(world->ActiveScene().FindRoot("Level"), nullptr);
    // Nothing in Game writes to the journal, so the end of the old scene's component is the last
    // entry.
    EXPECT_EQ(Journal().back(), "destroy Boot");
    EXPECT_FALSE(loader.LoadPending());

    // The name is not in the list, so the load stops before anything is built or removed.
    EXPECT_FALSE(loader.LoadScene("Credits"));
    EXPECT_EQ(loader.LastError(), "content/scenes/list.json: /scenes: no scene 'Credits'");
    EXPECT_EQ(world->ActiveScene().Name(), "Game"); // a failure before building leaves the world alone
}

TEST_F(SceneLoaderTest, TemplatesInstantiateUnderAParentWithTheirOwnIdsAndOverrides) {
    // The child refers back to the root by the id "coin", so two instances of this template carry
    // the same id and must not be mixed up.
    Write("assets/Templates/Coin.json", R"({"id": "coin", "name": "Coin",
      "components": [{"$type": "Tests.Scene.Marker", "value": 1}],
      "children": [{"name": "Shine", "components": [{"$type": "Tests.Scene.Mover", "label": "shine", "target": {"$ref": "coin"}}]}]})");
    SceneObject& parent = world.Object("Parent");

    // The template path is relative to the assets folder inside content, where Write has just put
    // the file.
    SceneObject* first = loader.InstantiateTemplate("Templates/Coin.json", &parent);
    SceneObject* second = loader.InstantiateTemplate("Templates/Coin.json", &parent);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Parent(), &parent);
    EXPECT_EQ(parent.Children().size(), 2u);
    // References inside a template stay inside its instance.
    EXPECT_EQ(first->FindChild("Shine")->Get<Mover>()->target.Get(), first);
    // If ids were shared between instances, this would point to the first coin, or the second load
    // would fail on a duplicate.
    EXPECT_EQ(second->FindChild("Shine")->Get<Mover>()->target.Get(), second);
    EXPECT_TRUE(second->FindChild("Shine")->ActiveInTree());
    // One entry per instance, both from Shine: the coin's own component is a Marker, which notes
    // nothing.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"create Shine shine target=Coin", "create Shine shine target=Coin"}));

    // In a scene: the instance's id names its root, and overrides may point into the scene.
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
      {"id": "player", "name": "Player"},
      {"template": "Templates/Coin.json", "id": "gold", "name": "Gold", "position": [5, 0, 0],
       "overrides": [{"$type": "Tests.Scene.Marker", "value": 9},
                     {"path": "Shine", "$type": "Tests.Scene.Mover", "label": "big", "target": {"$ref": "player"}}]},
      {"name": "Picker", "components": [{"$type": "Tests.Scene.Mover", "marker": {"$ref": "gold"}}]}]})",
                                     "level.json", "Game", 1));
    SceneObject* gold = world->ActiveScene().FindRoot("Gold");
    ASSERT_NE(gold, nullptr);
    // The position given on the instance applies, as does the name "Gold" by which the object was
    // just found.
    EXPECT_EQ(gold->GetTransform().LocalPosition(), engine::Vector3(5, 0, 0));
    // The override names no path, so it changes the Marker on the instance's root from 1 to 9.
    EXPECT_EQ(gold->Get<Marker>()->value, 9);
    // The override with the path "Shine" replaces the reference to the coin with one into the
    // surrounding scene, where "player" is known.
    EXPECT_EQ(gold->FindChild("Shine")->Get<Mover>()->target.Get(), world->ActiveScene().FindRoot("Player"));
    // Outside the template the instance answers to "gold", and the field's type selects the Marker
    // on its root.
    EXPECT_EQ(world->ActiveScene().FindRoot("Picker")->Get<Mover>()->marker.Get(), gold->Get<Marker>());

    // A broken template leaves nothing under the parent, and its error names both files.
    Write("assets/Templates/Bad.json", R"({"children": [{"components": [{"$type": "Nope"}]}]})");
    // A new parent is used because the first already has two coins, and an empty child list is
    // easy to check.
    SceneObject& holder = world.Object("Holder");
    EXPECT_EQ(loader.InstantiateTemplate("Templates/Bad.json", &holder), nullptr);
    EXPECT_TRUE(holder.Children().empty());
    EXPECT_EQ(loader.LastError(),
              "content/assets/Templates/Bad.json: /children/0/components/0: unknown type 'Nope'");
    // The same broken file is now reached through a scene. The message still begins with the
    // template's own file and path, and the place of the instance in the outer file follows in
    // brackets.
    EXPECT_FALSE(loader.LoadSceneText(R"({"objects": [{"template": "Templates/Bad.json"}]})", "outer.json",
                                      "X", 2, true));
    EXPECT_EQ(loader.LastError(),
              "content/assets/Templates/Bad.json: /children/0/components/0: unknown type 'Nope' "
              "(in the template instance at outer.json: /objects/0)");
}

TEST_F(SceneLoaderTest, TheStaticFlagComesFromObjectsAndTemplateInstancesAndClonesKeepIt) {
    // The root carries no flag and its child does, so the instance and the template each have one
    // flag to supply.
    Write("assets/Templates/Rock.json",
          R"({"name": "Rock", "children": [{"name": "Moss", "static": true}]})");
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
      {"name": "Pool", "static": true, "children": [{"name": "Slot"}]},
      {"template": "Templates/Rock.json", "static": true},
      {"name": "Cat", "static": false}]})",
                                     "s.json", "Game", 1));
    const engine::Scene& scene = world->ActiveScene();
    SceneObject* pool = scene.FindRoot("Pool");
    SceneObject* rock = scene.FindRoot("Rock");
    ASSERT_TRUE(pool && rock);
    EXPECT_TRUE(pool->IsStatic());
    // The flag belongs to the single object, so a static parent needs it repeated on the children
    // that should have it.
    EXPECT_FALSE(pool->FindChild("Slot")->IsStatic()) << "children do not inherit it";
    EXPECT_TRUE(rock->IsStatic()) << "set on the instance";
    EXPECT_TRUE(rock->FindChild("Moss")->IsStatic()) << "set inside the template";
    EXPECT_FALSE(scene.FindRoot("Cat")->IsStatic());

    // Rock got its flag from the instance and Moss from the template file. The copy is made from
    // the live objects, so both flags must be carried over.
    SceneObject& copy = engine::serialize::CloneObject(*rock, engine::serialize::Placement());
    EXPECT_TRUE(copy.IsStatic());
    EXPECT_TRUE(copy.FindChild("Moss")->IsStatic());

    // A number is not taken for a bool: 1 is refused instead of being read as true.
    EXPECT_FALSE(
        loader.LoadSceneText(R"({"objects": [{"name": "Pool", "static": 1}]})", "s.json", "X", 2, true));
    EXPECT_EQ(loader.LastError(), "s.json: /objects/0/static: expected a bool");
}

} // namespace
