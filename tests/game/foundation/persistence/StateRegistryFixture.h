#pragma once
// A game start for the state registry's tests: a manager registry holding the save store (in the
// fixture's data folder) and the state registry, and a small saveable lamp.

#include "engine/platform/Application.h"
#include "engine/serialize/JsonRead.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/persistence/GameStateManager.h"
#include "game/foundation/persistence/SaveComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace persistence_tests {

// Saves whether it is lit; counts restores.
class Lamp : public Shared::Components::SaveComponent {
    ENGINE_TYPE_NAME("Tests.Persistence.Lamp")
public:
    bool lit = false;
    int restores = 0;

    Managers::SaveValue CaptureState() override {
        return Managers::SaveValue::Of(Shared::Objects::BoolSaveData{lit});
    }
    void RestoreState(const std::string& data) override {
        ++restores;
        Shared::Objects::BoolSaveData state;
        std::string error;
        if (!engine::serialize::FromPlainText(data, state, error)) throw std::runtime_error(error);
        lit = state.Value;
    }
};

// Another class, to share an id with a lamp.
class Door : public Lamp {
    ENGINE_TYPE_NAME("Tests.Persistence.Door")
};

inline constexpr const char* IdA = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* IdB = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

class StateRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        StartManagers();
        world.Logs().Clear(); // the save store's "Load" line
    }
    void TearDown() override {
        registry.reset();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }

    // The managers as a start of the game makes them; the save store reads its files.
    void StartManagers() {
        registry = std::make_unique<engine::toolkit::ManagerRegistry>(world.GetWorld(), nullptr);
        using engine::toolkit::ManagerSource;
        registry->CreateManagers({{"Managers.GameSaveManager", ManagerSource::BareObject},
                                  {"Managers.GameStateManager", ManagerSource::BareObject}});
    }
    // Everything goes, managers included, and the managers come again: the next launch.
    void Restart() {
        registry.reset();
        for (auto& scene : world->Scenes())
            for (auto& root : scene->Roots())
                world->Destroy(*root);
        world.StepFrames(1);
        StartManagers();
    }

    Managers::GameStateManager& States() {
        return *engine::toolkit::Managers::Find<Managers::GameStateManager>();
    }
    Managers::GameSaveManager& Store() {
        return *engine::toolkit::Managers::Find<Managers::GameSaveManager>();
    }

    // A saveable T on a new active object whose UniqueID holds `id` (empty: generated).
    template <class T> T& Saveable(const std::string& id, std::string name = "Saveable") {
        engine::SceneObject& object = world->CreateInactiveObject(std::move(name));
        object.Attach<Shared::Components::UniqueID>().id = id;
        T& component = object.Attach<T>();
        object.SetActive(true);
        return component;
    }
    // The registered component under an id, or nullptr.
    Shared::Components::SaveComponent* Registered(const std::string& id) {
        auto found = States().SaveComponents().find(id);
        return found == States().SaveComponents().end() ? nullptr : found->second.Get();
    }

    engine::testing::TestWorld world;
    std::unique_ptr<engine::toolkit::ManagerRegistry> registry;
};

} // namespace persistence_tests
