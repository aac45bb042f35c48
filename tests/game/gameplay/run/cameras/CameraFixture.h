#pragma once
// A small world for the camera tests: a player registry and a settings service, a cat root that
// registers itself, a camera object, the screen-press and look input as the input service hands
// them on, and the game clock's pause. Frames last 10 ms; process-wide input and clock state is
// put back after each test.

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/SettingsManager.h"

#include <gtest/gtest.h>

namespace CameraTests {

// A cat root of no particular kind: the cameras follow whatever registered.
class TestCatRoot : public Shared::Objects::Player::BasePlayerController {
    ENGINE_TYPE_NAME("Tests.Cameras.TestCatRoot")
public:
    void OnResetAction() override {}
    Managers::SaveValue CaptureState() override { return Managers::SaveValue::Of(0); }
    void RestoreState(const std::string&) override {}
};

class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() {
        registry.CreateManagers({{"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.SettingsManager", engine::toolkit::ManagerSource::BareObject}});
    }
    ~CameraFixture() override {
        Managers::InputManager::Look = {};
        Managers::GameLogicManager::ResetState();
    }

    // A cat root at a position; it registers as it is created.
    TestCatRoot& MakeCat(const engine::Vector3& position) {
        engine::SceneObject& object = world.Object("Cat");
        object.GetTransform().SetPosition(position);
        return object.Attach<TestCatRoot>();
    }
    // Holds the screen down and drags with this look vector.
    static void Drag(engine::Vector2 look) {
        Managers::InputManager::OnScreenPressAction.Invoke(true);
        Managers::InputManager::Look = look;
    }
    static void Release() {
        Managers::InputManager::OnScreenPressAction.Invoke(false);
        Managers::InputManager::Look = {};
    }
    Managers::SettingsManager& Settings() {
        return *engine::toolkit::Managers::Find<Managers::SettingsManager>();
    }

    engine::testing::TestWorld world{0.01};
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, engine::SceneObject*) {
                                                  return static_cast<engine::SceneObject*>(nullptr);
                                              }};
    engine::SceneObject& cameraObject = world.Object("Camera");
};

} // namespace CameraTests
