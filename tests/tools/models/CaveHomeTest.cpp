// The cave home fits behind block 0: its floor is the walking surface up to the mouth, its walls
// face the inside, and its pillars and decoration slots stand where the home scene expects them.

#include "ModelTestSupport.h"

#include "tools/models/Recipes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace models {
namespace {

class CaveModel : public testing::ModelFixture<MakeCaveHome> {
protected:
    const Model& cave = model;
};

TEST_F(CaveModel, FloorIsFlatAtTheWalkingSurfaceFromTheBackToTheMouth) {
    const MeshDef* floor = testing::FindMesh(cave, "Floor");
    ASSERT_NE(floor, nullptr);
    testing::Box3 top;
    float highest = -100.0f;
    for (const Vector3& p : floor->submeshes[0].geometry.positions) {
        highest = std::max(highest, p.y);
        if (p.y == 4.0f) top.Add(p);
    }
    EXPECT_EQ(highest, 4.0f);
    EXPECT_NEAR(top.min.z, -16.0f, 0.4f);
    EXPECT_NEAR(top.max.z, -0.5f, 0.2f);
    EXPECT_LE(top.max.z, -0.45f) << "block 0's platform begins at z -0.45";
    EXPECT_GT(top.max.x - top.min.x, 8.0f) << "room for the home's decorations";
}

// The vault is seen from within: its faces point toward the middle of the cave.
TEST_F(CaveModel, VaultFacesInward) {
    const MeshDef* vault = testing::FindMesh(cave, "Vault");
    ASSERT_NE(vault, nullptr);
    const Geometry& g = vault->submeshes[0].geometry;
    int inward = 0, triangles = 0;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const Vector3& a = g.positions[g.indices[i]];
        const Vector3 face =
            Vector3::Cross(g.positions[g.indices[i + 1]] - a, g.positions[g.indices[i + 2]] - a);
        const Vector3 middle{0.0f, 4.0f, -6.0f}; // inside the vault, which is convex
        ++triangles;
        if (Vector3::Dot(face, middle - a) > 0.0f) ++inward;
    }
    EXPECT_EQ(inward, triangles);
}

TEST_F(CaveModel, PillarsFrameTheMouthAndSlotsStandApartOnTheFloor) {
    const NodeDef& left = Node("PillarLeft");
    const NodeDef& right = Node("PillarRight");
    EXPECT_EQ(left.position.z, -1.0f);
    EXPECT_EQ(right.position.z, -1.0f);
    EXPECT_EQ(left.position.x, -right.position.x);
    EXPECT_GT(right.position.x, 2.0f) << "the path's lanes at x -1 and +1 pass between them";

    const Vector3 catPlace{0.0f, 4.1f, -9.8f};
    const std::vector<std::string> slots{"Slot_Bed", "Slot_Lamp", "Slot_Plant", "Slot_ScratchingPost",
                                         "Slot_FishBowl"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const NodeDef& slot = Node(slots[i]);
        EXPECT_EQ(slot.mesh, -1) << slots[i];
        EXPECT_TRUE(slot.children.empty()) << slots[i];
        EXPECT_EQ(slot.position.y, 4.0f) << slots[i];
        // Clear of the cat's place and of its walk out to the mouth (toward +Z, between x -1 and 1).
        EXPECT_GT(Vector3::Distance(slot.position, {catPlace.x, 4.0f, catPlace.z}), 1.0f) << slots[i];
        if (slot.position.z > catPlace.z) {
            EXPECT_GE(std::abs(slot.position.x), 1.0f) << slots[i];
        }
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(Vector3::Distance(slot.position, Node(slots[j]).position), 2.0f)
                << slots[i] << " " << slots[j];
    }
    EXPECT_LE(cave.TriangleCount(), 4000);
}

TEST_F(CaveModel, CrystalsGlowWithoutLight) {
    int glowing = 0;
    for (const MeshDef& mesh : cave.meshes)
        if (mesh.name.rfind("Cluster", 0) == 0) {
            ++glowing;
            ASSERT_EQ(mesh.submeshes.size(), 2u) << mesh.name;
            EXPECT_EQ(cave.materials[static_cast<std::size_t>(mesh.submeshes[0].material)].shader,
                      ShaderKind::Unlit);
            EXPECT_EQ(cave.materials[static_cast<std::size_t>(mesh.submeshes[1].material)].shader,
                      ShaderKind::Additive);
        }
    EXPECT_GE(glowing, 2);
}

} // namespace
} // namespace models
