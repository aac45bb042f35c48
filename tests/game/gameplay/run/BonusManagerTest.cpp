/*
 * Checks how the bonus manager fills its pools, decides whether a request may place a bonus, picks
 * the kind, animates it and takes it back. Most tests build the manager with MakeManager, send
 * block positions to CreateBonus and watch the number of active bonuses, which stays the same when
 * a request is refused. Time passes only when a test steps the world, so the spacing between
 * bonuses can be worked out exactly. ForceAllowBonusSpawn opens that spacing where it is not the
 * subject of the test.
 */
#include "tests/game/gameplay/run/BonusFixture.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/foundation/services/BonusEvents.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace BonusTests {
namespace {

using engine::LogLevel;

// Keeps log order and leaves out other levels, so a test can compare the complete list and notice
// an extra warning as well as a lacking one.
std::vector<std::string> WarningsOf(engine::testing::TestWorld& world) {
    std::vector<std::string> lines;
    for (const auto& entry : world.Logs().Entries())
        if (entry.level == LogLevel::Warning) lines.push_back(entry.text);
    return lines;
}

// A run block's bonus place, as the path offers it.
engine::Vector3 Place(int z) {
    // Lane and height stay fixed and only the block number varies: Place(9) is {1, 4.4, 9}.
    return {1.0f, 4.4f, static_cast<float>(z)};
}

class BonusManagerTest : public BonusFixture {};

TEST_F(BonusManagerTest, EveryKindGetsAPoolObjectAndEachTemplatedKindItsHiddenCopies) {
    BonusManager& manager = MakeManager({BonusType::Coins, BonusType::ExtraLife}, 3);
    std::vector<std::string> children;
    for (const auto& child : manager.Owner().Children())
        children.push_back(child->Name());
    // The order is checked too: the pool objects follow the order of the kinds, so ExtraLife comes
    // before Coins although the templates were given the other way round.
    EXPECT_THAT(children, ::testing::ElementsAre("StaminaBonusPool", "StaminaStopBonusPool",
                                                 "JumpOnWrongBlockBonusPool", "ExtraLifeBonusPool",
                                                 "CoinsBonusPool", "DoubleCoinBonusPool"));
    // A kind without a template has its scene object but no queue, and Pool reports that as
    // nullptr rather than as an empty queue.
    EXPECT_EQ(manager.Pool(BonusType::Stamina), nullptr);
    for (BonusType type : {BonusType::Coins, BonusType::ExtraLife}) {
        ASSERT_NE(manager.Pool(type), nullptr);
        EXPECT_EQ(manager.Pool(type)->size(), 3u);
        for (const auto& copy : *manager.Pool(type)) {
            EXPECT_FALSE(copy->Owner().ActiveInTree());
            EXPECT_EQ(copy->Owner().Name(), std::string(Managers::Bonuses::BonusTypeName(type)) + "Bonus_" +
                                                std::to_string(copy->Owner().InstanceId()));
            // A waiting copy is inactive with its model at scale zero, the same state a returned
            // bonus ends in after shrinking.
            EXPECT_FLOAT_EQ(copy->modelTransform->GetTransform().LocalScale().x, 0.0f);
        }
    }
    EXPECT_TRUE(WarningsOf(world).empty());
}

TEST_F(BonusManagerTest, ACopyWithoutAModelWarnsOncePerCopy) {
    // The template is added through configure because the list of kinds builds templates with a
    // model reference. The Model child is still there; only the reference to it is left out. Two
    // copies give two warnings.
    MakeManager({}, 2, [this](BonusManager& manager) {
        manager.bonusTemplates.push_back(Template(BonusType::Stamina, false));
    });
    EXPECT_THAT(WarningsOf(world),
                ::testing::ElementsAre("Model Renderer not assigned! Transparency won't work.",
                                       "Model Renderer not assigned! Transparency won't work."));
}

// With one kind and the default spacing (2 s, 3 blocks), which requests place a bonus. A reset
// between cases starts the spacing over, as every start of a run does.
TEST_F(BonusManagerTest, SpacingNeedsThreeBlocksAndTwoSecondsBetweenBonuses) {
    // At one request a second the blocks decide: three blocks take three seconds, so 3, 6 and 9
    // are placed. At ten a second the time decides after the first bonus: two seconds are 20
    // requests, so 3 is followed by 23, and the next would be 43, beyond the 26 sent.
    const struct {
        const char* name;
        double secondsBetweenRequests;
        int requests;
        std::vector<int> placedAt;
    } cases[] = {
        {"one request a second", 1.0, 9, {3, 6, 9}},
        {"ten requests a second", 0.1, 26, {3, 23}},
    };
    BonusManager& manager = MakeManager({BonusType::Stamina}, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.StepSeconds(3.0); // the reset's spawn time is 0: be past its two seconds
        manager.Reset();
        std::vector<int> placed;
        for (int i = 1; i <= c.requests; ++i) {
            const int before = manager.GetActiveBonusesCount();
            manager.CreateBonus(Place(i));
            if (manager.GetActiveBonusesCount() > before) placed.push_back(i);
            world.StepSeconds(c.secondsBetweenRequests);
        }
        EXPECT_EQ(placed, c.placedAt);
    }
}

// The pick walks the kinds in template order over the running sum of the weights.
TEST_F(BonusManagerTest, TheWeightedPickTakesTheFirstKindWhoseRunningSumExceedsTheDraw) {
    // Weights 0, 2 and 1 give running sums 0, 2 and 3. Draws 0 and 1 are below 2 and take Coins,
    // draw 2 is below 3 and takes ExtraLife. Stamina cannot be picked, because its sum of 0
    // exceeds no draw.
    Data(BonusType::Stamina).percentChance = 0;
    Data(BonusType::Coins).percentChance = 2;
    Data(BonusType::ExtraLife).percentChance = 1;
    BonusManager& manager = MakeManager({BonusType::Stamina, BonusType::Coins, BonusType::ExtraLife}, 4);
    ScriptedRandom& random = ScriptPicks(manager, {0, 1, 2});
    std::vector<BonusType> picked;
    for (int i = 0; i < 3; ++i) {
        manager.ForceAllowBonusSpawn();
        manager.CreateBonus(Place(i));
        ASSERT_EQ(manager.GetActiveBonusesCount(), i + 1);
        picked.push_back(manager.GetActiveBonuses().back()->Type());
    }
    EXPECT_THAT(picked, ::testing::ElementsAre(BonusType::Coins, BonusType::Coins, BonusType::ExtraLife));
    // The upper bound is the sum of the weights and is excluded, so the largest draw, 2, still
    // falls below the last running sum.
    EXPECT_THAT(random.ranges, ::testing::Each(std::pair(0, 3)));
}

TEST_F(BonusManagerTest, NoWeightOrNoTemplatePlacesNothing) {
    for (const KindInfo& kind : Kinds)
        Data(kind.type).percentChance = 0;
    BonusManager& zero = MakeManager({BonusType::Stamina, BonusType::Coins}, 2);
    ScriptedRandom& random = ScriptPicks(zero, {});
    // Opens the spacing, so that the refusal can only come from the weights.
    zero.ForceAllowBonusSpawn();
    zero.CreateBonus(Place(1));
    EXPECT_EQ(zero.GetActiveBonusesCount(), 0);
    // With a sum of zero the pick ends before it asks for a number; a range from 0 to 0 would have
    // none to give.
    EXPECT_TRUE(random.ranges.empty());
}

TEST_F(BonusManagerTest, ACoinGroupFillsConsecutiveBlocksEvenWithinTheSpacingThenTheSpacingFollows) {
    // The seed makes the group lengths repeatable, but the checks below accept any length from 3
    // to 6.
    engine::Random::Seed(7);
    Data(BonusType::Coins).canBeMultiple = true;
    // Forty copies are more than enough: with gaps of at least 20 blocks, 60 requests hold at most
    // three groups of six, so an empty pool cannot cut a group short.
    BonusManager& manager = MakeManager({BonusType::Coins}, 40);
    std::vector<int> placed;
    for (int i = 1; i <= 60; ++i) {
        const int before = manager.GetActiveBonusesCount();
        manager.CreateBonus(Place(i));
        if (manager.GetActiveBonusesCount() > before) placed.push_back(i);
        world.StepSeconds(0.1);
    }
    // Groups of 3 to 6 consecutive blocks; between groups at least the spacing's gap.
    std::vector<std::vector<int>> groups;
    for (int block : placed) {
        // A block that does not directly follow the last one opens a new group: 3, 4, 5, 25, 26
        // becomes {3, 4, 5} and {25, 26}. The empty test comes first because back() needs an
        // element.
        if (groups.empty() || block != groups.back().back() + 1) groups.emplace_back();
        groups.back().push_back(block);
    }
    ASSERT_GE(groups.size(), 2u);
    // MakeManager has already stepped past the two seconds, so only the three-block rule holds
    // back the first group.
    EXPECT_EQ(groups.front().front(), 3);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        // The last group is not measured: the end of the requests may cut it short, and no group
        // follows it.
        if (g + 1 < groups.size()) {
            EXPECT_GE(groups[g].size(), 3u);
            EXPECT_LE(groups[g].size(), 6u);
            EXPECT_GE(groups[g + 1].front() - groups[g].back(), 20); // 2 s at ten blocks a second
        }
    }
}

TEST_F(BonusManagerTest, ASingleCoinRestartsTheSpacingWhenCoinsAreNotMultiple) {
    // canBeMultiple keeps its default here, so a coin is placed alone and the spacing counts again
    // from it.
    BonusManager& manager = MakeManager({BonusType::Coins}, 4);
    manager.ForceAllowBonusSpawn();
    manager.CreateBonus(Place(1));
    EXPECT_EQ(manager.GetActiveBonusesCount(), 1);
    EXPECT_FALSE(manager.IsCoinGroupActive());
    manager.CreateBonus(Place(2)); // within the spacing again
    EXPECT_EQ(manager.GetActiveBonusesCount(), 1);
}

TEST_F(BonusManagerTest, AnEmptyOrMissingPoolWarnsAndPlacesNothing) {
    BonusManager& manager = MakeManager({BonusType::Stamina}, 2);
    // Three requests meet a pool of two: the third finds it empty and gives the first of the two
    // warnings expected below.
    for (int i = 0; i < 3; ++i) {
        manager.ForceAllowBonusSpawn();
        manager.CreateBonus(Place(i));
    }
    // Called directly, because a pick among the templates could not lead to Coins here.
    manager.StartCoinGroup(Place(9)); // no coin template
    EXPECT_EQ(manager.GetActiveBonusesCount(), 2);
    EXPECT_THAT(WarningsOf(world),
                ::testing::ElementsAre("No available bonus objects in pool for type Stamina!",
                                       "Pool for bonus type Coins not found!"));
}

TEST_F(BonusManagerTest, AShownBonusPulsesAndFloatsOnScaledTime) {
    BonusManager& manager = MakeManager({BonusType::Stamina}, 1);
    manager.ForceAllowBonusSpawn();
    const engine::Vector3 place(-1.0f, 4.4f, 7.0f);
    manager.CreateBonus(place);
    BonusObject& bonus = *manager.GetActiveBonuses().front();
    // Scale and height are read from the model below the root, the part that the animation moves.
    engine::Transform& model = bonus.modelTransform->GetTransform();
    EXPECT_EQ(bonus.GetTransform().Position(), place);
    // Frames of 10 ms: the pulse's half of 1 s goes 0.8 -> 1.2, the other half back.
    const struct {
        int frames;
        float scale;
    } samples[] = {{50, 1.0f}, {100, 1.2f}, {150, 1.0f}, {200, 0.8f}};
    int stepped = 0;
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.frames);
        // The table holds total frame counts, so only the difference is stepped, 50 frames each
        // time.
        world.StepFrames(sample.frames - stepped);
        stepped = sample.frames;
        EXPECT_NEAR(model.LocalScale().x, sample.scale, 0.02f);
        const float seconds = sample.frames * 0.01f;
        // The model swings 0.3 around the height of its place; after 1.5 s it is about 0.3 above
        // it, after 2 s about 0.27.
        EXPECT_NEAR(model.Position().y, place.y + 0.3f * std::sin(seconds), 0.01f);
        EXPECT_FLOAT_EQ(model.Position().z, place.z);
    }
}

// A shrinking bonus must not be taken twice: its collider goes off at once and a second return
// is refused, so it is queued once.
TEST_F(BonusManagerTest, AReturnedBonusShrinksAwayWithItsColliderOffAndIsQueuedOnce) {
    BonusManager& manager = MakeManager({BonusType::Stamina}, 2);
    manager.ForceAllowBonusSpawn();
    manager.CreateBonus(Place(1));
    // Kept as a pointer because a returned bonus leaves the active list at once, while the test
    // goes on watching it.
    BonusObject* bonus = manager.GetActiveBonuses().front().Get();
    auto* collider = bonus->Owner().Get<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->Enabled());
    world.StepFrames(3);

    manager.ReturnBonusToPool(bonus);
    EXPECT_FALSE(collider->Enabled());
    manager.ReturnBonusToPool(bonus);
    // The copy is back in the queue before its shrinking ends, so the pool is full and nothing
    // counts as active while one object is still visible. A second queuing would make the size 3.
    EXPECT_EQ(manager.Pool(BonusType::Stamina)->size(), 2u);
    EXPECT_EQ(manager.GetActiveBonusesCount(), 0);
    EXPECT_EQ(manager.CountActiveBonusObjects(BonusType::Stamina), 1); // still shrinking

    world.StepSeconds(0.6);
    EXPECT_FALSE(bonus->Owner().ActiveInTree());
    EXPECT_FLOAT_EQ(bonus->modelTransform->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(manager.CountActiveBonusObjects(BonusType::Stamina), 0);

    // Shown again from the queue, its collider comes back on.
    manager.ForceAllowBonusSpawn();
    // The queue holds two copies, so placing two bonuses is sure to use the returned one, whatever
    // the queue's order.
    manager.CreateBonus(Place(2));
    manager.ForceAllowBonusSpawn();
    manager.CreateBonus(Place(3));
    EXPECT_EQ(manager.GetActiveBonusesCount(), 2);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(BonusManagerTest, AResetSendsEveryShownBonusBackAndStartsTheSpacingOver) {
    BonusManager& manager = MakeManager({BonusType::Stamina}, 3);
    for (int i = 0; i < 2; ++i) {
        manager.ForceAllowBonusSpawn();
        manager.CreateBonus(Place(i));
    }
    manager.Reset();
    EXPECT_EQ(manager.GetActiveBonusesCount(), 0);
    // Two copies sent back and one never taken make three.
    EXPECT_EQ(manager.Pool(BonusType::Stamina)->size(), 3u);
    // Gets past the time rule, so the blocks alone decide: requests 1 and 2 are refused and 3 is
    // placed.
    world.StepSeconds(2.5);
    for (int i = 1; i <= 3; ++i)
        manager.CreateBonus(Place(i));
    EXPECT_EQ(manager.GetActiveBonusesCount(), 1); // on the third block after the reset
}

TEST_F(BonusManagerTest, RequestsArriveThroughTheBonusNotificationWhileTheManagerIsEnabled) {
    BonusManager& manager = MakeManager({BonusType::Stamina}, 2);
    manager.ForceAllowBonusSpawn();
    Managers::Events::BonusEvents::RaiseTryAddBonus(Place(1));
    EXPECT_EQ(manager.GetActiveBonusesCount(), 1);
    manager.SetEnabled(false);
    // With the spacing open and a copy left in the pool, the disabled manager is the only reason
    // for the count to stay at 1.
    manager.ForceAllowBonusSpawn();
    Managers::Events::BonusEvents::RaiseTryAddBonus(Place(2));
    EXPECT_EQ(manager.GetActiveBonusesCount(), 1);
}

} // namespace
} // namespace BonusTests
