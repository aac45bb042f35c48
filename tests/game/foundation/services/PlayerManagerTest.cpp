/*
 * Checks how the player registry keeps and announces the current cat, and how it holds the spawn
 * point. Every test gets a fresh manager attached in its own test world, plus a handler on the
 * static OnPlayerUpdated event that notes the announced roots in order. Roots are registered,
 * replaced, nulled or destroyed; then the manager's getters and, where it matters, the list of
 * announcements are read.
 */
#include "game/foundation/services/PlayerManager.h"

#include "engine/testing/TestWorld.h"
#include "game/gameplay/player/PlayerController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Entities::Player::PlayerController;
using Managers::MissingReferenceError;
using Managers::PlayerManager;
using Shared::Objects::Player::BasePlayerController;

// A cat root that is not the run cat (the cave's or a test's).
class OtherRoot : public BasePlayerController {
    ENGINE_TYPE_NAME("Tests.OtherRoot")
public:
    void OnResetAction() override {}
    Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(0); }
    void RestoreState(const std::string&) override {}
};

class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() {
        // The event is static and outlives the fixture, and the handler captures this, so the
        // token has to be kept and removed in the destructor.
        _token = PlayerManager::OnPlayerUpdated.Add(
            [this](BasePlayerController* root) { announced.push_back(root); });
    }
    ~PlayerManagerTest() override { PlayerManager::OnPlayerUpdated.Remove(_token); }

    engine::testing::TestWorld world;
    // Refers to a component that lives in world, so world has to be declared first.
    PlayerManager& manager = world.Object("PlayerManager").Attach<PlayerManager>();
    std::vector<BasePlayerController*> announced;

private:
    engine::HandlerToken _token;
};

TEST_F(PlayerManagerTest, StartsWithNoCatAndNoSpawnPoint) {
    EXPECT_EQ(manager.PlayerController(), nullptr);
    EXPECT_EQ(manager.PlayerTransform(), nullptr);
    EXPECT_EQ(manager.SpawnPoint(), nullptr);
}

TEST_F(PlayerManagerTest, RegisteringTheRunCatKeepsItAndAnnouncesIt) {
    auto& cat = world.Object("Cat").Attach<PlayerController>();

    manager.RegisterPlayer(&cat);

    EXPECT_EQ(manager.PlayerController(), &cat);
    EXPECT_EQ(manager.PlayerTransform(), &cat.GetTransform());
    EXPECT_EQ(announced, (std::vector<BasePlayerController*>{&cat}));
}

TEST_F(PlayerManagerTest, ARootThatIsNotTheRunCatReplacesTheCatWithNoneButIsStillAnnounced) {
    auto& cat = world.Object("Cat").Attach<PlayerController>();
    auto& other = world.Object("Other").Attach<OtherRoot>();
    manager.RegisterPlayer(&cat);

    manager.RegisterPlayer(&other);

    // The run cat getter goes empty while the transform follows the new root, so the two getters
    // need not describe the same object.
    EXPECT_EQ(manager.PlayerController(), nullptr);
    EXPECT_EQ(manager.PlayerTransform(), &other.GetTransform());
    EXPECT_EQ(announced, (std::vector<BasePlayerController*>{&cat, &other}));
}

TEST_F(PlayerManagerTest, NoRootFailsForgetsTheCatKeepsTheTransformAndAnnouncesNothing) {
    auto& cat = world.Object("Cat").Attach<PlayerController>();
    manager.RegisterPlayer(&cat);
    // Drops the announcement of the first registration, so that the check below sees only what the
    // null call does.
    announced.clear();

    EXPECT_THROW(manager.RegisterPlayer(nullptr), MissingReferenceError);

    // The failed call still has an effect: the cat is forgotten although the transform keeps
    // naming the old one.
    EXPECT_EQ(manager.PlayerController(), nullptr);
    EXPECT_EQ(manager.PlayerTransform(), &cat.GetTransform());
    EXPECT_TRUE(announced.empty());
}

TEST_F(PlayerManagerTest, ADestroyedCatReadsAsNone) {
    engine::SceneObject& catObject = world.Object("Cat");
    manager.RegisterPlayer(&catObject.Attach<PlayerController>());

    world->Destroy(catObject);
    // The getters are read one frame after the Destroy call and must then give null, not a stale
    // pointer.
    world.StepFrames(1);

    EXPECT_EQ(manager.PlayerController(), nullptr);
    EXPECT_EQ(manager.PlayerTransform(), nullptr);
}

TEST_F(PlayerManagerTest, SpawnPointIsTheRegisteredObjectUntilItIsDestroyed) {
    engine::SceneObject& point = world.Object("Spawn");

    manager.RegisterSpawnPoint(&point);
    EXPECT_EQ(manager.SpawnPoint(), &point);

    world->Destroy(point);
    world.StepFrames(1);
    EXPECT_EQ(manager.SpawnPoint(), nullptr);
}

} // namespace
