/*
 * Checks how binary models and material files turn into scene objects and renderers, and which
 * parts are shared between them. The fixture writes a generated cat model, a picture and two
 * material files into a content folder and installs the asset system over the loader. The scene
 * tests load a short scene text, reach the built objects with Root and Below, and compare
 * pointers, since an equal pointer is what proves sharing. Use counts and error lines show who
 * holds an asset and what a missing node, mesh or file leaves behind.
 */
#include "engine/render/ModelAsset.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelInstance.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include "AssetTestSupport.h"
#include "ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

using engine::Assets;
using engine::LoadStatus;
using engine::LogLevel;
using engine::SceneObject;
using engine::render::BlendShapeRenderer;
using engine::render::MaterialAsset;
using engine::render::MeshHolder;
using engine::render::ModelAsset;
using engine::render::ModelRenderer;

// Copies the bytes one for one. The string is built from a range and not from a C string, so a
// zero byte inside a model or picture does not cut it short.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class ModelAssetTest : public ::testing::Test {
protected:
    ModelAssetTest()
        : content(world.DataFolder() / "content"),
          loader(world.GetWorld(), engine::serialize::ContentFiles(world.DataFolder() / "content")) {
        engine::InstallContentAssets(loader);
        // The two Bad files are listed but not written here; their tests supply the text.
        // Models/Dog.glb is not listed, which the mesh holder test relies on.
        content.Catalog(R"({"address": "Models/Cat.glb", "type": "model"},
                           {"address": "Models/Bad.glb", "type": "model"},
                           {"address": "Materials/Ginger.json", "type": "material"},
                           {"address": "Materials/Amber.json", "type": "material"},
                           {"address": "Materials/Bad.json", "type": "material"},
                           {"address": "Textures/Rock.png", "type": "texture"})");
        const auto png = engine::modeltest::TwoByTwoPng();
        content.Write("assets/Models/Cat.glb", Text(engine::modeltest::CatFixture(png).Bytes()));
        content.Write("assets/Textures/Rock.png", Text(png));
        // Colours appear in two notations across these files: as a list of numbers and as a "#"
        // text. Both have to be accepted for the materials to load.
        content.Write("assets/Materials/Ginger.json", R"({"shader": "Lit", "color": [1, 0.5, 0],
            "colors": [{"name": "_OutlineColor", "value": "#202020"}]})");
        content.Write("assets/Materials/Amber.json",
                      R"({"name": "Amber", "color": "#E0A040", "texture": "Textures/Rock.png"})");
    }
    // Runs while the loader and the folder still exist, as members are destroyed after this body.
    ~ModelAssetTest() override { engine::UninstallContentAssets(); }

    // Throws when the root is missing, which fails the test with the name in the message and lets
    // callers use the reference unchecked.
    SceneObject& Root(const char* name) {
        SceneObject* found = world->ActiveScene().FindRoot(name);
        if (!found) throw std::runtime_error(std::string("no root ") + name);
        return *found;
    }
    // An object by a path of names below a root.
    static SceneObject* Below(SceneObject& from, std::initializer_list<const char*> path) {
        SceneObject* at = &from;
        for (const char* name : path)
            if (at) at = at->FindChild(name);
        return at;
    }

    // Must be declared before the folder and the loader, whose initialisers use its data folder
    // and its world.
    engine::testing::TestWorld world;
    engine::assettest::ContentFolder content;
    engine::serialize::SceneLoader loader;
};

TEST_F(ModelAssetTest, AModelLoadsByAddressAndADamagedOneIsOneErrorLineNamingTheFile) {
    auto handle = Assets::Load<ModelAsset>("Models/Cat.glb");
    content.Write("assets/Models/Bad.glb", "glTF but not really");
    auto bad = Assets::Load<ModelAsset>("Models/Bad.glb");
    // Both loads are pending here and one step settles them both, so the damaged model neither
    // delays nor spoils the good one beside it.
    world.StepFrames(1);
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
    EXPECT_EQ(handle.Result()->Data().nodes.size(), 5u);
    EXPECT_NE(handle.Result()->FindClip("Idle"), nullptr);
    EXPECT_EQ(Assets::UseCount("Models/Cat.glb"), 1);

    EXPECT_EQ(bad.Status(), LoadStatus::Failed);
    const std::string line =
        "Could not load asset \"Models/Bad.glb\": content/assets/Models/Bad.glb: not a glTF binary file";
    EXPECT_EQ(bad.Error(), line);
    // The count covers both loads, so it also shows that the good model logged no error.
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, line));
}

TEST_F(ModelAssetTest, AnObjectNamingAModelGetsItsHierarchyRenderersAndSharedMaterials) {
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Cat", "components": [{"$type": "Engine.Render.ModelInstance", "model": {"$asset": "Models/Cat.glb"}}]},
        {"name": "Ginger", "components": [{"$type": "Engine.Render.ModelInstance", "model": {"$asset": "Models/Cat.glb"},
            "materials": [{"name": "Fur", "material": {"$asset": "Materials/Ginger.json"}}]}]}]})",
                                     "s.json", "Cats", 1))
        << loader.LastError();
    // Fetched after the scene has been built. The pointer comparisons below hold only if this is
    // the same cached model that the two instances were built from.
    auto model = Assets::LoadNow<ModelAsset>("Models/Cat.glb").Result();
    SceneObject& cat = Root("Cat");
    SceneObject* body = Below(cat, {"Model", "Body"});
    SceneObject* head = Below(cat, {"Model", "Head"});
    ASSERT_TRUE(body && head);
    ASSERT_NE(Below(cat, {"Model", "Head", "HeadAttach"}), nullptr);
    // This node gets an object but no renderer. The anchor test hangs a hat on it.
    EXPECT_EQ(Below(cat, {"Model", "Head", "HeadAttach"})->Get<ModelRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(head->GetTransform().LocalPosition().x, -0.25f);

    // The body bends: its renderer carries the named shapes at the file's weights.
    EXPECT_EQ(body->Get<MeshHolder>()->SharedMesh(), model->FindMesh("Body")->mesh);
    auto* bending = body->Get<BlendShapeRenderer>();
    ASSERT_NE(bending, nullptr);
    ASSERT_EQ(bending->BlendShapeCount(), 2);
    EXPECT_EQ(bending->BlendShapeName(1), "Belly");
    EXPECT_FLOAT_EQ(bending->GetBlendShapeWeight(0), 60.0f);
    EXPECT_TRUE(bending->outlined);
    auto* sparkle = Below(cat, {"Model", "Head", "Sparkle"})->Get<ModelRenderer>();
    ASSERT_NE(sparkle, nullptr);
    // The object was found through the base type, so the cast is what shows that it has the plain
    // renderer and not the one with blend shapes.
    EXPECT_EQ(dynamic_cast<BlendShapeRenderer*>(sparkle), nullptr);
    EXPECT_FALSE(sparkle->outlined);

    // Both cats share the model's materials, but the second draws its fur with the material file.
    auto* ginger = Below(Root("Ginger"), {"Model", "Body"})->Get<BlendShapeRenderer>();
    // Slot 0 is the fur, which Ginger's "materials" entry replaces by name. Slot 1 is not named
    // there and stays one object for both cats. These comparisons have to come before MaterialAt
    // below, which gives a renderer a copy of its own.
    EXPECT_EQ(bending->SharedMaterialAt(0), model->FindMaterial("Fur"));
    EXPECT_EQ(bending->SharedMaterialAt(1), ginger->SharedMaterialAt(1));
    auto gingerFur = Assets::LoadNow<MaterialAsset>("Materials/Ginger.json").Result();
    EXPECT_EQ(ginger->SharedMaterialAt(0), gingerFur->SharedMaterial());
    // A renderer's own copy changes that renderer alone.
    bending->MaterialAt(1)->SetMainColor(engine::Color::Red);
    // Slot 1 was shown above to be one object for both cats, so a change that reached the shared
    // material would turn the other cat red as well.
    EXPECT_EQ(ginger->SharedMaterialAt(1)->MainColor(), engine::Color::White);
    EXPECT_EQ(model->FindMaterial("White")->MainColor(), engine::Color::White);
}

TEST_F(ModelAssetTest, AnObjectNamingOneNodeGetsThatNodeAndItsChildrenOnly) {
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Head", "components": [{"$type": "Engine.Render.ModelInstance",
                                         "model": {"$asset": "Models/Cat.glb"}, "node": "Head"}]},
        {"name": "None", "components": [{"$type": "Engine.Render.ModelInstance",
                                         "model": {"$asset": "Models/Cat.glb"}, "node": "Wing"}]}]})",
                                     "s.json", "Parts", 1))
        << loader.LastError();
    SceneObject& head = Root("Head");
    // The object that carries the component stays, and the node is built beneath it, so this Head
    // holds another Head. There is no "Model" level in between, because building starts at the
    // named node.
    ASSERT_EQ(head.Children().size(), 1u);
    SceneObject* built = Below(head, {"Head"});
    ASSERT_NE(built, nullptr);
    EXPECT_FLOAT_EQ(built->GetTransform().LocalPosition().x, -0.25f) << "the node's own local pose";
    EXPECT_NE(Below(head, {"Head", "HeadAttach"}), nullptr);
    ASSERT_NE(Below(head, {"Head", "Sparkle"}), nullptr);
    EXPECT_NE(Below(head, {"Head", "Sparkle"})->Get<ModelRenderer>(), nullptr);
    // An unknown node does not fail the scene: the load above returned true, and the object exists
    // but stays without children.
    EXPECT_TRUE(Root("None").Children().empty());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error,
                                      "ModelInstance: the model 'Models/Cat.glb' has no node 'Wing'"));
}

TEST_F(ModelAssetTest, AnchorsMoveContentObjectsUnderNamedNodesAndAMissingNodeIsOneErrorLine) {
    // The anchors refer by id to objects that appear later in the same text, so they can take
    // effect only once those children exist.
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "Cat", "components": [{"$type": "Engine.Render.ModelInstance", "model": {"$asset": "Models/Cat.glb"},
            "anchors": [{"node": "HeadAttach", "object": {"$ref": "hat"}},
                        {"node": "Whiskers", "object": {"$ref": "lost"}}]}],
         "children": [{"id": "hat", "name": "Hat", "position": [0, 0.1, 0]}, {"id": "lost", "name": "Lost"}]}]})",
                                     "s.json", "Cats", 1))
        << loader.LastError();
    SceneObject& cat = Root("Cat");
    // The hat was described as a child of Cat and is now found under the node. Its local position
    // carries over unchanged, so the 0.1 is now measured from HeadAttach.
    SceneObject* hat = Below(cat, {"Model", "Head", "HeadAttach", "Hat"});
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(cat.FindChild("Hat"), nullptr);
    EXPECT_FLOAT_EQ(hat->GetTransform().LocalPosition().y, 0.1f);
    // The object without its node stays where the content put it.
    EXPECT_NE(cat.FindChild("Lost"), nullptr);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error,
                                      "ModelInstance: the model 'Models/Cat.glb' has no node 'Whiskers'"));
}

TEST_F(ModelAssetTest, AMeshHolderNamesOneMeshOfAModel) {
    // Kept for the whole loop, so the cat model already has one use before a holder asks for it.
    auto model = Assets::LoadNow<ModelAsset>("Models/Cat.glb").Result();
    struct Case {
        const char* reference;
        const char* error; // empty: the mesh is found
    };
    // A reference splits at "#": "Models/Cat.glb#Body" means the mesh "Body" of the model at
    // "Models/Cat.glb". The failing cases are an unknown mesh, a reference without a mesh part and
    // an address outside the catalog.
    const Case cases[] = {
        {"Models/Cat.glb#Body", ""},
        {"Models/Cat.glb#Tail", "MeshHolder: model mesh 'Models/Cat.glb#Tail': the model has no mesh 'Tail'"},
        {"Models/Cat.glb",
         "MeshHolder: model mesh 'Models/Cat.glb': 'Models/Cat.glb' does not name a mesh as "
         "\"address#mesh\""},
        {"Models/Dog.glb#Body",
         "MeshHolder: model mesh 'Models/Dog.glb#Body': No asset at address \"Models/Dog.glb\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        world.Logs().Clear();
        auto& holder = world.Object().Attach<MeshHolder>();
        // Set after Attach, so the lookup cannot be part of attaching. Both branches below ask the
        // holder for its mesh before they check the log or the use count.
        holder.modelMesh = c.reference;
        if (*c.error) {
            EXPECT_FALSE(holder.HasMesh());
            EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, c.error));
        } else {
            EXPECT_EQ(holder.SharedMesh(), model->FindMesh("Body")->mesh);
            // One use belongs to the load at the top of the test and one to the holder. ClearMesh
            // gives back the holder's alone.
            EXPECT_EQ(Assets::UseCount("Models/Cat.glb"), 2);
            holder.ClearMesh();
            EXPECT_EQ(Assets::UseCount("Models/Cat.glb"), 1);
        }
    }
}

TEST_F(ModelAssetTest, RenderersNamingAMaterialFileShareItAndItsPicture) {
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [
        {"name": "A", "components": [{"$type": "Engine.Render.ModelRenderer",
                                      "materials": [{"asset": {"$asset": "Materials/Amber.json"}}]}]},
        {"name": "B", "components": [{"$type": "Engine.Render.ModelRenderer",
                                      "materials": [{"asset": {"$asset": "Materials/Amber.json"}}]}]},
        {"name": "C", "components": [{"$type": "Engine.Render.ModelRenderer",
                                      "materials": [{"texture": "Textures/Rock.png"}]}]}]})",
                                     "s.json", "Platforms", 1))
        << loader.LastError();
    auto* a = Root("A").Get<ModelRenderer>();
    auto* b = Root("B").Get<ModelRenderer>();
    auto* c = Root("C").Get<ModelRenderer>();
    // The result is ignored. Asking for the materials sets up C's inline one, so its picture is
    // already requested when the frame step comes.
    c->SharedMaterials();
    world.StepFrames(1); // the inline material's picture arrives through the frame loop
    ASSERT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial()->Name(), "Amber");
    // Recolouring the shared material recolours every renderer that names the file.
    a->SharedMaterial()->SetMainColor(engine::Color::Blue);
    EXPECT_EQ(b->SharedMaterial()->MainColor(), engine::Color::Blue);
    // GetMaterial gives B a copy of its own, so the green stays with B while A keeps the blue set
    // through the shared material.
    b->GetMaterial()->SetMainColor(engine::Color::Green);
    EXPECT_EQ(a->SharedMaterial()->MainColor(), engine::Color::Blue);
    // One texture per picture address, whoever asks for it.
    ASSERT_NE(a->SharedMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(a->SharedMaterial()->MainTexture(), c->SharedMaterial()->MainTexture());
    // Three renderers make two uses: the Amber material, loaded once for A and B, holds one, and
    // C's inline material holds the other. B's own copy adds none.
    EXPECT_EQ(Assets::UseCount("Textures/Rock.png"), 2);
}

TEST_F(ModelAssetTest, AFaultyMaterialFileFailsItsLoadWithTheFileAndPath) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A texture address is resolved as part of the material's load, so a missing picture fails the
    // material itself and is reported at the field that names it. The last text is no object, so
    // its reason has no path.
    const Case cases[] = {
        {R"({"colour": [1, 0, 0]})",
         "/colour: unknown field 'colour' of 'Engine.Render.MaterialDescription'"},
        {R"({"texture": "Textures/Missing.png"})", "/texture: No asset at address \"Textures/Missing.png\""},
        {R"([1])", "a material file is one JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        content.Write("assets/Materials/Bad.json", c.text);
        // LoadNow settles the handle before it returns, so no frame step is needed. The cases
        // reuse one address, which works because a failed load is not kept: the next call reads
        // the new text.
        auto handle = Assets::LoadNow<MaterialAsset>("Materials/Bad.json");
        EXPECT_EQ(handle.Error(), std::string("Could not load asset \"Materials/Bad.json\": "
                                              "content/assets/Materials/Bad.json: ") +
                                      c.reason);
    }
}

} // namespace
