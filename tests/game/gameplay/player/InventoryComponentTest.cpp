/*
 * Checks two sides of InventoryComponent: the counting of held objects, and the way a trigger
 * contact turns into an applied bonus. The first test calls the component directly, while the
 * fixture connects it to a trigger relay on the same object. A pickup test has the manager show
 * one scripted bonus and then invokes the relay's enter action with that bonus's collider, so the
 * contact is raised by hand. The outcome is read from handlers on the static BonusEvents, from the
 * inventory's counts and from the manager's pools.
 */
#include "game/gameplay/player/InventoryComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/foundation/services/BonusEvents.h"
#include "tests/game/gameplay/run/BonusFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BonusTests::BonusFixture;
using BonusTests::BonusType;
using Entities::Player::Components::InventoryComponent;
using Managers::Events::BonusEvents;

constexpr const char* SafeStep = InventoryComponent::JumpOnWrongBlockKey;
constexpr const char* ExtraLife = InventoryComponent::ExtraLifeKey;

TEST(Inventory, RemovingTakesWhatIsHeldAndNeverGoesBelowZero) {
    engine::testing::TestWorld world;
    auto& inventory = world.Object("Cat").Attach<InventoryComponent>();
    const struct {
        const char* name;
        int held; // -1: no entry
        // More than is held may be asked for: with 2 held and 3 to remove, the call returns false
        // but still takes the 2, so 0 are left.
        int remove;
        bool result;
        int left;
        bool hasObject, hasType;
    } cases[] = {
        {"no entry", -1, 1, false, 0, false, false}, {"an entry at 0", 0, 1, false, 0, false, true},
        {"all of it", 2, 2, true, 0, false, true},   {"more than held", 2, 3, false, 0, false, true},
        {"part of it", 3, 1, true, 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.ResetInventory();
        // A held value of -1 skips this loop and the assignment after it, so the reset inventory
        // has no entry for the key at all.
        for (int i = 0; i < c.held; ++i)
            inventory.AddObject(SafeStep);
        // Adding objects can't leave a count of 0, so the entry is written straight into the map.
        // It separates the two queries: HasObject needs a count above 0, while HasObjectType is
        // content with an entry.
        if (c.held == 0) inventory.collectableObjects[SafeStep] = 0;
        EXPECT_EQ(inventory.RemoveObject(SafeStep, c.remove), c.result);
        EXPECT_EQ(inventory.Count(SafeStep), c.left);
        EXPECT_EQ(inventory.HasObject(SafeStep), c.hasObject);
        EXPECT_EQ(inventory.HasObjectType(SafeStep), c.hasType);
    }
}

class InventoryPickup : public BonusFixture {
protected:
    InventoryPickup() {
        engine::SceneObject& cat = world.Object("Cat");
        relay = &cat.Attach<Shared::Components::TriggerComponent>();
        inventory = &cat.Attach<InventoryComponent>();
        // The relay is assigned after the inventory has been attached, so the component is
        // switched off and on again to take up its subscriptions with the relay in place.
        inventory->bonusTriggerComponent = relay;
        inventory->SetEnabled(false);
        inventory->SetEnabled(true);
    }
    // Shows one bonus of the kind (the pick scripted to it) and returns it.
    BonusTests::BonusObject& Show(Managers::BonusManager& manager, BonusType type) {
        // The script names the kind to be picked, so the manager passed in must have been made
        // with that kind.
        ScriptPicks(manager, {static_cast<int>(type)});
        manager.ForceAllowBonusSpawn();
        manager.CreateBonus({1.0f, 4.4f, 3.0f});
        // The newest bonus is the last one in the active list. The list is read without a check,
        // so the creation just before it must have succeeded.
        return *manager.GetActiveBonuses().back();
    }
    Shared::Components::TriggerComponent* relay = nullptr;
    InventoryComponent* inventory = nullptr;
};

// Every kind applies once through the cat's pickup trigger and goes back to its pool; the safe
// step and the extra life stay in the inventory.
TEST_F(InventoryPickup, EachKindIsPickedUpAppliedAndReturnedAndTheHeldKindsAreKept) {
    for (const auto& kind : BonusTests::Kinds)
        Data(kind.type).percentChance = 1;
    // The two durations come back in the case table: 3 is reported unchanged for the stamina stop,
    // while 5 is the lower end of the 5 to 10 accepted for double coins.
    Data(BonusType::StaminaStop).duration = 3.0f;
    Data(BonusType::DoubleCoin).duration = 5.0f;
    std::vector<BonusType> all;
    for (const auto& kind : BonusTests::Kinds)
        all.push_back(kind.type);
    // Two objects per kind go into the pools, which is the size each pool must have again after
    // its pickup.
    Managers::BonusManager& manager = MakeManager(all, 2);

    std::vector<std::string> heard;
    std::vector<float> values;
    // Names and values are stored side by side, so index 0 of both lists belongs to the same
    // event. The whole coin amount is cast to float to share the list.
    auto note = [&](const char* what, float value) {
        heard.push_back(what);
        values.push_back(value);
    };
    auto t1 = BonusEvents::OnAddStamina.Add([&](float v) { note("stamina", v); });
    auto t2 =
        BonusEvents::OnAddStaminaStop.Add([&](Managers::Bonuses::BaseBonus*, float v) { note("stop", v); });
    auto t3 = BonusEvents::OnAddCoinBonus.Add([&](int v) { note("coins", static_cast<float>(v)); });
    auto t4 =
        BonusEvents::OnAddDoubleCoin.Add([&](Managers::Bonuses::BaseBonus*, float v) { note("double", v); });

    const struct {
        BonusType type;
        const char* heard; // nullptr: the inventory keeps it
        float min, max;
        // These are running totals, since the inventory isn't reset between cases. The safe step
        // picked up in the third case still counts in the last one, so reordering the rows changes
        // the expected numbers.
        int safeSteps, extraLives;
    } cases[] = {
        {BonusType::Stamina, "stamina", 20.0f, 20.0f, 0, 0},
        {BonusType::StaminaStop, "stop", 3.0f, 3.0f, 0, 0},
        {BonusType::JumpOnWrongBlock, nullptr, 0, 0, 1, 0},
        {BonusType::ExtraLife, nullptr, 0, 0, 1, 1},
        {BonusType::Coins, "coins", 3.0f, 6.0f, 1, 1},
        {BonusType::DoubleCoin, "double", 5.0f, 10.0f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Managers::Bonuses::BonusTypeName(c.type));
        heard.clear();
        values.clear();
        BonusTests::BonusObject& bonus = Show(manager, c.type);
        ASSERT_EQ(bonus.Type(), c.type);
        relay->OnTriggerEnterAction.Invoke(*bonus.Owner().Get<engine::Collider>());
        if (c.heard) {
            // This has to be a fatal check: it proves that exactly one event was noted before the
            // first value is read.
            ASSERT_EQ(heard, std::vector<std::string>{c.heard});
            EXPECT_GE(values[0], c.min);
            EXPECT_LE(values[0], c.max);
        } else {
            EXPECT_TRUE(heard.empty());
        }
        EXPECT_EQ(inventory->Count(SafeStep), c.safeSteps);
        EXPECT_EQ(inventory->Count(ExtraLife), c.extraLives);
        EXPECT_EQ(manager.GetActiveBonusesCount(), 0);
        EXPECT_EQ(manager.Pool(c.type)->size(), 2u);
        // The reference is still usable here because a picked up bonus is hidden and put back into
        // its pool, not destroyed.
        EXPECT_FALSE(bonus.IsShown());
    }
    BonusEvents::OnAddStamina.Remove(t1);
    BonusEvents::OnAddStaminaStop.Remove(t2);
    BonusEvents::OnAddCoinBonus.Remove(t3);
    BonusEvents::OnAddDoubleCoin.Remove(t4);
}

TEST_F(InventoryPickup, SwitchingTheInventoryOffAndOnLeavesOneSubscriptionEach) {
    Managers::BonusManager& manager = MakeManager({BonusType::JumpOnWrongBlock}, 2);
    // The fixture's constructor has already done one such cycle. If switching off left a handler
    // behind, these three would add more, and a single pickup would count more than once.
    for (int i = 0; i < 3; ++i) {
        inventory->SetEnabled(false);
        inventory->SetEnabled(true);
    }
    BonusTests::BonusObject& bonus = Show(manager, BonusType::JumpOnWrongBlock);
    relay->OnTriggerEnterAction.Invoke(*bonus.Owner().Get<engine::Collider>());
    EXPECT_EQ(inventory->Count(SafeStep), 1);

    inventory->SetEnabled(false);
    // The event is raised without a bonus object and past the relay, which shows that the
    // inventory has dropped its BonusEvents subscription too: the count stays at 1.
    BonusEvents::RaiseAddJumpOnWrongBlock(nullptr);
    EXPECT_EQ(inventory->Count(SafeStep), 1);
}

TEST_F(InventoryPickup, AColliderWithoutABonusIsIgnored) {
    MakeManager({BonusType::Stamina}, 1);
    engine::SceneObject& rock = world.Object("Rock");
    auto& collider = rock.Attach<engine::physics::SphereCollider>();
    relay->OnTriggerEnterAction.Invoke(collider);
    // An empty map is a stricter check than a count of 0, as it also rules out an entry created
    // with nothing in it.
    EXPECT_TRUE(inventory->collectableObjects.empty());
}

} // namespace
