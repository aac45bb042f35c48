#pragma once
// Enters a named state of a state machine.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/Action.h"

#include <string>

namespace engine::toolkit {

class StateMachine;

class EnterStateAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.EnterStateAction")
public:
    // The machine (editor-set).
    Ref<StateMachine> stateMachine;
    // The state's name (editor-set).
    std::string state;

    // Enters the state; fails when the machine is not set.
    void Execute(SceneObject* instigator) override;
};

} // namespace engine::toolkit
