/*
 * Registers the fields of the save records with the reflection system and keeps the list of
 * per-object states. SetState turns a value into JSON text and files it under its key, and
 * GetState searches the same list for an exact key. The texts are not interpreted here, so whoever
 * captured a state has to parse it again.
 */
#include "game/foundation/persistence/GameSaveData.h"

#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonWrite.h"

#include <algorithm>

namespace Shared::Objects {

ENGINE_REFLECT(SaveStateEntry, "Shared.Objects.SaveStateEntry") {
    type.Field("Key", &SaveStateEntry::Key);
    type.Field("State", &SaveStateEntry::State);
}

// SaveTime has no registered shape; the file keeps the rest.
ENGINE_REFLECT(GameSaveData, "Shared.Objects.GameSaveData") {
    type.Field("SaveName", &GameSaveData::SaveName);
    type.Field("CurrentLevelIndex", &GameSaveData::CurrentLevelIndex);
    type.Field("CurrentScene", &GameSaveData::CurrentScene);
    type.Field("stateEntries", &GameSaveData::stateEntries);
}

// Registered although it has no fields, because SaveValue::Of asks for the shape of the record it
// stores.
ENGINE_REFLECT(PlayerSaveData, "Shared.Objects.PlayerSaveData") {}

ENGINE_REFLECT(BoolSaveData, "Shared.Objects.BoolSaveData") {
    type.Field("Value", &BoolSaveData::Value);
    type.Field("Value2", &BoolSaveData::Value2);
}

ENGINE_REFLECT(VolumeSaveData, "Shared.Objects.VolumeSaveData") {
    type.Field("VolumeProfileType", &VolumeSaveData::VolumeProfileType);
    type.Field("IsActive", &VolumeSaveData::IsActive);
}

void GameSaveData::SetState(const std::string& key, const Managers::SaveValue& state) {
    // Convert first: a state that cannot be written leaves the old entry in place.
    std::string text = engine::serialize::WriteIndented(state.ToPlainJson());
    // Dropping and appending moves a key that is set again to the end: with A, B stored, setting A
    // leaves B, A.
    std::erase_if(stateEntries, [&](const SaveStateEntry& entry) { return entry.Key == key; });
    stateEntries.push_back(SaveStateEntry{key, std::move(text)});
}

std::string GameSaveData::GetState(std::string_view key) const {
    auto found = std::find_if(stateEntries.begin(), stateEntries.end(),
                              [&](const SaveStateEntry& entry) { return entry.Key == key; });
    // The empty text stands for "no entry"; SaveComponent::LoadState relies on it to skip the
    // restore.
    return found == stateEntries.end() ? std::string() : found->State;
}

} // namespace Shared::Objects
