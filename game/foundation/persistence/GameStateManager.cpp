/*
 * Collects the states of the registered SaveComponents into one GameSaveData and hands them back
 * after a load. SaveGame sets _currentSave first, then each component's SaveState calls back into
 * SaveObjectState, and the filled record goes to GameSaveManager. LoadGame fills _pendingStates,
 * from which registered components take their state at once and later ones when they register.
 * Components are keyed by SaveObjectId but states by GetSaveKey, so a key of one map finds nothing
 * in the other.
 */
#include "game/foundation/persistence/GameStateManager.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <stdexcept>
#include <vector>

namespace Managers {

ENGINE_REFLECT(GameStateManager, "Managers.GameStateManager", engine::toolkit::Manager) {
    type.Operation("SaveGame", &GameStateManager::SaveGame);
    type.Operation("LoadGame", &GameStateManager::LoadGame);
}

namespace {
using ComponentRefs = std::vector<engine::Ref<Shared::Components::SaveComponent>>;

// The registry's components as they are now: a capture or a restore may register or leave.
template <class Registry> ComponentRefs Snapshot(const Registry& registry) {
    ComponentRefs out;
    out.reserve(registry.size());
    for (const auto& entry : registry)
        out.push_back(entry.second);
    return out;
}
} // namespace

// The first live component keeps an id. A second one with the same id is turned away without a log
// line, gets no pending state here and is not captured by SaveGame.
void GameStateManager::RegisterSaveComponent(SaveComponent& component) {
    const std::string id = component.SaveObjectId();
    if (auto found = _saveComponents.find(id); found != _saveComponents.end()) {
        // An entry whose component is gone without leaving (a destroy step not calling the
        // base) would otherwise lock its id out for good.
        if (found->second) return;
        _saveComponents.erase(id);
    }
    _saveComponents.insert_or_assign(id, engine::Ref<SaveComponent>(component));
    TryApplyPendingState(component);
}

void GameStateManager::TryApplyPendingState(SaveComponent& component) {
    if (!_currentSave) return;
    const std::string key = component.GetSaveKey();
    auto found = _pendingStates.find(key);
    if (found == _pendingStates.end()) return;
    // A copy, because RestoreState runs foreign code that may register components and so change
    // _pendingStates, leaving the iterator stale. The erase below goes by key for the same reason,
    // and comes last so that a restore that throws keeps its state pending.
    const std::string state = found->second;
    component.RestoreState(state);
    _pendingStates.erase(key);
}

void GameStateManager::UnRegisterSaveComponent(SaveComponent& component) {
    const std::string id = component.SaveObjectId();
    auto found = _saveComponents.find(id);
    // A duplicate that was never registered must not take the original's entry with it.
    if (found == _saveComponents.end() || found->second != engine::Ref<SaveComponent>(component)) return;
    _saveComponents.erase(id);
}

void GameStateManager::SaveObjectState(const std::string& key, const SaveValue& state) {
    if (!_currentSave) throw std::logic_error("No save in progress for the state of " + key);
    _currentSave->SetState(key, state);
}

std::string GameStateManager::GetObjectState(std::string_view key) const {
    return _currentSave ? _currentSave->GetState(key) : std::string();
}

void GameStateManager::SaveGame(const std::string& saveName) {
    // A new object for each save: the progress store shares the previous record by pointer, so
    // refilling that one would change the stored value while states are still being collected.
    auto save = std::make_shared<GameSaveData>();
    save->SaveName = saveName;
    save->SaveTime = engine::platform::Application::LocalNow();
    const engine::Scene& scene = GetWorld().ActiveScene();
    save->CurrentLevelIndex = scene.Index();
    save->CurrentScene = scene.Name();
    // Has to precede the captures, since SaveObjectState writes into _currentSave and throws when
    // there is none.
    _currentSave = std::move(save);

    // The snapshot holds references, not owners, so each is checked again: an earlier capture may
    // have destroyed a later component. One that registers during the loop is not captured this
    // time.
    for (const auto& component : Snapshot(_saveComponents))
        if (SaveComponent* live = component.Get()) live->SaveState();

    auto* store = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!store) return;
    store->SaveData(SaveFileType::Progress, std::string(SaveKey), _currentSave);
    // Runs the OnSave actions too, which the single-key write in SaveData does not.
    store->SaveUserSave();
}

void GameStateManager::LoadGame(const std::string& saveName) {
    auto* store = engine::toolkit::Managers::Get<GameSaveManager>();
    if (!store) return;
    // This is the stored object itself if the record was set in this run, or a new one converted
    // from file data. An absent key gives null, while a value that cannot be converted gives a
    // default record without states.
    _currentSave = store->GetData<std::shared_ptr<GameSaveData>>(SaveFileType::Progress, saveName);
    if (!_currentSave) return;

    // States from an earlier load that no component claimed are dropped here, so they cannot reach
    // an object that registers later.
    _pendingStates.clear();
    for (const auto& entry : _currentSave->GetAllStates())
        _pendingStates.insert_or_assign(entry.Key, entry.State);
    for (const auto& component : Snapshot(_saveComponents))
        if (SaveComponent* live = component.Get()) TryApplyPendingState(*live);
}

} // namespace Managers
