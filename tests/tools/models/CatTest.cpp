// The cat as the game's code will find it: its size and feet, the parts clips turn, the
// attachment points, one fur material, and breathing that stays subtle.

#include "ModelTestSupport.h"

#include "tools/models/Recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace models {
namespace {

class CatModel : public testing::ModelFixture<MakeCat> {
protected:
    const Model& cat = model;
};

TEST_F(CatModel, StandsOnItsFeetFacingForwardAtItsSize) {
    const auto box = testing::ModelBounds(cat);
    EXPECT_NEAR(box.min.y, 0.0f, 0.005f) << "feet at the origin";
    EXPECT_NEAR(box.max.y, 0.75f, 0.05f) << "tall";
    EXPECT_NEAR(box.max.z - box.min.z, 0.9f, 0.1f) << "long";
    EXPECT_NEAR(box.min.x + box.max.x, 0.0f, 0.01f) << "symmetric";
    EXPECT_GT(Node("Neck").position.z, 0.0f) << "the head is at +Z";
    EXPECT_LE(cat.TriangleCount(), 2300) << "the cat is in every frame, twice with its outline";
}

TEST_F(CatModel, PartsHangWhereClipsTurnThem) {
    EXPECT_EQ(cat.nodes[0].name, "Cat");
    EXPECT_EQ(cat.nodes[static_cast<std::size_t>(cat.nodes[0].children.at(0))].name, "Model");
    // Each tail segment hangs from the one before; the tip carries the attachment point.
    int parent = cat.FindNode("Body");
    for (const char* name : {"Tail1", "Tail2", "Tail3", "Tail4", "Tail5", "TailAttach"}) {
        const int index = cat.FindNode(name);
        ASSERT_GE(index, 0) << name;
        const auto& children = cat.nodes[static_cast<std::size_t>(parent)].children;
        EXPECT_NE(std::find(children.begin(), children.end(), index), children.end()) << name;
        parent = index;
    }
    // Legs pivot at their tops: their meshes hang below the pivot (reaching a little up into the body).
    for (const char* leg : {"LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight"}) {
        const NodeDef& node = Node(leg);
        ASSERT_GE(node.mesh, 0) << leg;
        const auto box = testing::MeshBounds(cat.meshes[static_cast<std::size_t>(node.mesh)]);
        EXPECT_LE(box.max.y, 0.06f) << leg;
        EXPECT_LT(box.min.y, -0.15f) << leg;
    }
    // Attachment points and nothing else are empty.
    for (const char* empty : {"HeadAttach", "FaceAttach", "BeltAttach", "TailAttach"})
        EXPECT_EQ(Node(empty).mesh, -1) << empty;
    for (const char* part : {"Body", "Head", "Muzzle", "Nose", "EyeLeft", "EyeRight", "EyelidLeft",
                             "EyelidRight", "EarLeft", "EarRight", "WhiskersLeft", "WhiskersRight"})
        EXPECT_GE(Node(part).mesh, 0) << part;
    EXPECT_GT(Node("HeadAttach").position.y, 0.1f) << "on top of the head";
    EXPECT_GT(Node("FaceAttach").position.z, Node("EyeLeft").position.z) << "in front of the eyes";
}

TEST_F(CatModel, OneFurMaterialCoversEveryFurPart) {
    std::vector<std::string> names;
    for (const MaterialDef& m : cat.materials)
        names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Fur", "White", "Pink", "Eye"}));
    for (const char* part : {"Body", "Head", "EarLeft", "EarRight", "LegFrontLeft", "LegBackRight", "Tail1",
                             "Tail5", "EyelidLeft"}) {
        const MeshDef& mesh = cat.meshes[static_cast<std::size_t>(Node(part).mesh)];
        EXPECT_EQ(mesh.submeshes[0].material, 0) << part << " is fur";
    }
}

TEST_F(CatModel, BreathingMovesTheBodyByAtMostThreeHundredthsAtSixtyPercent) {
    const MeshDef& body = cat.meshes[static_cast<std::size_t>(Node("Body").mesh)];
    ASSERT_EQ(body.targetNames, (std::vector<std::string>{"Breathe", "Belly", "Fluff"}));
    for (std::size_t t = 0; t < body.targetNames.size(); ++t) {
        float largest = 0.0f;
        Vector3 frontLower, backUpper; // where the ribcage swells and where it does not
        for (const Submesh& submesh : body.submeshes) {
            ASSERT_EQ(submesh.positionDeltas.size(), 3u);
            ASSERT_EQ(submesh.normalDeltas.size(), 3u);
            ASSERT_EQ(submesh.positionDeltas[t].size(), submesh.geometry.positions.size());
            for (std::size_t v = 0; v < submesh.geometry.positions.size(); ++v) {
                const float size = submesh.positionDeltas[t][v].Magnitude();
                largest = std::max(largest, size);
                const Vector3& p = submesh.geometry.positions[v];
                if (p.z > 0.15f && p.y < -0.05f) frontLower.x = std::max(frontLower.x, size);
                if (p.z < -0.15f && p.y > 0.05f) backUpper.x = std::max(backUpper.x, size);
            }
        }
        EXPECT_LE(largest * 0.6f, 0.03f) << body.targetNames[t];
        EXPECT_GT(largest, 0.015f) << body.targetNames[t] << " moves visibly";
        if (t == 0) {
            EXPECT_GT(frontLower.x, 2.0f * backUpper.x) << "Breathe swells the ribcage";
        }
    }
}

// Clips key only the cat's own nodes, with times from 0 that only rise; the loops end where
// they begin, and sitting holds its pose.
TEST_F(CatModel, ClipsLoopOrHoldAndKeyOnlyTheCatsNodes) {
    std::vector<std::string> names;
    for (const Clip& clip : cat.clips)
        names.push_back(clip.name);
    ASSERT_EQ(names, (std::vector<std::string>{"CaveIdle", "Trot", "Sit"}));
    for (const Clip& clip : cat.clips) {
        const bool loops = clip.name != "Sit";
        for (const Channel& channel : clip.channels) {
            const std::string what =
                clip.name + " " + cat.nodes.at(static_cast<std::size_t>(channel.node)).name;
            ASSERT_GE(channel.times.size(), 2u) << what;
            EXPECT_EQ(channel.times.front(), 0.0f) << what;
            EXPECT_FLOAT_EQ(channel.times.back(), clip.Length()) << what << " runs the whole clip";
            EXPECT_TRUE(std::is_sorted(channel.times.begin(), channel.times.end(), std::less_equal<float>()))
                << what;
            const std::size_t keys = channel.times.size();
            switch (channel.property) {
            case Channel::Property::Rotation: {
                ASSERT_EQ(channel.rotations.size(), keys) << what;
                const Quaternion& a = loops ? channel.rotations.front() : channel.rotations[keys - 2];
                EXPECT_NEAR(Quaternion::Angle(a, channel.rotations.back()), 0.0f, 0.05f) << what;
                break;
            }
            case Channel::Property::Translation:
            case Channel::Property::Scale: {
                ASSERT_EQ(channel.vectors.size(), keys) << what;
                const Vector3& a = loops ? channel.vectors.front() : channel.vectors[keys - 2];
                EXPECT_NEAR(Vector3::Distance(a, channel.vectors.back()), 0.0f, 1e-4f) << what;
                break;
            }
            case Channel::Property::Weights:
                ASSERT_EQ(channel.weights.size(), keys * 3) << what << ": one weight per target and key";
                for (float w : channel.weights) {
                    EXPECT_GE(w, 0.0f) << what;
                    EXPECT_LE(w, 60.0f + 1e-4f) << what << ": subtle";
                }
                break;
            }
        }
    }
}

} // namespace
} // namespace models
