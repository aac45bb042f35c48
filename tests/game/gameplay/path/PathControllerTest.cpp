#include "game/gameplay/path/PathController.h"

#include "engine/core/Time.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/PlayerManager.h"
#include "tests/game/gameplay/path/PathFixture.h"

#include <algorithm>

namespace PathTests {
namespace {

using engine::LogLevel;
using engine::Vector3;

class PathControllerTest : public PathFixture {
protected:
    float HeightOf(const Objects::Cave::SO::PathPlatformData& platform) const {
        return platform.pathData->pathObjectData.model->GetTransform().Position().y;
    }
    int SunkCount() const {
        return static_cast<int>(std::count_if(controller->ActivePlatforms().begin(),
                                              controller->ActivePlatforms().end(),
                                              [this](const auto& p) { return HeightOf(p) < 0.0f; }));
    }
};

TEST_F(PathControllerTest, TheInitialPathPlacesFourBlocksThenThreePerFrameUpToFortyInThirteenFrames) {
    Build();
    std::vector<std::size_t> placed;
    for (int frame = 0; frame < 14; ++frame) {
        world.StepFrames(1);
        placed.push_back(controller->ActivePlatforms().size());
    }
    EXPECT_EQ(placed, (std::vector<std::size_t>{4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 40}));
    for (int z = 0; z < 40; ++z)
        EXPECT_FLOAT_EQ(controller->ActivePlatforms()[static_cast<std::size_t>(z)].ZPosition,
                        static_cast<float>(z));
    EXPECT_FLOAT_EQ(system->GetCurrentPathZ(), 40.0f);
    EXPECT_FLOAT_EQ(controller->LightingSystem()->CurrentRotationAngle(), 160.0f) << "no turn while building";
    EXPECT_EQ(light->color, biomes[0]->biomeColor);
    EXPECT_EQ(MaterialOf(biomes[0]->biomeMaterial)->GetColor("_OutlineColor"), biomes[0]->biomeColorOutline);
    ExpectConsistent("initial path");
}

TEST_F(PathControllerTest, GridKeysRoundHalvesToEven) {
    struct Case {
        Vector3 position;
        int x, z;
    };
    for (const Case& c :
         {Case{{1.0f, 0, 7.0f}, 1, 7}, Case{{-1.0f, 0, 7.0f}, -1, 7}, Case{{0.5f, 0, 2.5f}, 0, 2},
          Case{{1.5f, 0, 3.5f}, 2, 4}, Case{{-0.5f, 0, 0}, 0, 0}, Case{{-1.5f, 0, 0}, -2, 0}}) {
        const auto key = PathController::GetGridKey(c.position);
        EXPECT_EQ(key.x, c.x) << c.position.x;
        EXPECT_EQ(key.z, c.z) << c.position.z;
    }
}

TEST_F(PathControllerTest, RunMovesGrowThePathAtTheFarEndAndReturnTheBlocksLeftBehind) {
    biomes[0]->biomeDistance = 15;
    biomes[1]->biomeDistance = 15;
    Build();
    world.StepFrames(14);
    for (int move = 0; move < 20; ++move) {
        Move();
        world.StepFrames(2);
    }
    // The cat stands at 20: blocks 12 and below went back, 13 stays, and the far end is 59.
    const auto& live = controller->ActivePlatforms();
    ASSERT_FALSE(live.empty());
    EXPECT_FLOAT_EQ(live.front().ZPosition, 13.0f);
    EXPECT_FLOAT_EQ(live.back().ZPosition, 59.0f);
    EXPECT_EQ(live.size(), 47u) << "39 ahead, the cat's own and 7 behind";
    for (const auto& wall : controller->ActiveWalls())
        EXPECT_GT(wall.ZPosition, 12.0f);
    EXPECT_FALSE(controller->HasPlatformAtPosition(-1, 12) || controller->HasPlatformAtPosition(1, 12));
    EXPECT_TRUE(controller->GetPositionByZCord(12).pathData == nullptr);
    EXPECT_FALSE(controller->LightingSystem()->CurrentRotationAngle() == 160.0f)
        << "run blocks turn the light";
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
    ExpectConsistent("after twenty moves");
}

TEST_F(PathControllerTest, AMissingPlatformIsLoggedAndItsBlockStaysEmpty) {
    Build(30);
    world.StepFrames(14);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Object pool is empty! Platform"));
    EXPECT_EQ(controller->ActivePlatforms().size(), 30u);
    const auto missing = controller->GetPositionByZCord(35);
    EXPECT_EQ(missing.pathData, nullptr);
    EXPECT_FLOAT_EQ(missing.ZPosition, 0.0f);
    EXPECT_FLOAT_EQ(system->GetCurrentPathZ(), 40.0f) << "the Z is used anyway";
}

TEST_F(PathControllerTest, StaminaSinksTheOldestPlatformsBehindTheCatNeverItsOwn) {
    // Eight platforms behind the cat: stamina to how many sink one step of 6 × frame time.
    struct Case {
        float stamina;
        int sunk;
    };
    Build();
    world.StepFrames(14);
    controller->CleanupOldBlocks({0, 0, 0});
    PutCatAt(8);
    for (const Case& c :
         {Case{81, 0}, Case{80, 0}, Case{79, 1}, Case{70, 2}, Case{60, 4}, Case{30, 8}, Case{5, 8}}) {
        SCOPED_TRACE(c.stamina);
        controller->ResetPlatforms();
        controller->OnStaminaChanged(c.stamina);
        EXPECT_EQ(SunkCount(), c.sunk);
        for (int i = 0; i < c.sunk; ++i) {
            const auto& platform = controller->ActivePlatforms()[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(HeightOf(platform), -6.0f * engine::Time::FrameTime());
            EXPECT_FLOAT_EQ(platform.pathData->pathDecorationData.model->GetTransform().Position().y,
                            HeightOf(platform) + 4.0f);
        }
    }
    // Sinking goes on down to -4 and stays there when stamina rises; the cat's block never moves.
    for (int frame = 0; frame < 100; ++frame)
        controller->OnStaminaChanged(10);
    controller->OnStaminaChanged(100);
    EXPECT_FLOAT_EQ(HeightOf(controller->ActivePlatforms()[0]), -4.0f);
    EXPECT_FLOAT_EQ(HeightOf(controller->ActivePlatforms()[8]), 0.0f);
}

TEST_F(PathControllerTest, DeathDropsAllPlatformsInWavesOfThreeWithPausesBetween) {
    Build(60, 7);
    world.StepFrames(4);
    ASSERT_EQ(controller->ActivePlatforms().size(), 7u);

    controller->OnPlayerDeathAction(Managers::DeathReason::Fall);
    std::vector<int> firstMoved(7, -1);
    for (int frame = 0; frame < 400 && controller->IsFalling(); ++frame) {
        for (std::size_t i = 0; i < 7; ++i)
            if (firstMoved[i] < 0 && HeightOf(controller->ActivePlatforms()[i]) < 0.0f) firstMoved[i] = frame;
        world.StepFrames(1);
    }
    EXPECT_FALSE(controller->IsFalling());
    // Three waves (3, 3, 1): a wave starts only once the one before has landed at -4 and a
    // real-time pause has passed.
    EXPECT_EQ(firstMoved[0], firstMoved[2]);
    EXPECT_EQ(firstMoved[3], firstMoved[5]);
    EXPECT_GT(firstMoved[3], firstMoved[0] + 66) << "4 units at 6 per second take 67 frames";
    EXPECT_GT(firstMoved[6], firstMoved[3] + 66);
    for (const auto& platform : controller->ActivePlatforms())
        EXPECT_FLOAT_EQ(HeightOf(platform), -4.0f);
    EXPECT_EQ(controller->ActiveWalls().size(), 8u) << "the walls stay";
}

TEST_F(PathControllerTest, ADeathWithoutPlatformsDoesNothing) {
    Build(60, 0);
    world.StepFrames(2);
    controller->OnPlayerDeathAction(Managers::DeathReason::Stamina);
    EXPECT_FALSE(controller->IsFalling());
}

TEST_F(PathControllerTest, ResetPlatformsStopsTheWavesAndLiftsEveryPlatformAndDecoration) {
    biomes[0]->platformBlocks.decorationChance = 1.0f;
    Build(60, 12);
    world.StepFrames(5);
    controller->OnPlayerDeathAction(Managers::DeathReason::Fall);
    world.StepFrames(30);
    ASSERT_LT(HeightOf(controller->ActivePlatforms()[0]), 0.0f);

    controller->ResetPlatforms();
    world.StepFrames(5);
    EXPECT_FALSE(controller->IsFalling());
    for (const auto& platform : controller->ActivePlatforms()) {
        EXPECT_FLOAT_EQ(HeightOf(platform), 0.0f);
        EXPECT_FLOAT_EQ(platform.pathData->pathDecorationData.model->GetTransform().Position().y, 4.0f);
    }
}

// Runs the reset routine as the run controller does: on a component of its own that waits on it.
class ResetWaiter : public engine::Component {
public:
    bool done = false;
    engine::Routine WaitOn(PathController& controller) {
        co_await controller.ResetControllerAsync();
        done = true;
    }
};

TEST_F(PathControllerTest, AResetRebuildsTheFirstFortyBlocksInTheFirstBiome) {
    biomes[0]->biomeDistance = 10;
    biomes[1]->biomeDistance = 10;
    Build();
    world.StepFrames(14);
    for (int move = 0; move < 50; ++move) {
        Move();
        world.StepFrames(2);
    }
    int started = 0, completed = 0;
    controller->OnResetStarted.Add([&](bool) { ++started; });
    controller->OnResetCompleted.Add([&] { ++completed; });

    auto& waiter = world.Object("Run").Attach<ResetWaiter>();
    waiter.StartRoutine(waiter.WaitOn(*controller));
    PutCatAt(0);
    for (int frame = 0; frame < 200 && !waiter.done; ++frame)
        world.StepFrames(1);

    ASSERT_TRUE(waiter.done);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(controller->ActivePlatforms().size(), 40u);
    EXPECT_FLOAT_EQ(controller->ActivePlatforms().front().ZPosition, 0.0f);
    EXPECT_FLOAT_EQ(controller->ActivePlatforms().back().ZPosition, 39.0f);
    EXPECT_NE(controller->GetPositionByZCord(0).pathData, nullptr);
    EXPECT_EQ(system->GetCurrentName(), "Amber");
    EXPECT_FLOAT_EQ(controller->LightingSystem()->CurrentRotationAngle(), 160.0f);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
    ExpectConsistent("after the reset");
}

TEST_F(PathControllerTest, ACatThatRegisteredBeforeTheControllerIsTakenWhenItIsEnabled) {
    engine::toolkit::ManagerRegistry registry(world.GetWorld(),
                                              [this](const std::string&, engine::SceneObject*) {
                                                  engine::SceneObject& object = world.Object("PlayerManager");
                                                  object.Attach<Managers::PlayerManager>();
                                                  return &object;
                                              });
    registry.CreateManagers({{"Managers.PlayerManager"}});
    auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>();
    engine::SceneObject& early = world.GetWorld().CreateInactiveObject("Early Cat");
    auto& earlyCat = early.Attach<TestCat>();
    players->RegisterPlayer(&earlyCat);

    engine::SceneObject& object = world.GetWorld().CreateInactiveObject("Path");
    auto& path = object.Attach<PathController>();
    object.SetActive(true);
    EXPECT_EQ(path.playerController.Get(), &earlyCat);

    engine::SceneObject& late = world.GetWorld().CreateInactiveObject("Late Cat");
    auto& lateCat = late.Attach<TestCat>();
    players->RegisterPlayer(&lateCat);
    EXPECT_EQ(path.playerController.Get(), &lateCat) << "a later cat comes through the announcement";
}

} // namespace
} // namespace PathTests
