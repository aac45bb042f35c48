/*
 * Keeps the settings and progress stores in memory and moves them to and from their files through
 * DataStorage. SaveData ends in Put, which changes the store chosen by the type and writes it at
 * once; DeleteData writes the same way after a removal. The whole-store loads and saves also run
 * the OnLoad or OnSave actions, and log a std::exception instead of passing it on.
 */
#include "game/foundation/persistence/GameSaveManager.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/persistence/DataStorage.h"

namespace Managers {

ENGINE_REFLECT(GameSaveManager, "Managers.GameSaveManager", engine::toolkit::Manager) {
    type.Field("OnLoad", &GameSaveManager::OnLoad);
    type.Field("OnSave", &GameSaveManager::OnSave);
}

void GameSaveManager::CreationStep() {
    _systemSaveEntries.Clear();
    _currentUserSaveEntries.Clear();
    // When both loads succeed, OnLoad runs twice: first with the settings read and the progress
    // store still empty, then with both filled.
    LoadSystemSave();
    LoadUserSave(0);
}

void GameSaveManager::Put(SaveFileType type, std::string key, SaveValue value, std::uint8_t index) {
    // The value is in memory before the write starts, so it stays there if the write fails. The
    // index is only handed on to DataStorage; it selects no other store and leaves
    // _currentProgressIndex alone.
    StoreOf(type).Set(std::move(key), std::move(value));
    Write(type, index);
}

// OnSave does not run on this path, and an exception from DataStorage is not caught here but
// reaches the caller of SaveData or DeleteData.
void GameSaveManager::Write(SaveFileType type, std::uint8_t index) {
    // A type that names no file keeps the value in the progress store, but no file is guessed
    // for it: the write fails with a log line.
    DataStorage::SaveToFile(type, StoreOf(type), index);
}

void GameSaveManager::LogNull(SaveFileType type, std::string_view key) {
    engine::Log::Error(engine::text::Format("Saved player data ({0}): {1} is null", SaveFileTypeName(type), key));
}

void GameSaveManager::LogNotConvertible(const std::string& typeName) {
    engine::Log::Error(engine::text::Format("The JSON object cannot be converted to {0}", typeName));
}

void GameSaveManager::LogNotDeserialized(const std::string& typeName) {
    engine::Log::Error(engine::text::Format("Failed to deserialize to {0}", typeName));
}

void GameSaveManager::DeleteData(SaveFileType type, std::string_view key, std::uint8_t index) {
    if (!StoreOf(type).Remove(key)) {
        engine::Log::Warning(engine::text::Format("Deleted {0} data: {1}", SaveFileTypeName(type), key));
        return;
    }
    Write(type, index);
}

void GameSaveManager::LoadSystemSave() {
    try {
        // The assignment happens only after the file has been read, so a load that throws leaves
        // the store as it was and skips OnLoad.
        _systemSaveEntries = DataStorage::LoadFromFile(SaveFileType::System, 0);
        engine::Log::Error("Load");
        OnLoad.Execute(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Load system error ") + e.what());
    }
}

void GameSaveManager::SaveSystemSave() {
    try {
        DataStorage::SaveToFile(SaveFileType::System, _systemSaveEntries, 0);
        OnSave.Execute(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save system error ") + e.what());
    }
}

void GameSaveManager::LoadUserSave(std::uint8_t index) {
    try {
        // Remembered for the SaveUserSave overload without an index: after LoadUserSave(2) it
        // writes progress file 2.
        _currentProgressIndex = index;
        _currentUserSaveEntries = DataStorage::LoadFromFile(SaveFileType::Progress, index);
        OnLoad.Execute(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Load user error ") + e.what());
    }
}

void GameSaveManager::SaveUserSave(std::uint8_t index) {
    try {
        _currentProgressIndex = index;
        DataStorage::SaveToFile(SaveFileType::Progress, _currentUserSaveEntries, index);
        OnSave.Execute(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save user error ") + e.what());
    }
}

} // namespace Managers
