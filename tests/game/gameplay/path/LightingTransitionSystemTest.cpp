#include "game/gameplay/path/lighting/LightingTransitionSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Light.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using Objects::Cave::Path::Systems::LightingTransitionSystem;

class LightingTransitionSystemTest : public ::testing::Test {
protected:
    LightingTransitionSystemTest() {
        light.color = Color::White;
        lighting.GetPlayerZ = [this] { return catZ; };
    }
    float Yaw() const { return sun.GetTransform().LocalEuler().y; }
    // Keeps the cat at a z and lets one frame end.
    void CatAt(float z) {
        catZ = z;
        world.StepFrames(1);
    }

    engine::testing::TestWorld world;
    // The sun's pose is set before the system reads it.
    engine::SceneObject& MakeSun() {
        engine::SceneObject& object = world.Object("Sun");
        object.GetTransform().SetLocalEuler({50.0f, 355.0f, 0.0f});
        return object;
    }

    engine::SceneObject& sun = MakeSun();
    engine::render::Light& light = sun.Attach<engine::render::Light>();
    engine::Component& owner = world.Object("Path").Attach<engine::Component>();
    LightingTransitionSystem lighting{owner, &light};
    std::shared_ptr<engine::render::Material> rock =
        std::make_shared<engine::render::Material>("Lit", "Rock");
    float catZ = 0.0f;
};

TEST_F(LightingTransitionSystemTest, AStepTurnsTenDegreesTheShortWayEasedOverPointFourSeconds) {
    EXPECT_NEAR(lighting.CurrentRotationAngle(), 355.0f, 1e-3f) << "starts from the light's own yaw";
    lighting.TriggerLightRotation();
    world.StepFrames(20);
    EXPECT_NEAR(engine::math::DeltaAngle(lighting.CurrentRotationAngle(), 0.0f), 0.0f, 1e-3f)
        << "halfway by the eased curve, through 0";
    world.StepFrames(20);
    EXPECT_NEAR(lighting.CurrentRotationAngle(), 5.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 5.0f, 1e-3f);
    EXPECT_NEAR(sun.GetTransform().LocalEuler().x, 50.0f, 1e-3f) << "the pitch is kept";
}

TEST_F(LightingTransitionSystemTest, AQuickSecondStepAimsTenDegreesBeyondWhereTheTurnStands) {
    lighting.TriggerLightRotation();
    world.StepFrames(20);
    lighting.TriggerLightRotation();
    world.StepFrames(60);
    EXPECT_NEAR(lighting.CurrentRotationAngle(), 10.0f, 1e-3f) << "lags behind the sum of the steps";
}

TEST_F(LightingTransitionSystemTest, TheTurnStandsStillWhileTheGameIsPaused) {
    lighting.TriggerLightRotation();
    world.StepFrames(10);
    const float before = lighting.CurrentRotationAngle();
    engine::Time::SetScale(0.0f);
    world.StepFrames(50);
    EXPECT_FLOAT_EQ(lighting.CurrentRotationAngle(), before);
    engine::Time::SetScale(1.0f);
}

TEST_F(LightingTransitionSystemTest, ResetPutsTheLightAtOneHundredSixtyDegrees) {
    lighting.TriggerLightRotation();
    world.StepFrames(5);
    lighting.Reset();
    world.StepFrames(50);
    EXPECT_FLOAT_EQ(lighting.CurrentRotationAngle(), 160.0f);
    EXPECT_NEAR(Yaw(), 160.0f, 1e-3f);
}

TEST_F(LightingTransitionSystemTest, ABlendWaitsForTheCatThenFollowsItsDistanceToTheBiomeStart) {
    rock->SetColor("_OutlineColor", Color::Black);
    lighting.StartColorTransition(Color::Red, 20.0f, "Ember", Color::White, rock);
    // Cat positions and the share of the blend they show.
    struct Case {
        float catZ;
        float t;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{11.0f, 0.0f}, Case{16.0f, 0.5f}, Case{14.0f, 0.25f}}) {
        SCOPED_TRACE(c.catZ);
        CatAt(c.catZ);
        EXPECT_EQ(light.color, Color::Lerp(Color::White, Color::Red, c.t));
        EXPECT_EQ(rock->GetColor("_OutlineColor"), Color::Lerp(Color::Black, Color::White, c.t));
    }
    EXPECT_EQ(lighting.CurrentBiomeTag(), "Ember");
    CatAt(21.0f);
    EXPECT_EQ(light.color, Color::Red) << "past the start the light takes the target";
    EXPECT_EQ(rock->GetColor("_OutlineColor"), Color::Lerp(Color::Black, Color::White, 0.25f))
        << "outline stays";
    EXPECT_FALSE(lighting.IsProcessingQueue());
}

TEST_F(LightingTransitionSystemTest, ABiomeChangeDuringABlendWaitsItsTurnAndTheSameBiomeIsSkipped) {
    lighting.StartColorTransition(Color::Red, 8.0f, "Ember", Color::White, rock);
    CatAt(4.0f);
    lighting.StartColorTransition(Color::Red, 9.0f, "Ember", Color::White, rock);
    lighting.StartColorTransition(Color::Blue, 30.0f, "Moss", Color::Gray, rock);
    EXPECT_EQ(lighting.QueuedCount(), 2u);
    CatAt(8.5f);
    EXPECT_EQ(light.color, Color::Red);
    CatAt(26.0f);
    EXPECT_EQ(lighting.CurrentBiomeTag(), "Moss") << "the second Ember was skipped";
    EXPECT_EQ(light.color, Color::Lerp(Color::Red, Color::Blue, 0.5f));
}

TEST_F(LightingTransitionSystemTest, ForceCompleteTakesTheLastQueuedTargetAndLetsANewRequestStart) {
    lighting.StartColorTransition(Color::Red, 50.0f, "Ember", Color::White, rock);
    lighting.StartColorTransition(Color::Green, 60.0f, "Fern", Color::White, rock);
    lighting.StartColorTransition(Color::Blue, 70.0f, "Moss", Color::White, rock);
    lighting.ForceCompleteColor();
    EXPECT_EQ(light.color, Color::Blue);
    EXPECT_EQ(lighting.CurrentBiomeTag(), "Moss");
    EXPECT_EQ(lighting.QueuedCount(), 0u);

    // The stopped step's handle is stale: the next request is processed at once.
    lighting.StartColorTransition(Color::Yellow, 1.0f, "Sand", Color::White, rock);
    EXPECT_TRUE(lighting.IsProcessingQueue());
    EXPECT_EQ(lighting.CurrentBiomeTag(), "Sand");
    lighting.Reset();
    EXPECT_EQ(lighting.CurrentBiomeTag(), "");
    lighting.StartColorTransition(Color::Cyan, 1.0f, "Sand", Color::White, rock);
    EXPECT_EQ(lighting.CurrentBiomeTag(), "Sand") << "after a reset the same biome blends again";
}

TEST_F(LightingTransitionSystemTest, WithoutALightTheDefaultOutlineIsStillWritten) {
    LightingTransitionSystem dark(owner, nullptr);
    dark.SetDefaultColor(rock, Color::Magenta);
    EXPECT_EQ(rock->GetColor("_OutlineColor"), Color::Magenta);
    dark.TriggerLightRotation();
    dark.StartColorTransition(Color::Red, 0.0f, "Ember", Color::White, rock);
    world.StepFrames(5);
    EXPECT_FALSE(dark.IsProcessingQueue());
}

TEST(LightingTransitionMath, AnglesWrapIntoOneTurnAndTheEaseIsSymmetric) {
    struct Case {
        float angle, normalized;
    };
    for (const Case& c : {Case{370.0f, 10.0f}, Case{-10.0f, 350.0f}, Case{360.0f, 0.0f}, Case{-720.0f, 0.0f}})
        EXPECT_FLOAT_EQ(LightingTransitionSystem::NormalizeAngle(c.angle), c.normalized) << c.angle;
    EXPECT_FLOAT_EQ(LightingTransitionSystem::EaseInOutQuad(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(LightingTransitionSystem::EaseInOutQuad(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(LightingTransitionSystem::EaseInOutQuad(0.75f), 0.875f);
    EXPECT_FLOAT_EQ(LightingTransitionSystem::EaseInOutQuad(1.0f), 1.0f);
}

} // namespace
