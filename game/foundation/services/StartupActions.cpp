/*
 * Starts the game and places objects at a spawn point. InitGameAction hands over to its
 * SelectSceneAction, which reads the stored level index, runs the matching load action and then
 * sends the load message. SetSpawnPointAction and CustomFactorySpawn meet through PlayerManager:
 * the first registers an object there and the second reads it back, so registration has to come
 * first for a move to happen. An unset action or a missing manager throws MissingReferenceError.
 */
#include "game/foundation/services/StartupActions.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/PlayerManager.h"

#include <stdexcept>

namespace Shared::Actions {

ENGINE_REFLECT(SelectSceneAction, "Shared.Actions.SelectSceneAction", engine::toolkit::Action) {
    type.Field("levelActions", &SelectSceneAction::levelActions);
}
ENGINE_REFLECT(InitGameAction, "Shared.Actions.InitGameAction", engine::toolkit::Action) {
    type.Field("loadSceneAction", &InitGameAction::loadSceneAction);
}
ENGINE_REFLECT(SetSpawnPointAction, "Shared.Actions.SetSpawnPointAction", engine::toolkit::Action) {
    type.Field("owner", &SetSpawnPointAction::owner);
}
ENGINE_REFLECT(CustomFactorySpawn, "Shared.Actions.CustomFactorySpawn", engine::toolkit::Action) {}

void InitGameAction::Execute(engine::SceneObject*) {
    if (!loadSceneAction) throw engine::toolkit::MissingReferenceError("loadSceneAction", TypeName());
    loadSceneAction->Execute(nullptr);
}

void SelectSceneAction::Execute(engine::SceneObject*) {
    auto* save = engine::toolkit::Managers::Get<Managers::GameSaveManager>();
    if (!save) throw engine::toolkit::MissingReferenceError("GameSaveManager", TypeName());
    int levelIndex = save->GetData<int>(Managers::SaveFileType::Progress, LevelIndexKey);
    engine::Log::Error(engine::text::Format("levelIndex {0}", levelIndex));
    // The index comes from a file the player can edit; a bad one must not keep the game from starting.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levelActions.size()) {
        engine::Log::Warning(
            engine::text::Format("Level index {0} is out of range; loading level 0", levelIndex));
        // With three level actions the indices 0 to 2 pass, while 3 and -1 both become 0. An empty
        // list still ends in the exception of LoadSceneByIndex, where 0 is out of range too.
        levelIndex = 0;
    }
    LoadSceneByIndex(levelIndex);
    // Reached only once the load action has returned; an exception on the way leaves the message
    // unsent.
    engine::toolkit::Messages::Send(LoadGameMessage);
}

void SelectSceneAction::LoadSceneByIndex(int levelIndex) {
    // Checked again because this method is public and may get an index that Execute has not
    // corrected.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levelActions.size())
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    auto& action = levelActions[static_cast<std::size_t>(levelIndex)];
    if (!action) throw engine::toolkit::MissingReferenceError("levelActions", TypeName());
    action->Execute(nullptr);
}

void SetSpawnPointAction::Execute(engine::SceneObject*) {
    auto* players = engine::toolkit::Managers::Get<Managers::PlayerManager>();
    if (!players) throw engine::toolkit::MissingReferenceError("PlayerManager", TypeName());
    players->RegisterSpawnPoint(owner.Get());
}

void CustomFactorySpawn::Execute(engine::SceneObject* instigator) {
    // Nothing to move, so this returns before the manager lookup and does not throw.
    if (!instigator) return;
    auto* players = engine::toolkit::Managers::Get<Managers::PlayerManager>();
    if (!players) throw engine::toolkit::MissingReferenceError("PlayerManager", TypeName());
    engine::SceneObject* spawn = players->SpawnPoint();
    // Without a registered spawn point the instigator stays where it is.
    if (!spawn) return;
    instigator->GetTransform().SetPositionAndRotation(spawn->GetTransform().Position(),
                                                      spawn->GetTransform().Rotation());
}

} // namespace Shared::Actions
