#pragma once
// Loads a level: a scene of the scene list, by name. The scene loader carries the load out at
// the end of the frame, because the action asking for it usually belongs to the scene that
// the load replaces and must be allowed to finish first.

#include "engine/core/Component.h"
#include "engine/toolkit/Action.h"

#include <string>

namespace engine::toolkit {

class LoadLevelAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.LoadLevelAction")
public:
    // The scene's name in the scene list (editor-set).
    std::string scene;
    // Add it to the loaded scenes instead of replacing them (editor-set).
    bool additive = false;

    // Requests the load; fails without a scene name or a running scene loader.
    void Execute(SceneObject* instigator) override;
};

} // namespace engine::toolkit
