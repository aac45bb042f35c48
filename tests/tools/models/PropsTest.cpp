// The small props: cat parts sit where their attachment node puts them, decorations stand on the
// floor and grow with their level, bonuses float round their centre, the butterfly beats its wings.

#include "ModelTestSupport.h"

#include "tools/models/GlbWriter.h"
#include "tools/models/Recipes.h"

#include "engine/core/Log.h"
#include "engine/render/ModelImport.h"

#include <gtest/gtest.h>

#include <map>

namespace models {
namespace {

using testing::Box3;
using testing::ModelBounds;

std::string Stem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(slash + 1, path.size() - slash - 5);
}

// Every part's root is named after its file with an identity pose, so hanging the file under
// its attachment node is all a part needs; and the whole part stays within reach of that node,
// on the side it belongs: hats above the crown, glasses in front of the eyes, belts round the
// neck and chest, tail parts round the tip.
TEST(CatParts, EachPartStaysInItsAttachmentNodesSpace) {
    struct Envelope {
        Vector3 min, max;
    };
    const std::map<std::string, Envelope> envelopes{
        // No wider than the head (0.19 to a side) nor deeper than it.
        {"Head", {{-0.19f, -0.07f, -0.17f}, {0.19f, 0.26f, 0.17f}}},
        {"Face", {{-0.19f, -0.12f, -0.2f}, {0.19f, 0.06f, 0.01f}}},
        {"Belt", {{-0.17f, -0.22f, 0.08f}, {0.17f, 0.24f, 0.42f}}},
        {"Tail", {{-0.12f, -0.12f, -0.04f}, {0.12f, 0.1f, 0.2f}}}};
    const auto recipes = CatPartRecipes();
    std::map<std::string, int> perKind;
    for (const Recipe& recipe : recipes) {
        const Model model = recipe.make();
        const std::string kind = recipe.path.substr(6, recipe.path.find('/', 6) - 6);
        ++perKind[kind];
        ASSERT_TRUE(envelopes.count(kind)) << recipe.path;
        const NodeDef& root = model.nodes[0];
        EXPECT_EQ(root.name, Stem(recipe.path));
        EXPECT_EQ(root.position, Vector3::Zero) << recipe.path;
        EXPECT_EQ(root.scale, Vector3::One) << recipe.path;
        const Box3 box = ModelBounds(model);
        const Envelope& e = envelopes.at(kind);
        auto along = [](const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(along(box.min, axis), along(e.min, axis)) << recipe.path << " axis " << axis;
            EXPECT_LE(along(box.max, axis), along(e.max, axis)) << recipe.path << " axis " << axis;
        }
        bool outlined = false;
        for (const MaterialDef& material : model.materials)
            outlined = outlined || material.outlineWidth > 0.0f;
        EXPECT_TRUE(outlined) << recipe.path << " draws without the game's dark outline";
    }
    for (const char* kind : {"Head", "Face", "Belt", "Tail"})
        EXPECT_GE(perKind[kind], 4) << kind << ": the shop offers at least four of every kind";
}

// The attachment nodes the parts are built for are still where the cat has them.
TEST(CatParts, TheCatStillHasEveryAttachmentNode) {
    const Model cat = MakeCat();
    for (const char* name : {"HeadAttach", "FaceAttach", "BeltAttach", "TailAttach"}) {
        const int node = cat.FindNode(name);
        ASSERT_GE(node, 0) << name;
        EXPECT_EQ(cat.nodes[static_cast<std::size_t>(node)].mesh, -1) << name;
    }
}

// Three level objects under the root; each stands on the floor within its slot and has more to
// it than the level before.
// The levels stack (level n shows the first n level objects), so each level object holds only
// what its level adds: the first stands on the floor, the later ones add pieces of their own, and
// all three together still fit the slot.
TEST(Decorations, LevelsStackOnTheFirstAndTogetherFitTheirSlot) {
    const auto recipes = DecorationRecipes();
    EXPECT_EQ(recipes.size(), 5u);
    for (const Recipe& recipe : recipes) {
        const Model model = recipe.make();
        ASSERT_EQ(model.nodes[0].children.size(), 3u) << recipe.path;
        Box3 together;
        for (int level = 1; level <= 3; ++level) {
            const NodeDef& node = model.nodes[static_cast<std::size_t>(model.nodes[0].children[level - 1])];
            EXPECT_EQ(node.name, "Level" + std::to_string(level)) << recipe.path;
            ASSERT_GE(node.mesh, 0) << recipe.path;
            const MeshDef& mesh = model.meshes[static_cast<std::size_t>(node.mesh)];
            EXPECT_GT(mesh.TriangleCount(), 0) << recipe.path << " level " << level;
            const Box3 box = testing::MeshBounds(mesh);
            if (level == 1) {
                EXPECT_NEAR(box.min.y, 0.0f, 0.03f) << recipe.path;
            } else {
                EXPECT_GE(box.min.y, -0.03f) << recipe.path << " level " << level << " sinks into the floor";
            }
            together.Add(box.min);
            together.Add(box.max);
        }
        // The slots stand at least 2 apart.
        EXPECT_LE(std::max({-together.min.x, together.max.x, -together.min.z, together.max.z}), 0.8f)
            << recipe.path;
    }
}

// Small and centred on their origin, so the holder's float height is the bonus's own height.
TEST(Bonuses, EachIsSmallAndCentredOnItsOrigin) {
    for (const Recipe& recipe : BonusRecipes()) {
        if (recipe.path.rfind("Bonuses/", 0) != 0) continue;
        const Box3 box = ModelBounds(recipe.make());
        const Vector3 size = box.max - box.min;
        const Vector3 centre = (box.max + box.min) * 0.5f;
        EXPECT_LT(centre.Magnitude(), 0.05f) << recipe.path;
        EXPECT_LE(std::max({size.x, size.y, size.z}), 0.5f) << recipe.path << " wider than half a lane";
        EXPECT_GE(std::max(size.x, size.y), 0.22f) << recipe.path << " too small to read from the run camera";
    }
}

TEST(Butterfly, FlapBeatsBothWingsAndLoops) {
    const Recipe* recipe = FindRecipe("Butterfly");
    ASSERT_NE(recipe, nullptr);
    const Model model = recipe->make();
    const int left = model.FindNode("WingLeft"), right = model.FindNode("WingRight");
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_GE(model.nodes[static_cast<std::size_t>(left)].mesh, 0);
    EXPECT_GE(model.nodes[static_cast<std::size_t>(right)].mesh, 0);
    ASSERT_EQ(model.clips.size(), 1u);
    const Clip& flap = model.clips[0];
    EXPECT_EQ(flap.name, "Flap");
    std::map<int, const Channel*> wings;
    for (const Channel& channel : flap.channels)
        if (channel.property == Channel::Property::Rotation) wings[channel.node] = &channel;
    ASSERT_EQ(wings.size(), 2u);
    for (int wing : {left, right}) {
        ASSERT_TRUE(wings.count(wing));
        const Channel& channel = *wings.at(wing);
        EXPECT_EQ(channel.rotations.front(), channel.rotations.back()) << "a loop ends where it starts";
        // The beat lifts the wing well away from its rest pose.
        float widest = 0.0f;
        for (const Quaternion& key : channel.rotations)
            widest = std::max(widest, Quaternion::Angle(key, channel.rotations.front()));
        EXPECT_GT(widest, 60.0f);
    }
    // The wings beat mirrored: the same lift on each side.
    EXPECT_EQ(wings.at(left)->rotations[1], wings.at(right)->rotations[1].Inverse());
}

// What the game reads: every new file imports through the engine's own importer with nothing
// left out, keeping its node names and the butterfly's clip.
TEST(Props, EveryFileImportsWholeThroughTheEngine) {
    auto logs = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(logs);
    for (auto family : {CatPartRecipes, DecorationRecipes, BonusRecipes})
        for (const Recipe& recipe : family()) {
            const Model model = recipe.make();
            const engine::render::ModelData data = engine::render::ImportModel(GlbBytes(model), recipe.path);
            ASSERT_EQ(data.nodes.size(), model.nodes.size()) << recipe.path;
            for (std::size_t i = 0; i < data.nodes.size(); ++i)
                EXPECT_EQ(data.nodes[i].name, model.nodes[i].name) << recipe.path;
            EXPECT_EQ(data.clips.size(), model.clips.size()) << recipe.path;
        }
    engine::Log::RemoveSink(logs);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace models
