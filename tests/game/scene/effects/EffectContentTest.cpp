#include "engine/animation/CameraShake.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"
#include "game/scene/effects/shake/ShakeEffect.h"
#include "game/scene/effects/shake/ShakeFogEvent.h"
#include "tests/game/GameSceneManagers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Objects::Cave::Logic::ShakeFogEvent;

// The committed "Game" scene: its rumbles and dust answer the run's start.
TEST(EffectContentTest, TheRunsStartRumblesRaisesTheDustThatStaysDownBeforeARunAndStartsAHeartbeat) {
    const std::filesystem::path previous = engine::Assets::ContentRoot();
    const std::filesystem::path root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    engine::Assets::SetContentRoot(root);
    {
        engine::testing::TestWorld world;
        engine::serialize::SceneLoader loader(world.GetWorld(), engine::serialize::ContentFiles(root));
        engine::InstallContentAssets(loader);
        ASSERT_TRUE(loader.ReadSceneList());
        const GameTests::GameSceneManagers managers(world.GetWorld(), loader);
        ASSERT_TRUE(loader.LoadScene("Game")) << loader.LastError();
        world.StepFrames(2);
        engine::animation::ImpulseSource::ClearAll();

        auto& shake = Managers::EffectsManager::Effect<Managers::Effects::Shake::ShakeEffect>();
        const auto fogs = world->FindAll<ShakeFogEvent>();
        ASSERT_FALSE(fogs.empty());
        EXPECT_EQ(shake.Receivers().size(), fogs.size()) << "every dust receiver registered";
        for (const ShakeFogEvent* fog : fogs) {
            ASSERT_NE(fog->dustParticles.Get(), nullptr) << fog->Owner().Name();
            EXPECT_FALSE(fog->dustParticles.Get()->IsPlaying()) << "no dust before a rumble";
        }

        // A rumble in the cave before a run raises no dust.
        shake.Execute(std::make_shared<Managers::Effects::Shake::ShakeSettings>(), true);
        for (const ShakeFogEvent* fog : fogs)
            EXPECT_FALSE(fog->dustParticles.Get()->IsPlaying());
        engine::animation::ImpulseSource::ClearAll();

        engine::toolkit::Messages::Send("ON_START");
        world.StepFrames(1);
        EXPECT_EQ(engine::animation::ImpulseSource::Active().size(), 1u) << "one rumble as the run starts";
        EXPECT_TRUE(shake.isEnabled) << "more rumbles follow during the run";
        for (const ShakeFogEvent* fog : fogs)
            EXPECT_TRUE(fog->dustParticles.Get()->IsEmitting()) << fog->Owner().Name();
        EXPECT_TRUE(Managers::EffectsManager::Effect<Managers::Effects::Heartbeat::HeartbeatEffect>()
                        .IsForcedActive());
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u);
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);

        world->Shutdown();
        engine::UninstallContentAssets();
        engine::animation::ImpulseSource::ClearAll();
        Managers::GameLogicManager::ResetState();
    }
    engine::Assets::SetContentRoot(previous);
}

} // namespace
