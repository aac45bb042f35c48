#pragma once
// The registry of per-object saved state: every SaveComponent registers here while it exists;
// a save collects each one's state into a GameSaveData kept in the progress file, and a load
// hands the states back to their objects, now or when they register.

#include "engine/core/Object.h"
#include "engine/toolkit/Manager.h"
#include "game/foundation/framework/SerializableDictionary.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/foundation/persistence/SaveComponent.h"
#include "game/foundation/persistence/SaveStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace Managers {

class GameStateManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.GameStateManager")
public:
    using SaveComponent = Shared::Components::SaveComponent;
    using GameSaveData = Shared::Objects::GameSaveData;

    // The progress-file key every save is stored under, whatever its name.
    static constexpr std::string_view SaveKey = "TEST_SAVE";

    // Adds the component under its SaveObjectId unless the id is taken; an added one gets its
    // pending state at once.
    void RegisterSaveComponent(SaveComponent& component);
    // After a load: restores the state waiting under the component's save key and drops it.
    void TryApplyPendingState(SaveComponent& component);
    // Removes the entry under the component's SaveObjectId when it holds this very component.
    void UnRegisterSaveComponent(SaveComponent& component);
    // Records a state in the current save; throws std::logic_error when no save is in progress.
    void SaveObjectState(const std::string& key, const SaveValue& state);
    // The state under the key in the current save; empty without one.
    std::string GetObjectState(std::string_view key) const;
    // Captures every registered component into a new record and writes it under SaveKey.
    void SaveGame(const std::string& saveName);
    // Reads the record stored under saveName and hands its states out.
    void LoadGame(const std::string& saveName);

    // The registered components by SaveObjectId, in registration order.
    const Vantorel::Api::Utilities::SerializableDictionary<std::string, engine::Ref<SaveComponent>>&
    SaveComponents() const {
        return _saveComponents;
    }
    // The record of the last save or load, or nullptr.
    const std::shared_ptr<GameSaveData>& CurrentSave() const { return _currentSave; }

private:
    Vantorel::Api::Utilities::SerializableDictionary<std::string, engine::Ref<SaveComponent>> _saveComponents;
    Vantorel::Api::Utilities::SerializableDictionary<std::string, std::string> _pendingStates;
    std::shared_ptr<GameSaveData> _currentSave;
};

} // namespace Managers
