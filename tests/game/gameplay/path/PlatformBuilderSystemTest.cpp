/*
 * These tests check what a newly built block receives: its lane, look, decoration and walls, and
 * how a biome switch or missing assets change that. A test builds the path, scripts the random
 * draws in the order the builders take them, and asks the controller for blocks. Platforms are
 * placed at the end of the frame and walls a frame later, so frames have to be stepped between the
 * request, the checks and the next script.
 */
#include "game/gameplay/path/PlatformBuilderSystem.h"

#include "game/foundation/services/BonusEvents.h"
#include "game/gameplay/path/effects/ParticleEffectController.h"
#include "tests/game/gameplay/path/PathFixture.h"

#include <cmath>
#include <map>

namespace PathTests {
namespace {

using engine::Vector3;
using Managers::Events::BonusEvents;

// The lookup gives null while a block has no placed platform, which the tests use to check the
// moment of placement as well as the result.
class PlatformBuilderSystemTest : public PathFixture {
protected:
    // The live platform of a block.
    const PathData* PlatformAt(int z) const { return controller->GetPositionByZCord(z).pathData; }
};

TEST_F(PlatformBuilderSystemTest, APlatformTakesItsLaneByOneDrawAndStandsAtItsBlock) {
    Build(60, 0);
    world.StepFrames(1);
    // Draws of one rebuilt block: asset, lane, yaw (0.5 gives 0 degrees), decoration (1 gives none).
    struct Case {
        float lane;
        float x;
    };
    // No blocks were laid by Build, so the first request makes block 0 and z can simply count
    // along with the requests.
    int z = 0;
    // A draw above 0.5 takes the right lane at x = 1, and 0.5 itself still goes left to x = -1.
    for (const Case& c : {Case{0.51f, 1.0f}, Case{0.5f, -1.0f}, Case{0.0f, -1.0f}, Case{1.0f, 1.0f}}) {
        engine::Random::SetScript({0.0f, c.lane, 0.5f, 1.0f});
        controller->BuildNextBlock(true);
        EXPECT_EQ(PlatformAt(z), nullptr) << "placed only at the end of the frame";
        world.StepFrames(1);
        const PathData* platform = PlatformAt(z);
        ASSERT_NE(platform, nullptr);
        const Vector3 position = PositionOf(platform);
        EXPECT_FLOAT_EQ(position.x, c.x) << "lane draw " << c.lane;
        EXPECT_FLOAT_EQ(position.y, 0.0f);
        EXPECT_FLOAT_EQ(position.z, static_cast<float>(z));
        EXPECT_NEAR(platform->pathObjectData.model->GetTransform().Euler().y, 0.0f, 1e-3f);
        EXPECT_TRUE(controller->HasPlatformAtPosition(static_cast<int>(c.x), z));
        EXPECT_FALSE(controller->HasPlatformAtPosition(-static_cast<int>(c.x), z));
        world.StepFrames(1); // the block's walls take draws of their own a frame later
        ++z;
    }
}

TEST_F(PlatformBuilderSystemTest, APlatformWearsItsBiomeAndADecorationWithTheBiomesPreset) {
    Build(60, 0);
    world.StepFrames(1);
    // Decoration draws: 0.3 itself still decorates, just above it does not.
    struct Case {
        float chance;
        bool decorated;
    };
    int z = 0;
    for (const Case& c : {Case{0.3f, true}, Case{0.3001f, false}}) {
        SCOPED_TRACE(c.chance);
        engine::Random::SetScript({0.0f, 1.0f, 0.5f, c.chance});
        controller->BuildNextBlock(true);
        world.StepFrames(1);
        // The pointer is fetched before the extra frame, which lets the block's walls take their
        // draws before the next pass sets a new script.
        const PathData* platform = PlatformAt(z++);
        world.StepFrames(1);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->pathObjectData.renderer->SharedMaterial(), MaterialOf(biomes[0]->biomeMaterial));
        const auto* asset =
            Objects::Cave::SO::RecordOf<PathDataAsset>(biomes[0]->platformBlocks.pathDates[0]);
        // The platform shows the asset's shared mesh itself. The script's first value, 0.0, picks
        // the asset at index 0.
        EXPECT_EQ(platform->pathObjectData.filter->SharedMesh(),
                  asset->pathData.pathObjectData.filter->SharedMesh());
        const engine::SceneObject* decoration = platform->pathDecorationData.model.Get();
        EXPECT_EQ(decoration->OwnActive(), c.decorated);
        EXPECT_EQ(platform->pathDecorationData.filter->HasMesh(), c.decorated);
        if (!c.decorated) continue;
        const Vector3 at = decoration->GetTransform().Position();
        // Equal lower and upper offsets fix the height at 4, whatever value is drawn between them.
        EXPECT_FLOAT_EQ(at.y, 4.0f) << "offsets 4..4 and no biome offset";
        EXPECT_FLOAT_EQ(at.x, PositionOf(platform).x);
        auto* effect = platform->pathDecorationData.particleEffectController.Get();
        EXPECT_TRUE(effect->Owner().OwnActive());
        EXPECT_EQ(effect->reference->main.startColor, engine::Color::Yellow);
    }
}

TEST_F(PlatformBuilderSystemTest, ABiomeSwitchShowsFromTheBlockThatCompletedTheCount) {
    biomes[0]->biomeDistance = 1;
    biomes[1]->wallWidth = 5.0f;
    std::vector<Vector3> bonusPlaces;
    // The handler writes to a local vector by reference, so it has to be removed from the static
    // event before the test ends.
    const auto token = BonusEvents::OnTryAddBonus.Add([&](const Vector3& at) { bonusPlaces.push_back(at); });
    Build(60, 0);
    world.StepFrames(1);

    engine::Random::SetScript({1.0f}); // the draw lands on the second biome
    // Passing false asks for run blocks, which count towards the biome distance and request a
    // bonus. With a distance of 1 the first block already completes the count.
    controller->BuildNextBlock(false);
    controller->BuildNextBlock(false);
    world.StepFrames(3);
    BonusEvents::OnTryAddBonus.Remove(token);

    const PathData* first = PlatformAt(0);
    const PathData* second = PlatformAt(1);
    ASSERT_TRUE(first && second);
    // The switching block is built from the new biome's look with the old width; later ones take
    // the new width, and the walls a frame later the new wall width.
    EXPECT_EQ(first->pathObjectData.renderer->SharedMaterial(), MaterialOf(biomes[1]->biomeMaterial));
    // Block 0 keeps the lane distance of 1.0 that applied before the switch, while block 1 uses
    // the new biome's 1.2. The absolute value is taken because the lane is drawn freely.
    EXPECT_FLOAT_EQ(std::fabs(PositionOf(first).x), 1.0f);
    EXPECT_FLOAT_EQ(std::fabs(PositionOf(second).x), 1.2f);
    // Walls come in pairs, one each side, so two walls mean that only one of the two blocks has
    // any.
    ASSERT_EQ(controller->ActiveWalls().size(), 2u);
    EXPECT_GE(std::fabs(PositionOf(controller->ActiveWalls()[0].pathData).x), 5.0f);
    EXPECT_EQ(controller->LightingSystem()->CurrentBiomeTag(), "Moss");
    // Run blocks ask for a bonus 4.4 above their platform.
    ASSERT_EQ(bonusPlaces.size(), 2u);
    EXPECT_FLOAT_EQ(bonusPlaces[0].y, 4.4f);
    EXPECT_FLOAT_EQ(bonusPlaces[0].z, 0.0f);
}

TEST_F(PlatformBuilderSystemTest, ABiomeWithoutAssetsOfAKindTakesNoEntryFromItsPool) {
    biomes[0]->biomeDistance = 1;
    // The first biome keeps its assets, so both pools exist. Only the biome that the first run
    // block switches to is empty.
    biomes[1]->platformBlocks.pathDates.clear();
    biomes[1]->wallTemplates.pathDates.clear();
    Build(10, 0);
    world.StepFrames(1);

    engine::Random::SetScript({1.0f});
    for (int i = 0; i < 6; ++i)
        controller->BuildNextBlock(false);
    world.StepFrames(4);

    EXPECT_TRUE(controller->ActivePlatforms().empty());
    EXPECT_TRUE(controller->ActiveWalls().empty());
    // The pool must still be full after six requests. A builder that took an entry before looking
    // for an asset would leave only 4 of the 10.
    EXPECT_EQ(system->Pool(CaveType::Platform)->Count(), 10u);
    EXPECT_EQ(system->Pool(CaveType::Wall)->Count(), 10u);
    ExpectConsistent("after blocks of an empty biome");
}

// Which blocks of 0..10 get walls for a wall length.
struct WallCase {
    float wallLength;
    std::vector<int> walled;
};

class WallRuleTest : public PathFixture, public ::testing::WithParamInterface<WallCase> {};

// For a wall length of 2.5, block 3 gives 0.5 and is walled, block 4 gives 1.5 and is not, and
// block 5 gives 0 and is walled. A length of 1 gives 0 for each block, so all are walled.
TEST_P(WallRuleTest, WallsStandAtBlocksWhoseZModuloTheWallLengthIsBelowOne) {
    biomes[0]->wallLength = GetParam().wallLength;
    // A chance of 1 would decorate each wall, so walls left bare at blocks 0 to 2 show a rule
    // based on position and not on the draw.
    biomes[0]->wallTemplates.decorationChance = 1.0f;
    Build(60, 11);
    world.StepFrames(8);

    std::map<int, int> wallsAt;
    for (const auto& wall : controller->ActiveWalls()) {
        const int z = static_cast<int>(wall.ZPosition);
        wallsAt[z]++;
        const Vector3 at = PositionOf(wall.pathData);
        EXPECT_GE(std::fabs(at.x), 3.0f) << "pushed outward by its offset";
        EXPECT_EQ(wall.pathData->pathDecorationData.model->OwnActive(), z > 2) << "wall at " << z;
    }
    std::vector<int> walled;
    // The map is ordered by Z, so the walled blocks come out ascending and can be compared with
    // the expected list directly.
    for (auto [z, count] : wallsAt) {
        EXPECT_EQ(count, 2) << "one wall each side at " << z;
        walled.push_back(z);
    }
    EXPECT_EQ(walled, GetParam().walled);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WallRuleTest,
                         ::testing::Values(WallCase{5.0f, {0, 5, 10}}, WallCase{2.5f, {0, 3, 5, 8, 10}},
                                           WallCase{1.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

} // namespace
} // namespace PathTests
