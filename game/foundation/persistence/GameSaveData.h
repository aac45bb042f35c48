#pragma once
// The record of one save of per-object state (which scene was running, and each saveable
// object's state as JSON text under its save key), and the small state records that saveable
// objects capture.

#include "engine/platform/Application.h"
#include "game/foundation/persistence/SaveStore.h"
#include "game/foundation/persistence/VolumeProfileType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Shared::Objects {

// One object's state: its save key and the JSON text of what it captured.
struct SaveStateEntry {
    std::string Key;
    std::string State;
};

class GameSaveData {
public:
    // The name the save was made under.
    std::string SaveName;
    // When the save was made, local time (kept in memory only; nothing reads it back).
    engine::platform::LocalDateTime SaveTime;
    // The active scene's index in the scene list.
    std::int32_t CurrentLevelIndex = 0;
    // The active scene's name.
    std::string CurrentScene;
    // The states in the order they were last set.
    std::vector<SaveStateEntry> stateEntries;

    // Stores the state's indented plain JSON under the key, as the last entry; an entry already
    // under the key is dropped.
    void SetState(const std::string& key, const Managers::SaveValue& state);
    // The state text of the first entry with exactly this key; empty when there is none.
    std::string GetState(std::string_view key) const;
    // The entry list itself.
    std::vector<SaveStateEntry>& GetAllStates() { return stateEntries; }
    const std::vector<SaveStateEntry>& GetAllStates() const { return stateEntries; }
};

// The cat controller's state: empty, the controller keeps nothing of its own in a save.
class PlayerSaveData {};

// A saved flag; level triggers keep "triggered" in Value.
struct BoolSaveData {
    bool Value = false;
    // Never set; kept so the record's shape stays as saves have it.
    bool Value2 = false;
};

// One volume profile's switch: {"VolumeProfileType": 2, "IsActive": true}.
struct VolumeSaveData {
    VolumeSaveData() = default;
    // A profile and its flag.
    VolumeSaveData(Entities::Player::VolumeProfileType type, bool isActive)
        : VolumeProfileType(type), IsActive(isActive) {}

    Entities::Player::VolumeProfileType VolumeProfileType = Entities::Player::VolumeProfileType::Profile1;
    bool IsActive = false;
};

} // namespace Shared::Objects
