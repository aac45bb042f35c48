/*
 * These tests check the path system's block pools, its weighted biome draws, its distance count
 * and the list shuffle. Most of them adjust the fixture's biomes, call Build with a pool size and
 * a number of blocks to lay at the start, and step a frame before they read the system. Results
 * are read from the pool entries, the system's getters and the log. Where an exact outcome matters
 * the random source is scripted, so the order and number of draws are part of what is tested.
 */
#include "game/gameplay/path/PathSystem.h"

#include "game/gameplay/path/effects/ParticleEffectController.h"
#include "tests/game/gameplay/path/PathFixture.h"

#include <map>

namespace PathTests {
namespace {

using engine::LogLevel;

class PathSystemTest : public PathFixture {};

TEST_F(PathSystemTest, EachPoolHoldsPoolSizeInactiveEntriesWithTheirThreeObjects) {
    Build(9, 0);
    world.StepFrames(1);

    // The pair's name serves twice: it labels failures and it is the prefix of the two holder
    // names, such as "PlatformPool" and "Platform_Pool_Deco".
    for (auto [type, name] : {std::pair{CaveType::Platform, "Platform"}, std::pair{CaveType::Wall, "Wall"}}) {
        SCOPED_TRACE(name);
        const auto& entries = system->Pool(type)->Entries();
        ASSERT_EQ(entries.size(), 9u);
        for (const auto& entry : entries) {
            EXPECT_EQ(entry->caveType, type);
            const engine::SceneObject* block = entry->pathObjectData.model.Get();
            const engine::SceneObject* decoration = entry->pathDecorationData.model.Get();
            ASSERT_TRUE(block && decoration);
            EXPECT_EQ(block->Parent()->Name(), std::string(name) + "Pool");
            EXPECT_EQ(decoration->Parent()->Name(), std::string(name) + "_Pool_Deco");
            EXPECT_EQ(block->Parent()->Parent(), pathObject);
            // Comparing owner ids shows that the entry's filter belongs to its own clone and not
            // to the template it was cloned from.
            EXPECT_EQ(entry->pathObjectData.filter->Owner().Id(), block->Id());
            EXPECT_EQ(entry->pathDecorationData.renderer->Owner().Id(), decoration->Id());
            auto* effect = entry->pathDecorationData.particleEffectController.Get();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->Owner().Parent(), decoration);
            ASSERT_TRUE(effect->reference) << "set by the template";
            EXPECT_EQ(&effect->reference->Owner(), &effect->Owner()) << "a clone points at its own system";
            EXPECT_FALSE(effect->Owner().OwnActive());
            EXPECT_FALSE(decoration->OwnActive());
            EXPECT_FALSE(block->OwnActive());
            EXPECT_TRUE(entry->queued);
            EXPECT_FLOAT_EQ(entry->pathDecorationData.offsetDiapasons.max, 4.0f) << "copied from the asset";
        }
    }
}

TEST_F(PathSystemTest, EntriesAreClonesOfPrototypesThatNeverRan) {
    Build(4, 0);
    world.StepFrames(1);

    // One switched-off copy of each template: the block, and the decoration with its effect.
    const engine::SceneObject* prototypes = nullptr;
    for (const auto& child : pathObject->Children())
        if (child->Name() == "Prototypes") prototypes = child.get();
    ASSERT_NE(prototypes, nullptr);
    EXPECT_FALSE(prototypes->OwnActive());
    // Both pools are filled from these two prototypes, so with the fixture's assets the count
    // stays at two although there are two kinds of block.
    ASSERT_EQ(prototypes->Children().size(), 2u) << "the fixture's block assets carry their own holders";
    for (const auto& prototype : prototypes->Children()) {
        EXPECT_FALSE(prototype->OwnActive());
        // A mesh holder that was created here would mean the prototype had run, and its clones
        // would then start from used state instead of the template's.
        EXPECT_FALSE(prototype->Get<engine::render::MeshHolder>()->Created()) << prototype->Name();
    }
    const PathData& entry = *system->Pool(CaveType::Platform)->Entries().front();
    EXPECT_NE(entry.pathObjectData.model->Parent(), prototypes);
    EXPECT_EQ(entry.pathDecorationData.model->Children().size(), 1u) << "the effect came with the clone";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(PathSystemTest, MissingReferencesSwitchTheSystemOffWithOneError) {
    struct Case {
        const char* name;
        bool withController;
        bool withBiomes;
        const char* error;
    };
    // Each case leaves out exactly one reference. The log is not cleared between them, but the two
    // error texts differ, so each case still proves its own message.
    for (const Case& c : {Case{"no controller", false, true, "PathController is not assigned in PathSystem!"},
                          Case{"no biomes", true, false, "Biomes array is empty or not assigned!"}}) {
        SCOPED_TRACE(c.name);
        // The object starts inactive because activation runs the reference check: the fields have
        // to be filled before SetActive(true), and the component is already off when that call
        // returns.
        engine::SceneObject& object = world.GetWorld().CreateInactiveObject("Path");
        // The controller component is attached in both cases, so "no controller" means an
        // unassigned field, and a component on the same object does not make up for it.
        auto& other = object.Attach<PathController>();
        auto& path = object.Attach<PathSystem>();
        if (c.withController) path.pathController = &other;
        if (c.withBiomes) path.biomes.assign(biomes.begin(), biomes.end());
        object.SetActive(true);
        EXPECT_FALSE(path.Enabled());
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, c.error));
        world.GetWorld().Destroy(object);
        world.StepFrames(1);
    }
}

TEST_F(PathSystemTest, AGroupWithoutAssetsWarnsAndLeavesThatKindWithoutAPool) {
    // The group is emptied before Build, since the pools are made while the system starts.
    biomes[0]->wallTemplates.pathDates.clear();
    Build(10, 4);
    world.StepFrames(3);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "The current biome has no block assets for Wall"));
    EXPECT_EQ(system->Pool(CaveType::Wall), nullptr);
    // A kind without a pool gives null and logs "not found", a different error from the "empty"
    // one of a pool that has run out.
    EXPECT_EQ(system->GetWall(), nullptr);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Object pool is not found!"));
}

// With entries a, b, c: taking two leaves c, and returning a gives c, a. The next calls therefore
// yield c, then a, then null with an error.
TEST_F(PathSystemTest, EntriesComeOutFirstInFirstOutAndAreQueuedOnlyOnce) {
    Build(3, 0);
    world.StepFrames(1);

    PathData* first = system->GetPlatform();
    PathData* second = system->GetPlatform();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->pathObjectData.model->OwnActive());
    EXPECT_FALSE(first->pathDecorationData.model->OwnActive()) << "the decoration waits for its builder";

    system->ReturnObjectToPool(first, CaveType::Platform);
    system->ReturnObjectToPool(first, CaveType::Platform);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Object is already in its pool! Platform"));
    // One entry never left and one came back. Had the second return been queued too, the count
    // would be 3 and the same entry could be handed out twice.
    EXPECT_EQ(system->Pool(CaveType::Platform)->Count(), 2u);
    EXPECT_FALSE(first->pathObjectData.model->OwnActive());
    EXPECT_FALSE(first->pathObjectData.filter->HasMesh());

    PathData* third = system->GetPlatform();
    EXPECT_NE(third, first) << "the entry that waited longest comes first";
    EXPECT_EQ(system->GetPlatform(), first);
    EXPECT_EQ(system->GetPlatform(), nullptr);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Object pool is empty! Platform"));
}

TEST_F(PathSystemTest, BiomesAreDrawnByWeightAndANegativeWeightIsNeverDrawn) {
    biomes.push_back(MakeBiome("Void", engine::Color::Black, 1.0f));
    biomes[0]->biomeChance = 10.0f;
    biomes[1]->biomeChance = 90.0f;
    // The negative weight must stay out of the total as well as the draw. Counted in, the total
    // would be 99, and 0.1001 would give 9.91 and pick the first biome instead of the second.
    biomes[2]->biomeChance = -1.0f;
    Build(4, 0);
    world.StepFrames(1);

    // r = 100 × scripted value: [0, 10] picks the first biome, (10, 100] the second.
    struct Case {
        float value;
        int biome;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.1001f, 1}, Case{1.0f, 1}}) {
        engine::Random::SetScript({c.value});
        EXPECT_EQ(system->SelectNewBiome(), c.biome) << "value " << c.value;
    }
    // The script has to go before the sampling, which needs real random values. About 200 of the
    // 2000 draws should hit the first biome, and the tolerance accepts roughly 140 to 260.
    engine::Random::ClearScript();
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn[system->SelectNewBiome()]++;
    EXPECT_EQ(drawn.count(2), 0u);
    EXPECT_NEAR(drawn[0] / 2000.0, 0.1, 0.03);

    for (auto& biome : biomes)
        biome->biomeChance = -1.0f;
    // With only negative weights there is nothing to choose from, and the result is the current
    // index rather than an invalid one.
    EXPECT_EQ(system->SelectNewBiome(), system->CurrentBiomeIndex()) << "no candidate: the biome stays";
}

TEST_F(PathSystemTest, TheBiomeCountRunsOverRunBlocksOnlyAndSurvivesAReset) {
    biomes[0]->biomeDistance = 3;
    biomes[1]->biomeDistance = 3;
    Build(4, 0);
    world.StepFrames(1);

    // A draw that keeps the biome reports no switch and starts the count again.
    system->CheckBiomeChange();
    system->CheckBiomeChange();
    // With a distance of 3 only the third check draws, so the script is set just before it. The
    // value 0.0 lands on biome 0 again.
    engine::Random::SetScript({0.0f});
    system->CheckBiomeChange();
    EXPECT_FALSE(system->BiomeChanged());
    EXPECT_EQ(system->CurrentBiomeIndex(), 0);

    // This is check 1 of 3. The reset follows, and the two checks after it complete the count; a
    // count cleared by the reset would stop at 2 and draw nothing.
    system->CheckBiomeChange();
    system->ResetPathSystem();
    system->CheckBiomeChange();
    engine::Random::SetScript({1.0f});
    system->CheckBiomeChange();
    EXPECT_TRUE(system->BiomeChanged()) << "the count went on across the reset";
    EXPECT_FALSE(system->BiomeChanged()) << "reading clears the flag";
    EXPECT_EQ(system->GetCurrentName(), "Moss");
    EXPECT_FLOAT_EQ(system->GetPlatformWidth(), 1.2f);

    system->AdvancePathPosition(7.0f);
    // This reset shows what does go back: the biome returns from Moss to Amber and the path
    // position from 7 to 0.
    system->ResetPathSystem();
    EXPECT_EQ(system->GetCurrentName(), "Amber");
    EXPECT_FLOAT_EQ(system->GetCurrentPathZ(), 0.0f);
}

TEST_F(PathSystemTest, ShuffleKeepsTheInputAndDrawsEachSwapFromTheRest) {
    std::vector<engine::AssetRef<engine::DataAsset>> list;
    for (int i = 0; i < 4; ++i)
        list.push_back(MakeAsset("A" + std::to_string(i), CaveType::Platform, "Box"));
    // Scripted draws: i=0 takes the last (3), i=1 stays, i=2 takes the last, i=3 stays.
    engine::Random::SetScript({1.0f, 0.0f, 1.0f, 0.0f});
    // Starting from A0 A1 A2 A3, the first swap gives A3 A1 A2 A0 and the third gives A3 A1 A0 A2.
    // Each swap picks from index i onwards, so entries already placed stay put.
    const auto shuffled = Objects::Cave::ShuffleList(list);
    std::vector<std::string> names;
    for (const auto& asset : shuffled)
        names.push_back(Objects::Cave::SO::RecordOf<PathDataAsset>(asset)->AssetName());
    EXPECT_EQ(names, (std::vector<std::string>{"A3", "A1", "A0", "A2"}));
    EXPECT_EQ(list[0].Address(), "Path/A0.json");
}

} // namespace
} // namespace PathTests
