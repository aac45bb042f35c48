#include "engine/animation/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"
#include "game/scene/effects/shake/ShakeEffect.h"
#include "game/scene/effects/shake/ShakeFogEvent.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Objects::Cave::Logic::ShakeFogEvent;

// The committed "Game" scene: its rumbles and dust answer the run's start.
TEST(EffectContentTest, TheRunsStartRumblesRaisesTheDustThatStaysDownBeforeARunAndStartsAHeartbeat) {
    GameTests::GameSceneFixture game;
    auto& world = game.world;
    ASSERT_TRUE(game.Load(2));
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
    EXPECT_TRUE(
        Managers::EffectsManager::Effect<Managers::Effects::Heartbeat::HeartbeatEffect>().IsForcedActive());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);

    game.Shutdown();
    engine::animation::ImpulseSource::ClearAll();
    Managers::GameLogicManager::ResetState();
}

} // namespace
