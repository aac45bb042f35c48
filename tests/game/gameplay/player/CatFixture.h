#pragma once
// The run cat on the small test path: the path fixture's two-lane path, the managers a cat needs
// to register (state store, player registry, input), and a cat root holding its movement
// component, inventory and PlayerController. The cat stands on block 0 once Start ran; the run
// counts as running (tests that check the gate switch it off). "ON_CONTINUE" is logged by a
// receiver so tests see that it was sent.

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/toolkit/LogAction.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/MessageReceiver.h"
#include "game/foundation/persistence/GameStateManager.h"
#include "game/foundation/persistence/UniqueID.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/player/InventoryComponent.h"
#include "game/gameplay/player/MovementComponent.h"
#include "game/gameplay/player/PlayerController.h"
#include "tests/game/gameplay/path/PathFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CatTests {

using Entities::Player::PlayerController;
using Entities::Player::Components::InventoryComponent;
using Entities::Player::Components::MovementComponent;
using Managers::GameLogicManager;

inline constexpr const char* ContinueLine = "ON_CONTINUE received";

class CatFixture : public PathTests::PathFixture {
protected:
    explicit CatFixture(std::uint32_t seed = 12345) : PathFixture(seed) {
        registry.CreateManagers(
            {{"Managers.GameStateManager"}, {"Managers.PlayerManager"}, {"Managers.InputManager"}});
        engine::SceneObject& receiverObject = world.Object("ContinueReceiver");
        auto& receiver = receiverObject.Attach<engine::toolkit::MessageReceiver>();
        receiver.message = "ON_CONTINUE";
        auto log = std::make_unique<engine::toolkit::LogAction>();
        log->text = ContinueLine;
        receiver.actions.actions.push_back(std::move(log));
        receiverObject.SetActive(false);
        receiverObject.SetActive(true);
    }
    ~CatFixture() override {
        GameLogicManager::SetPauseState(false);
        GameLogicManager::ResetState();
        engine::Time::SetScale(1.0f);
    }

    // The path (built over a few frames; a small pool leaves the later blocks without
    // platforms), then the cat on block 0 of it.
    // addParts puts further parts on the cat before its root comes.
    void Start(bool withPath = true, int poolSize = 60,
               const std::function<void(engine::SceneObject&)>& addParts = {}) {
        if (withPath) {
            Build(poolSize);
            world.StepFrames(20);
        }
        engine::SceneObject& object = world.GetWorld().CreateInactiveObject("RunCat");
        object.Attach<Shared::Components::UniqueID>().id = "cat";
        movement = &object.Attach<MovementComponent>();
        inventory = &object.Attach<InventoryComponent>();
        if (addParts) addParts(object);
        runCat = &object.Attach<PlayerController>();
        object.SetActive(true);
        world.StepFrames(1);
        const float x = withPath ? PlatformX(0) : 1.0f;
        runCat->ResetTargetPathZ({x, 0.0f, 0.0f});
        runCat->SetRunActive(true);
        // The bare input manager's missing action asset is not the cat's business.
        world.Logs().Clear();
    }

    // The x of the platform on block z (the path must have one there).
    float PlatformX(int z) const {
        const auto record = controller->GetPositionByZCord(z);
        EXPECT_NE(record.pathData, nullptr) << "no platform on block " << z;
        return record.pathData ? record.pathData->pathObjectData.model->GetTransform().Position().x : 0.0f;
    }
    // True for a left tap towards the next block's platform (or, with away, the other side).
    bool SideOfNext(bool away = false) const {
        const bool left = PlatformX(runCat->GetCurrentPathZ() + 1) < 0.0f;
        return away ? !left : left;
    }
    // A tap as the HUD raises it, then frames until any move has ended.
    void TapAndLand(bool left) {
        Managers::Events::PlayerEvents::RaiseScreenTapChanged(left);
        world.StepFrames(40);
    }
    engine::Vector3 CatPosition() const { return runCat->GetTransform().Position(); }
    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& entry : const_cast<CatFixture*>(this)->world.Logs().Entries())
            count += entry.text == text;
        return count;
    }

    virtual engine::SceneObject& MakeManager(const std::string& templateName) {
        engine::SceneObject& object = world.Object(templateName);
        if (templateName == "Managers/PlayerManager") object.Attach<Managers::PlayerManager>();
        if (templateName == "Managers/InputManager") object.Attach<Managers::InputManager>();
        if (templateName == "Managers/GameStateManager") object.Attach<Managers::GameStateManager>();
        return object;
    }

    engine::toolkit::ManagerRegistry registry{
        world.GetWorld(),
        [this](const std::string& name, engine::SceneObject*) { return &MakeManager(name); }};
    MovementComponent* movement = nullptr;
    InventoryComponent* inventory = nullptr;
    PlayerController* runCat = nullptr;
};

} // namespace CatTests
