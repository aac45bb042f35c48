#pragma once
// The save-store tests' world: a data folder of its own per test, the salt set, and the file
// layer's real calls put back afterwards.

#include "engine/platform/Application.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace persistence_test {

namespace fs = std::filesystem;
using Managers::DataStorage;
using Managers::GameSaveManager;

inline constexpr const char* kSalt = "abcdefghijklmnop01234567";

// The data folder of a test world with the save salt set and the file layer reset afterwards.
class SaveStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt(kSalt);
        DataStorage::ForgetUnreadable();
    }
    void TearDown() override {
        DataStorage::ResetOps();
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }
    // A manager as at a start of the game: it reads both files when created.
    GameSaveManager& Start() { return world.Object("GameSaveManager").Attach<GameSaveManager>(); }
    fs::path File(const char* name) const { return world.DataFolder() / name; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    engine::testing::TestWorld world;
};

} // namespace persistence_test
