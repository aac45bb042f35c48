#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/persistence/VolumeProfileManager.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::LogLevel;
using Entities::Player::VolumeProfileManager;
using Entities::Player::VolumeProfileType;

// The committed "Game" scene, loaded as the game loads it.
TEST(GameSceneContentTest, ItsStartCallsAnOperationByEnumeratorNameAndOneWithItsDefaultArgument) {
    GameTests::GameSceneFixture game;
    auto& world = game.world;
    ASSERT_TRUE(game.Load(0));
    auto* looks = world->FindFirst<VolumeProfileManager>();
    ASSERT_NE(looks, nullptr);
    EXPECT_FALSE(looks->IsProfileActive(VolumeProfileType::Profile1)) << "every flag starts off";

    // Two frames run the start receivers; the cat's sound loads finish within four (a world
    // shut down with them pending leaks their tasks).
    world.StepFrames(4);

    EXPECT_TRUE(looks->IsProfileActive(VolumeProfileType::Profile1))
        << "SetActiveProfile(\"Profile1\", true)";
    // By name: the cave path's decorations carry particle systems of their own.
    engine::render::ParticleSystem* sparks = nullptr;
    for (auto* particles : world->FindAll<engine::render::ParticleSystem>())
        if (particles->Owner().Name() == "Sparkles") sparks = particles;
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsEmitting());
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(world.Logs().Count(LogLevel::Exception), 0u) << "no call was refused";
}

} // namespace
