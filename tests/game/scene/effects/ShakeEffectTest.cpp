#include "tests/game/scene/effects/EffectFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Format.h"
#include "game/foundation/services/EnvironmentEvents.h"
#include "game/scene/effects/glitch/GlitchEffect.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"
#include "game/scene/effects/shake/OnShakeEvent.h"
#include "game/scene/effects/shake/ShakeActions.h"
#include "game/scene/effects/shake/ShakeEffect.h"
#include "game/scene/effects/shake/ShakeFogEvent.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;
using engine::animation::ImpulseSource;
using Managers::Effects::Shake::ShakeEffect;
using Managers::Effects::Shake::ShakeSettings;
using Managers::Effects::Shake::Actions::OnShakeEvent;

class ShakeEffectTest : public EffectTests::EffectFixture {
protected:
    ShakeEffectTest() { world.StepFrames(1); }

    // Scripts one shake's draws: a jolt straight along +x, an offset of the shortest length
    // (15 around the cat, 5 from a given point) straight along +z.
    static void ScriptShake() { engine::Random::SetScript({1.0f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f}); }

    std::shared_ptr<ShakeSettings> Shake(const Vector3& position, float intensity = 1.0f, bool force = true) {
        auto request = std::make_shared<ShakeSettings>(intensity, position);
        ScriptShake();
        Effect<ShakeEffect>().Execute(request, force);
        return request;
    }

    ShakeEffect& Shaker() { return Effect<ShakeEffect>(); }
};

TEST_F(ShakeEffectTest, TheManagerRegistersTheThreeEffectsOfItsTemplate) {
    EXPECT_NO_THROW(Effect<ShakeEffect>());
    EXPECT_NO_THROW(Effect<Managers::Effects::Heartbeat::HeartbeatEffect>());
    EXPECT_NO_THROW(Effect<Managers::Effects::Glitch::GlitchEffect>());

    // A second effect of a registered type keeps the first one.
    auto& spare = world.Object("Spare").Attach<ShakeEffect>();
    Effects().RegisterEffect(spare);
    EXPECT_EQ(&Effect<ShakeEffect>(), &Shaker());
    EXPECT_NE(&Effect<ShakeEffect>(), &spare);
}

TEST_F(ShakeEffectTest, StrengthFallsOffWithTheShakeDistanceFromTheCat) {
    struct Case {
        Vector3 request;
        float distance; // of the landed shake from the cat
        float strength; // 1 - clamp(d - 5, 0, 45) / 45
    };
    // The cat stands at the origin; the scripted offset lands 5 along +z from a given point and
    // 15 from the cat for the zero request, which therefore is not at full strength.
    const std::vector<Case> cases{
        {{0.0f, 0.0f, 0.0f}, 15.0f, 1.0f - 10.0f / 45.0f},
        {{0.0f, 0.0f, -5.0f}, 0.0f, 1.0f},
        {{0.0f, 0.0f, -2.0f}, 3.0f, 1.0f},
        {{0.0f, 0.0f, 5.0f}, 10.0f, 1.0f - 5.0f / 45.0f},
        {{0.0f, 0.0f, 22.5f}, 27.5f, 0.5f},
        {{0.0f, 0.0f, 40.0f}, 45.0f, 1.0f - 40.0f / 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.ToString());
        ImpulseSource::ClearAll();
        const auto request = Shake(c.request, 2.0f);
        EXPECT_NEAR(request->position.z, c.distance, 1e-4f) << "the landed position is written back";
        ASSERT_EQ(ImpulseSource::Active().size(), 1u);
        const Vector3 velocity = ImpulseSource::Active().back().velocity;
        EXPECT_NEAR(velocity.x, 2.0f * c.strength, 1e-4f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-6f);
        EXPECT_NEAR(velocity.z, 0.0f, 1e-6f);
        EXPECT_TRUE(world.Logs().Contains(
            engine::LogLevel::Info, engine::text::Format("attenuatedShakeVec {0}", velocity.Magnitude())));
    }
}

TEST_F(ShakeEffectTest, TheShakingStrengthSettingScalesTheJolt) {
    for (const float setting : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(setting);
        Settings().SetShakingStrength(setting);
        ImpulseSource::ClearAll();
        Shake({0.0f, 0.0f, -5.0f});
        ASSERT_EQ(ImpulseSource::Active().size(), 1u);
        EXPECT_NEAR(ImpulseSource::Active().back().velocity.x, setting, 1e-5f);
    }
}

TEST_F(ShakeEffectTest, TheCooldownDropsAnUnforcedShakeAndAForcedOneRenewsIt) {
    Shaker().enableAudio = false;
    world.StepSeconds(1.0);
    Shake({0.0f, 0.0f, -5.0f}, 1.0f, false);
    world.StepSeconds(0.3);
    Shake({0.0f, 0.0f, -5.0f}, 1.0f, false);
    EXPECT_EQ(ImpulseSource::Active().size(), 1u) << "0.3 s after the last shake";
    Shake({0.0f, 0.0f, -5.0f}, 1.0f, true);
    EXPECT_EQ(ImpulseSource::Active().size(), 2u);
    world.StepSeconds(0.3);
    Shake({0.0f, 0.0f, -5.0f}, 1.0f, false);
    EXPECT_EQ(ImpulseSource::Active().size(), 2u) << "the forced shake renewed the cooldown";
    EXPECT_FLOAT_EQ(ImpulseSource::Active().back().sustainTime, 0.2f) << "no rumble, a short hold";
}

TEST_F(ShakeEffectTest, TheSameActionRecordShakesOnFromWhereTheLastShakeLanded) {
    Managers::Effects::Shake::Actions::ShakeAction action;
    action.force = true;
    ScriptShake();
    action.Execute(nullptr);
    EXPECT_NEAR(action.shakeSettings->position.z, 15.0f, 1e-4f) << "around the cat";
    ScriptShake();
    action.Execute(nullptr);
    EXPECT_NEAR(action.shakeSettings->position.z, 20.0f, 1e-4f) << "from the first shake's point";

    auto& instigator = world.Object("Instigator");
    instigator.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    ScriptShake();
    action.Execute(&instigator);
    EXPECT_NEAR(action.shakeSettings->position.z, 35.0f, 1e-4f) << "the instigator's position wins";
}

TEST_F(ShakeEffectTest, AFarShakeIsSilentButStillReachesReceiversWithinEighty) {
    auto make = [&](const char* name, float z) -> OnShakeEvent& {
        auto& object = world.Object(name);
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& receiver = object.Attach<OnShakeEvent>();
        receiver.maxDelay = 0.0f;
        auto& bodyObject = world.Object(std::string(name) + "Body");
        bodyObject.Attach<engine::physics::SphereCollider>();
        auto& body = bodyObject.Attach<engine::physics::RigidBody>();
        body.affectedByGravity = false;
        receiver.rigidBodies.emplace_back(body);
        return receiver;
    };
    // The shake lands at z = 60; receivers at 79 and exactly 80 units from it.
    OnShakeEvent& near = make("Near", 139.0f);
    OnShakeEvent& edge = make("Edge", 140.0f);
    ASSERT_EQ(Shaker().Receivers().size(), 2u);

    Shake({0.0f, 0.0f, 55.0f});
    EXPECT_TRUE(ImpulseSource::Active().empty()) << "60 units from the cat: no impulse";
    world.StepFrames(3);
    const Vector3 nearPush = near.rigidBodies[0].Get()->Velocity();
    EXPECT_NEAR(nearPush.z, 1.0f / std::sqrt(80.0f), 1e-4f) << "away from the shake, 1/sqrt(d + 1)";
    EXPECT_EQ(edge.rigidBodies[0].Get()->Velocity(), Vector3{});
}

TEST_F(ShakeEffectTest, AReceiverPushesItsBodiesAwayByItsDistanceFallOff) {
    struct Case {
        float receiverZ; // the shake lands at the origin
        float gain;
        float expectedPush;
    };
    const std::vector<Case> cases{
        {0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.5f}, {3.0f, 4.0f, 2.0f}, {-8.0f, 1.0f, -1.0f / 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiverZ);
        auto& object = world.Object("Receiver");
        object.GetTransform().SetPosition({0.0f, 0.0f, c.receiverZ});
        auto& receiver = object.Attach<OnShakeEvent>();
        receiver.maxDelay = 0.0f;
        receiver.impulseGain = c.gain;
        auto& bodyObject = world.Object("Body");
        bodyObject.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
        bodyObject.Attach<engine::physics::SphereCollider>();
        auto& body = bodyObject.Attach<engine::physics::RigidBody>();
        body.affectedByGravity = false;
        body.mass = 2.0f;
        receiver.rigidBodies.emplace_back(body);

        Shake({0.0f, 0.0f, -5.0f});
        world.StepFrames(3);
        EXPECT_NEAR(body.Velocity().z, c.expectedPush / 2.0f, 1e-4f) << "an impulse on a 2 kg body";
        world->Destroy(object);
        world->Destroy(body.Owner());
        world.StepFrames(1);
    }
}

TEST_F(ShakeEffectTest, DustRisesOnAShakeWithoutARunControllerAndStopsWithAllEffects) {
    auto& dustObject = world.Object("Dust");
    auto& dust = dustObject.Attach<engine::render::ParticleSystem>();
    auto& object = world.Object("Fog");
    object.SetActive(false);
    auto& fog = object.Attach<Objects::Cave::Logic::ShakeFogEvent>();
    fog.dustParticles = engine::Ref<engine::render::ParticleSystem>(dust);
    fog.minHoldDuration = fog.maxHoldDuration = 2.0f;
    object.SetActive(true);
    ASSERT_EQ(Shaker().Receivers().size(), 1u) << "the fog receiver registers with the shake";

    Shake({0.0f, 0.0f, -5.0f});
    EXPECT_TRUE(dust.IsEmitting());
    world.StepSeconds(2.1);
    EXPECT_FALSE(dust.IsEmitting()) << "the hold ran out";

    Shake({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(dust.IsEmitting());
    Managers::Events::EnvironmentEvents::RaiseStopAllEffectEvent();
    EXPECT_FALSE(dust.IsPlaying()) << "stopped and cleared at once";
}

TEST_F(ShakeEffectTest, PeriodicShakesRunWhileConfiguredOnAndShareTheActionRecords) {
    Shaker().enableAudio = false;
    Managers::Effects::Shake::Actions::ConfigureShakeAction configure;
    configure.isEnabled = true;
    configure.minDelay = configure.maxDelay = 0.5f;
    configure.minSettings->position = configure.maxSettings->position = {0.0f, 0.0f, -5.0f};
    configure.Execute(nullptr);
    EXPECT_EQ(Shaker().minSettings, configure.minSettings) << "the very record, not a copy";

    world.StepSeconds(1.55);
    const auto shakes = ImpulseSource::Active().size();
    EXPECT_GE(shakes, 3u);
    configure.isEnabled = false;
    configure.Execute(nullptr);
    world.StepSeconds(1.0);
    ImpulseSource::ClearAll();
    world.StepSeconds(1.0);
    EXPECT_TRUE(ImpulseSource::Active().empty()) << "switched off";
}

} // namespace
