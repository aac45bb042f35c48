/*
 * Tests a component that makes a mesh breathe by moving three blend shape weights along a noise
 * curve, and the delays with which it is switched on and off. The fixture supplies the mesh, the
 * renderer and the component; the tests then step the world and read the weights back from the
 * renderer. Weights stand still during a game pause, while the start delay runs on in real time.
 */
#include "game/foundation/media/BlendSpaceAnimateComponent.h"
#include "engine/math/Perlin.h"
#include "engine/math/Random.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/services/GameLogicManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using engine::render::BlendShapeRenderer;
using Managers::GameLogicManager;
using Shared::Components::BlendSpaceAnimateComponent;

// A triangle with three blend shapes and the breathing component, created inactive so that its
// editor fields can be set before its creation step.
class BlendSpaceTest : public ::testing::Test {
protected:
    // The pause state is static and outlives the test's world, so a test that ends paused would
    // otherwise hand the pause to the next one.
    ~BlendSpaceTest() override { GameLogicManager::ResetState(); }

    // Adds the three shapes to the fixture's single renderer, so call it once per test; a second
    // call would add them again.
    BlendSpaceAnimateComponent& Breathing(bool enableOnStart) {
        auto mesh = std::make_shared<engine::render::Mesh>("Fur");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        mesh->SetSubmeshCount(1);
        mesh->SetTriangles(0, {0, 1, 2});
        renderer.SetBaseMesh(mesh);
        for (const char* name : {"one", "two", "three"})
            renderer.AddBlendShape(name, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}});
        engine::SceneObject& object = world->CreateInactiveObject("Cat");
        auto& component = object.Attach<BlendSpaceAnimateComponent>();
        // Fields must be set before the activation below, which runs the creation step that reads
        // them.
        component.meshRenderer = &renderer;
        component.isEnableOnStart = enableOnStart;
        object.SetActive(true);
        return component;
    }
    float Weight(int index) const { return renderer.GetBlendShapeWeight(index); }

    // Declared before the renderer, whose initialiser already uses the world; members are
    // initialised in the order of declaration.
    engine::testing::TestWorld world;
    BlendShapeRenderer& renderer = world.Object("Mesh").Attach<BlendShapeRenderer>();
};

TEST_F(BlendSpaceTest, WeightsFollowTheNoiseBetweenTenAndSixtyAndHoldDuringAPause) {
    auto& breathing = Breathing(false);
    EXPECT_FALSE(breathing.Enabled()) << "created switched off";
    breathing.SetEnabled(true);
    float low = 100.0f, high = -100.0f;
    for (int frame = 0; frame < 3000; ++frame) {
        world.StepFrames(1);
        for (int i = 0; i < 3; ++i) {
            // Holds from the very first frame, so the weights may not climb up from zero after the
            // switch-on.
            ASSERT_GE(Weight(i), 10.0f) << "shape " << i << " frame " << frame;
            ASSERT_LE(Weight(i), 60.0f) << "shape " << i << " frame " << frame;
        }
        low = std::min(low, Weight(0));
        high = std::max(high, Weight(0));
    }
    EXPECT_GT(high - low, 3.0f) << "the weights move";
    // Smoothing at 3, 5 and 7 per second keeps each weight close to its own slice of the noise.
    const float t = static_cast<float>(world->Time().scaledSinceStart);
    // Noise between 0 and 1 maps to 10 to 60, so 0.5 gives 35. The shapes read the same curve 0.2
    // apart, which keeps them from moving in step. The tolerance of 2 covers the lag of the
    // smoothing.
    EXPECT_NEAR(Weight(0), engine::Perlin::Noise(0.5f * t, 1.0f) * 50.0f + 10.0f, 2.0f);
    EXPECT_NEAR(Weight(1), engine::Perlin::Noise(0.5f * t - 0.2f, 1.0f) * 50.0f + 10.0f, 2.0f);
    EXPECT_NEAR(Weight(2), engine::Perlin::Noise(0.5f * t + 0.2f, 1.0f) * 50.0f + 10.0f, 2.0f);

    GameLogicManager::SetPauseState(true);
    // Taken right after the pause begins and compared exactly, so even a last bit of smoothing
    // would show.
    const float held[3] = {Weight(0), Weight(1), Weight(2)};
    world.StepFrames(200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Weight(i), held[i]) << "shape " << i;
}

TEST_F(BlendSpaceTest, EnableOnStartWaitsTwoRandomRealTimeDelays) {
    // 100 + floor(0.5 * 900) = 550 ms, then 100 ms: on after 650 ms, even during a pause.
    engine::Random::SetScript({0.5f, 0.0f});
    GameLogicManager::SetPauseState(true);
    auto& breathing = Breathing(true);
    // The two checks bracket the 650 ms: at 640 the component is still off, at 660 it is on.
    world.StepSeconds(0.64);
    EXPECT_FALSE(breathing.Enabled());
    world.StepSeconds(0.02);
    EXPECT_TRUE(breathing.Enabled());
}

// A one-shot level action: switches the breathing on and is gone the same frame.
class OneShotSwitch : public engine::Component {
public:
    BlendSpaceAnimateComponent* target = nullptr;
    void FirstFrameStep() override {
        target->SetActive(true);
        // The caller disappears in the frame of its request. A delay that ran as a routine of the
        // caller would die with it and the breathing would never start.
        GetWorld().Destroy(Owner());
    }
};

TEST_F(BlendSpaceTest, TheDelayedSwitchBelongsToTheComponentNotToTheCaller) {
    auto& breathing = Breathing(false);
    // The target is set before the first step, when the action dereferences it.
    world.Object("Action").Attach<OneShotSwitch>().target = &breathing;
    world.StepSeconds(1.1);
    EXPECT_TRUE(breathing.Enabled());
}

TEST_F(BlendSpaceTest, SetActiveLandsOnlyOnAComponentThatStillExists) {
    auto& breathing = Breathing(false);
    breathing.SetActive(true);
    world.StepSeconds(1.0);
    EXPECT_TRUE(breathing.Enabled());
    breathing.SetActive(false);
    // Destroys the component while its switch-off is still pending. The delayed step has to end
    // quietly, which the empty log confirms.
    world->Destroy(breathing.Owner());
    world.StepSeconds(1.0);
    EXPECT_TRUE(world.Logs().Entries().empty());
}

} // namespace
