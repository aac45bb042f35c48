#pragma once
// The scene-configured actions that start the game and place the cat.

#include "engine/toolkit/Action.h"
#include "engine/toolkit/LoadLevelAction.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Shared::Actions {

// Chooses the level from the progress file, loads it and sends "LOAD_GAME".
class SelectSceneAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Shared.Actions.SelectSceneAction")
public:
    static constexpr std::string_view LevelIndexKey = "GameLevelIndex";
    static constexpr std::string_view LoadGameMessage = "LOAD_GAME";

    // The level-loading actions, one per level (editor-set).
    std::vector<std::unique_ptr<engine::toolkit::LoadLevelAction>> levelActions;

    void Execute(engine::SceneObject* instigator) override;
    // Runs the level action at that index with no instigator.
    void LoadSceneByIndex(int levelIndex);
};

// Runs its level-selecting action with no instigator.
class InitGameAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Shared.Actions.InitGameAction")
public:
    std::unique_ptr<SelectSceneAction> loadSceneAction; // editor-set

    void Execute(engine::SceneObject* instigator) override;
};

// Registers its own scene object as the spawn point.
class SetSpawnPointAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Shared.Actions.SetSpawnPointAction")
public:
    // The object that holds this action; actions do not know their host, so the scene names it
    // (editor-set).
    engine::Ref<engine::SceneObject> owner;

    void Execute(engine::SceneObject* instigator) override;
};

// Moves the instigator to the registered spawn point.
class CustomFactorySpawn : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Shared.Actions.CustomFactorySpawn")
public:
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Shared::Actions
