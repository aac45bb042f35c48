#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/scene/level/AutoActivateComponent.h"
#include "game/scene/level/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;
using Objects::PoolManager;
using Objects::Components::AutoActivateComponent;

// A marker the pooled template carries.
class Splash : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Pool.Splash")
};
ENGINE_REFLECT(Splash, "Tests.Pool.Splash", engine::Component) {}

struct DistanceActivationTest : ::testing::Test {
    engine::testing::TestWorld world;
    engine::render::Camera& camera = world.Object("Camera").Attach<engine::render::Camera>();

    // A prop at `position` with one object of each list; both start switched on, as authored.
    AutoActivateComponent& Prop(const Vector3& position) {
        SceneObject& prop = world->CreateInactiveObject("Prop");
        prop.GetTransform().SetPosition(position);
        auto& activation = prop.Attach<AutoActivateComponent>();
        activation._playerCamera = &camera;
        activation.visibleObjects = {&world->CreateObject("Glow", &prop)};
        activation.notVisibleObjects = {&world->CreateObject("Hum", &prop)};
        prop.SetActive(true);
        return activation;
    }
    static bool GlowOn(AutoActivateComponent& prop) { return prop.visibleObjects[0]->OwnActive(); }
    static bool HumOn(AutoActivateComponent& prop) { return prop.notVisibleObjects[0]->OwnActive(); }
};

TEST_F(DistanceActivationTest, NearIsMeasuredAcrossTheGroundAndVisibleUpToTwiceTheDistance) {
    const struct {
        Vector3 position;
        bool visible;
        bool isNear;
    } cases[] = {
        {{14.0f, -20.0f, 0.0f}, true, true}, // height does not count for near
        {{0.0f, 0.0f, 20.0f}, true, false},
        {{31.0f, 0.0f, 0.0f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.x + c.position.z);
        AutoActivateComponent& prop = Prop(c.position);
        // Moving the camera away takes effect at the next one-second tick.
        prop.GetTransform().SetPosition(c.position);
        Managers::GameLogicManager::OnObjectUpdate.Invoke();
        EXPECT_EQ(prop.VisualState(), c.visible);
        EXPECT_EQ(prop.SoundState(), c.isNear);
        // A state that never changed from the start leaves the authored flags alone.
        EXPECT_EQ(GlowOn(prop), true);
        EXPECT_EQ(HumOn(prop), true);

        camera.GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
        Managers::GameLogicManager::OnObjectUpdate.Invoke();
        EXPECT_EQ(GlowOn(prop), !c.visible) << "a change switches the group";
        EXPECT_EQ(HumOn(prop), !c.isNear);
        camera.GetTransform().SetPosition(Vector3::Zero);
        world->Destroy(prop.Owner());
        world.StepFrames(1);
    }
}

TEST_F(DistanceActivationTest, APropSwitchedOffAndOnAgainNearTheCameraComesBackOn) {
    AutoActivateComponent& prop = Prop({5.0f, 0.0f, 5.0f});
    prop.SetEnabled(false);
    EXPECT_FALSE(GlowOn(prop));
    EXPECT_FALSE(HumOn(prop));
    prop.SetEnabled(true);
    EXPECT_TRUE(GlowOn(prop));
    EXPECT_TRUE(HumOn(prop));
    prop.SetEnabled(false);
    Managers::GameLogicManager::OnObjectUpdate.Invoke();
    EXPECT_FALSE(GlowOn(prop)) << "switched off, it no longer follows the tick";
}

struct PoolTest : ::testing::Test {
    ~PoolTest() override { PoolManager::Instances().clear(); }

    PoolManager& Pool(const std::string& name, PoolManager::InstanceType type, SceneObject* original) {
        SceneObject& object = world->CreateInactiveObject(name);
        auto& pool = object.Attach<PoolManager>();
        pool.type = type;
        if (original) pool.templateComponent = original->Get<Splash>();
        object.SetActive(true);
        return pool;
    }

    engine::testing::TestWorld world;
};

TEST_F(PoolTest, APoolFillsWithSwitchedOffCopiesAndHandsOutTheFirstOneNotInUse) {
    SceneObject& original = world->CreateInactiveObject("SplashTemplate");
    original.Attach<Splash>();
    PoolManager& pool = Pool("Splashes", PoolManager::InstanceType::Splash, &original);
    world.StepFrames(1);

    std::vector<std::string> names;
    for (const auto& component : pool.Components()) {
        names.push_back(component->Owner().Name());
        EXPECT_FALSE(component->Owner().OwnActive());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Splash_0", "Splash_1", "Splash_2", "Splash_3", "Splash_4",
                                               "Splash_5", "Splash_6", "Splash_7"}));
    Splash* first = pool.GetNextAvailable<Splash>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "Splash_0");
    first->Owner().SetActive(true);
    EXPECT_EQ(pool.GetNextAvailable<Splash>()->Owner().Name(), "Splash_1");
    EXPECT_EQ(pool.GetNextAvailable<PoolManager>(), nullptr) << "not of the asked type";
}

TEST_F(PoolTest, OnlyThePoolRegisteredForAKindUnregistersItWhenDestroyed) {
    PoolManager& first = Pool("First", PoolManager::InstanceType::Bolt, nullptr);
    PoolManager& second = Pool("Second", PoolManager::InstanceType::Bolt, nullptr);
    EXPECT_EQ(PoolManager::Instances().at(PoolManager::InstanceType::Bolt).Get(), &first);
    world->Destroy(second.Owner());
    world.StepFrames(1);
    ASSERT_EQ(PoolManager::Instances().count(PoolManager::InstanceType::Bolt), 1u);
    EXPECT_EQ(PoolManager::Instances().at(PoolManager::InstanceType::Bolt).Get(), &first);
    world->Destroy(first.Owner());
    world.StepFrames(1);
    EXPECT_EQ(PoolManager::Instances().count(PoolManager::InstanceType::Bolt), 0u);
}

} // namespace
