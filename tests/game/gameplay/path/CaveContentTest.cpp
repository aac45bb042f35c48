// The committed cave path content, loaded as the game loads it: the Game scene's path group, the
// biome, block and preset data assets, their materials and the block meshes of the models.

#include "engine/testing/TestWorld.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/path/effects/ParticleEffectController.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using engine::LogLevel;
using Objects::Cave::PathSystem;
using Objects::Cave::SO::CaveBiomeAsset;
using Objects::Cave::SO::CaveType;
using Objects::Cave::SO::PathDataAsset;
using Objects::Cave::SO::RecordOf;

class CaveContentTest : public ::testing::Test {
protected:
    GameTests::GameSceneFixture game;
    engine::testing::TestWorld& world = game.world;
};

// The mesh name after '#' in a model mesh address.
std::string MeshName(const std::string& address) {
    return address.substr(address.find('#') + 1);
}

const Objects::Cave::SO::PathObject* AsObject(const Objects::Cave::SO::PathObject& object) {
    return &object;
}

TEST_F(CaveContentTest, TheGameScenesPathStartsFromBothBiomesWithEveryMeshAndPresetFound) {
    ASSERT_TRUE(game.Load(0));
    auto* system = world->FindFirst<PathSystem>();
    ASSERT_NE(system, nullptr);
    world.StepFrames(16);

    ASSERT_TRUE(system->IsInitialized());
    ASSERT_EQ(system->biomes.size(), 2u);
    std::set<std::string> presets;
    for (const auto& ref : system->biomes) {
        const CaveBiomeAsset* biome = RecordOf<CaveBiomeAsset>(ref);
        ASSERT_NE(biome, nullptr) << ref.Address();
        SCOPED_TRACE(biome->BiomeName());
        EXPECT_EQ("Path/Biomes/" + biome->BiomeName() + ".json", ref.Address()) << "named after its file";
        EXPECT_FLOAT_EQ(biome->platformWidth, 1.0f) << "the lane probes look at x ±1";
        EXPECT_FLOAT_EQ(biome->wallLength, 2.0f);
        EXPECT_NEAR(biome->wallWidth, 3.0f, 0.5f);
        const auto material = CaveBiomeAsset::MaterialOf(biome->biomeMaterial);
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->HasProperty("_OutlineColor")) << "the light system blends it";
        EXPECT_NE(CaveBiomeAsset::MaterialOf(biome->wallDecorationMaterial), nullptr);
        EXPECT_NE(CaveBiomeAsset::MaterialOf(biome->platformDecorationMaterial), nullptr);
        for (const auto* group : {&biome->platformBlocks, &biome->wallTemplates}) {
            EXPECT_FALSE(group->pathDates.empty());
            for (const auto& assetRef : group->pathDates) {
                const PathDataAsset* asset = RecordOf<PathDataAsset>(assetRef);
                ASSERT_NE(asset, nullptr) << assetRef.Address();
                SCOPED_TRACE(asset->AssetName());
                const auto& data = asset->pathData;
                for (const Objects::Cave::SO::PathObject* object :
                     {AsObject(data.pathObjectData), AsObject(data.pathDecorationData)}) {
                    ASSERT_TRUE(object->filter && object->renderer) << "cached for " << object->mesh;
                    ASSERT_NE(object->filter->SharedMesh(), nullptr) << object->mesh;
                    EXPECT_EQ(object->filter->SharedMesh()->Name(), MeshName(object->mesh));
                }
                const auto* preset = data.pathDecorationData.Preset();
                ASSERT_NE(preset, nullptr) << "every decoration has its particles";
                presets.insert(preset->AssetName());
                if (data.caveType == CaveType::Platform) {
                    EXPECT_FLOAT_EQ(data.pathDecorationData.offsetDiapasons.min, 4.0f);
                    EXPECT_FLOAT_EQ(data.pathDecorationData.offsetDiapasons.max, 4.0f);
                }
            }
        }
    }
    EXPECT_EQ(presets, (std::set<std::string>{"Drips", "Embers", "Sparkle", "Spores"}));
    for (CaveType type : {CaveType::Platform, CaveType::Wall})
        EXPECT_EQ(system->Pool(type)->Entries().size(), 60u);
    auto* controller = world->FindFirst<Objects::Cave::Path::PathController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ActivePlatforms().size(), 40u) << "the initial path stands";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
    // The scene is loaded without the save manager, which the cave home's controllers warn about;
    // every other warning is the path's own.
    for (const auto& entry : world.Logs().Entries())
        if (entry.level == LogLevel::Warning && entry.text.find("No GameSaveManager") == std::string::npos)
            ADD_FAILURE() << entry.text;
}

} // namespace
