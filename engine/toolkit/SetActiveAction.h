#pragma once
// Switches an object's own active flag.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/Action.h"

namespace engine::toolkit {

class SetActiveAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.SetActiveAction")
public:
    // The object to switch (editor-set).
    Ref<SceneObject> target;
    // The flag to give it (editor-set).
    bool active = true;

    // Sets the target's own active flag; fails when the target is not set.
    void Execute(SceneObject* instigator) override;
};

} // namespace engine::toolkit
