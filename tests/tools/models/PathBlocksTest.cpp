// The path pieces fit the path's rules: platform tops at the walking surface, walls standing
// from the dark, decorations out of the cat's way, and one rock material a biome. A run frame
// holds about fifty of them, each drawn twice (the outline), so each keeps to a small budget.

#include "ModelTestSupport.h"

#include "tools/models/Recipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace models {
namespace {

using testing::MeshBounds;
using testing::MeshesStartingWith;

struct Biome {
    const char* name;
    Model (*make)();
};

const Biome Biomes[] = {{"amber grotto", MakeAmberGrotto}, {"crystal hollow", MakeCrystalHollow}};

TEST(PathBlocks, PlatformsAreColumnsFromTheDarkToAFlatTopAtTheWalkingSurface) {
    for (const Biome& biome : Biomes) {
        const Model model = biome.make();
        const auto platforms = MeshesStartingWith(model, "Platform_");
        EXPECT_EQ(platforms.size(), 3u) << biome.name;
        for (const MeshDef* platform : platforms) {
            const std::string what = std::string(biome.name) + " " + platform->name;
            const auto box = MeshBounds(*platform);
            EXPECT_EQ(box.max.y, 4.0f) << what;
            EXPECT_NEAR(box.min.y, -6.0f, 0.05f) << what;
            EXPECT_LE(platform->TriangleCount(), 250) << what;
            // The walking surface: every vertex at the top height.
            testing::Box3 top;
            for (const Submesh& submesh : platform->submeshes)
                for (const Vector3& p : submesh.geometry.positions)
                    if (p.y == 4.0f) top.Add(p);
            EXPECT_NEAR(top.max.x - top.min.x, 1.1f, 0.15f) << what << " width";
            EXPECT_NEAR(top.max.z - top.min.z, 0.9f, 0.15f) << what << " depth";
            EXPECT_NEAR(top.min.x + top.max.x, 0.0f, 0.1f) << what << " centred";
        }
    }
}

TEST(PathBlocks, WallsAreClustersFiveToTenHighStandingFromTheDark) {
    for (const Biome& biome : Biomes) {
        const Model model = biome.make();
        const auto walls = MeshesStartingWith(model, "Wall_");
        EXPECT_EQ(walls.size(), 3u) << biome.name;
        for (const MeshDef* wall : walls) {
            const std::string what = std::string(biome.name) + " " + wall->name;
            const auto box = MeshBounds(*wall);
            EXPECT_NEAR(box.min.y, -6.0f, 0.15f) << what;
            EXPECT_GE(box.max.y + 6.0f, 5.0f) << what;
            EXPECT_LE(box.max.y + 6.0f, 10.5f) << what;
            // Spread along the path (x once turned), not out into the lanes (+z once turned).
            EXPECT_GT(box.max.x - box.min.x, 1.5f) << what;
            EXPECT_LT(box.max.z, 1.0f) << what;
            EXPECT_LE(wall->TriangleCount(), 350) << what;
        }
    }
}

// Within the column's reach round the lane's centre, nothing of a platform decoration may rise
// above its origin, the walking surface.
TEST(PathBlocks, DecorationsNeverRiseAboveTheWalkingSurfaceNearTheLane) {
    for (const Biome& biome : Biomes) {
        const Model model = biome.make();
        const auto decorations = MeshesStartingWith(model, "Deco_");
        const auto wallDecorations = MeshesStartingWith(model, "WallDeco_");
        const std::size_t count = decorations.size() + wallDecorations.size();
        EXPECT_GE(count, 4u) << biome.name;
        EXPECT_LE(count, 6u) << biome.name;
        for (const MeshDef* decoration : wallDecorations)
            EXPECT_LE(decoration->TriangleCount(), 200) << biome.name << " " << decoration->name;
        for (const MeshDef* decoration : decorations) {
            EXPECT_LE(decoration->TriangleCount(), 200) << biome.name << " " << decoration->name;
            float highest = -100.0f;
            for (const Submesh& submesh : decoration->submeshes)
                for (const Vector3& p : submesh.geometry.positions)
                    if (std::hypot(p.x, p.z) < 0.6f) highest = std::max(highest, p.y);
            EXPECT_LE(highest, 0.0f) << biome.name << " " << decoration->name;
        }
    }
}

TEST(PathBlocks, OneRockMaterialPerBiomeCarriesItsOutline) {
    std::set<std::string> rockNames;
    for (const Biome& biome : Biomes) {
        const Model model = biome.make();
        std::set<int> rock;
        for (const char* prefix : {"Platform_", "Wall_"})
            for (const MeshDef* mesh : MeshesStartingWith(model, prefix))
                for (const Submesh& submesh : mesh->submeshes)
                    rock.insert(submesh.material);
        ASSERT_EQ(rock.size(), 1u) << biome.name;
        const MaterialDef& material = model.materials[static_cast<std::size_t>(*rock.begin())];
        EXPECT_GT(material.outlineWidth, 0.0f) << biome.name;
        EXPECT_EQ(material.shader, ShaderKind::Lit) << biome.name;
        rockNames.insert(material.name);
        // Decorations glow: one submesh each, so the path can swap their one material.
        for (const char* prefix : {"Deco_", "WallDeco_"})
            for (const MeshDef* mesh : MeshesStartingWith(model, prefix)) {
                ASSERT_EQ(mesh->submeshes.size(), 1u) << mesh->name;
                EXPECT_EQ(model.materials[static_cast<std::size_t>(mesh->submeshes[0].material)].shader,
                          ShaderKind::Unlit)
                    << mesh->name;
            }
    }
    EXPECT_EQ(rockNames.size(), 2u) << "each biome has a rock material of its own name";
}

} // namespace
} // namespace models
