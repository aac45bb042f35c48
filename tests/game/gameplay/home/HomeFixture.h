#pragma once
// The cave home's test world: a data folder that outlives one session (so a second session is a
// restart of the game), the save store and the cat's registry as bare managers, a scene loader
// for the part and decoration templates, and assets built in code instead of read from files.

#include "engine/assets/ContentAssets.h"
#include "engine/platform/Application.h"
#include "engine/reflect/AssetRef.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "tests/engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace home_test {

// A folder removed with the test, shared by every session of it.
using DataFolder = engine::platform::testsupport::TempFolder;

// One run of the game as far as the home goes.
class Session {
public:
    explicit Session(const std::filesystem::path& data) {
        engine::platform::Application::SetDataFolderOverride(data);
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        _registry.CreateManagers({{"Managers.GameSaveManager", engine::toolkit::ManagerSource::BareObject},
                                  {"Managers.GameStateManager", engine::toolkit::ManagerSource::BareObject},
                                  {"Managers.PlayerManager", engine::toolkit::ManagerSource::BareObject}});
    }
    ~Session() {
        world->Shutdown();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Managers::GameSaveManager& Saves() {
        return *engine::toolkit::Managers::Find<Managers::GameSaveManager>();
    }

    // A switched-off root: fields can be set before the component's steps run, then Start().
    engine::SceneObject& Prepared(std::string name) {
        engine::SceneObject& object = world.Object(std::move(name));
        object.SetActive(false);
        return object;
    }

    engine::testing::TestWorld world;

private:
    engine::serialize::SceneLoader _loader{world.GetWorld(), engine::serialize::ContentFiles(".")};
    engine::toolkit::ManagerRegistry _registry{
        world.GetWorld(), [](const std::string&, engine::SceneObject*) { return nullptr; }};
};

// A reference that already holds its asset, as the loader would leave it.
template <class T> engine::AssetRef<T> Holding(std::shared_ptr<T> asset, std::string address) {
    engine::AssetRef<T> ref(std::move(address));
    ref.SetResolved(std::move(asset));
    return ref;
}

// A template asset from its text.
inline std::shared_ptr<engine::TemplateAsset> TemplateOf(const std::string& json) {
    return std::make_shared<engine::TemplateAsset>(nlohmann::ordered_json::parse(json));
}

// A data asset holding a record of T, filled by the caller.
template <class T> std::shared_ptr<engine::DataAsset> DataOf(T record) {
    auto asset = std::make_shared<engine::DataAsset>(engine::reflect::TypeOf<T>());
    *asset->template As<T>() = std::move(record);
    return asset;
}

} // namespace home_test
