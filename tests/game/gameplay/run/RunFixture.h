#pragma once
// The run controller's world: the small cave path of the path tests (PathController, PathSystem,
// a light and a cat whose block the test sets), the game clock, the player registry and the save
// store as managers, the run controller after the path and the cat, and a follower. The cat wears
// the real parts the run reaches (its moves, which place it on a block, and its held bonuses,
// which the return to the cave clears) and is switched on before the run controller, so it has
// registered and initialised them as in the scene. Progress-file
// writes are counted at the file layer. Process-wide clock, file and data-folder state is put
// back after each test.

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/persistence/UniqueID.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/player/InventoryComponent.h"
#include "game/gameplay/player/MovementComponent.h"
#include "game/gameplay/run/GameController.h"
#include "tests/game/gameplay/path/PathFixture.h"

#include <cstdio>
#include <string>

namespace RunTests {

using Healpers::Game::GameController;

class RunFixture : public PathTests::PathFixture {
protected:
    RunFixture() {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        progressWrites = 0;
        Managers::DataStorage::Ops().rename = &CountingRename;
        registry.CreateManagers({{"Managers.GameLogicManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject},
                                 {"Managers.GameSaveManager", engine::toolkit::ManagerSource::BareObject}});
    }
    ~RunFixture() override {
        Managers::GameLogicManager::ResetState();
        Managers::DataStorage::ResetOps();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }

    // The path and the cat, then the run controller (enabled last, as in the scene), then frames
    // until the initial path stands.
    void BuildRun(int poolSize = 60) {
        Build(poolSize);
        AddCatParts(*catObject);
        catObject->Attach<Shared::Components::UniqueID>().id = "cat";
        catObject->SetActive(true);
        Players().RegisterPlayer(cat);
        engine::World& w = world.GetWorld();
        follower = &w.CreateObject("Follower");
        runObject = &w.CreateInactiveObject("Run");
        run = &runObject->Attach<GameController>();
        run->pathController = controller;
        run->movableTransform = follower;
        runObject->SetActive(true);
        world.StepFrames(15);
    }
    // The parts the cat initialises when it is switched on; a fixture adds its own after these.
    virtual void AddCatParts(engine::SceneObject& object) {
        object.Attach<Entities::Player::Components::MovementComponent>();
        object.Attach<Entities::Player::Components::InventoryComponent>();
    }
    // Frames until the run controller neither resets nor restarts (bounded, so a stuck flag fails).
    void StepUntilSettled() {
        for (int frame = 0; frame < 200 && (run->IsResetting() || run->IsRestarting()); ++frame)
            world.StepFrames(1);
    }

    Managers::PlayerManager& Players() { return *engine::toolkit::Managers::Find<Managers::PlayerManager>(); }
    Managers::GameSaveManager& Saves() {
        return *engine::toolkit::Managers::Find<Managers::GameSaveManager>();
    }
    engine::Vector3 CatPosition() const { return catObject->GetTransform().Position(); }

    // Renames that finish a write of a progress file.
    static inline int progressWrites = 0;

    engine::toolkit::ManagerRegistry registry{world.GetWorld(), [](const std::string&, engine::SceneObject*) {
                                                  return static_cast<engine::SceneObject*>(nullptr);
                                              }};
    engine::SceneObject* runObject = nullptr;
    engine::SceneObject* follower = nullptr;
    GameController* run = nullptr;

private:
    static int CountingRename(const char* from, const char* to) {
        if (std::string(to).find("progress") != std::string::npos) ++progressWrites;
        return std::rename(from, to);
    }
};

} // namespace RunTests
