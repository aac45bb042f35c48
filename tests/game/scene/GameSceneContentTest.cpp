#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/persistence/VolumeProfileManager.h"
#include "tests/game/GameSceneManagers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::LogLevel;
using Entities::Player::VolumeProfileManager;
using Entities::Player::VolumeProfileType;

// Points the asset system at the committed content while it lives, and back afterwards.
struct CommittedContent {
    std::filesystem::path previous = engine::Assets::ContentRoot();
    std::filesystem::path root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    CommittedContent() { engine::Assets::SetContentRoot(root); }
    ~CommittedContent() {
        engine::UninstallContentAssets();
        engine::Assets::SetContentRoot(previous);
    }
};

// The committed "Game" scene, loaded as the game loads it.
TEST(GameSceneContentTest, ItsStartCallsAnOperationByEnumeratorNameAndOneWithItsDefaultArgument) {
    const CommittedContent content;
    engine::testing::TestWorld world;
    {
        engine::serialize::SceneLoader loader(world.GetWorld(),
                                              engine::serialize::ContentFiles(content.root));
        engine::InstallContentAssets(loader);
        ASSERT_TRUE(loader.ReadSceneList());
        const GameTests::GameSceneManagers managers(world.GetWorld(), loader);
        ASSERT_TRUE(loader.LoadScene("Game")) << loader.LastError();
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
        world->Shutdown();
    }
}

} // namespace
