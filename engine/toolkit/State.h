#pragma once
// One state of a named-state machine: sits on a child object of the machine, and that
// object's name is the state's name.

#include "engine/core/Component.h"
#include "engine/toolkit/Action.h"

namespace engine::toolkit {

class State : public Component {
    ENGINE_TYPE_NAME("Engine.Toolkit.State")
public:
    // Run after the state's object was activated (editor-set).
    ActionList enterActions;
    // Run before the state's object is deactivated (editor-set).
    ActionList exitActions;

    // The state's name: its object's name.
    const std::string& StateName() const;
    // Runs the enter actions with the state's object as instigator.
    void RunEnterActions();
    // Runs the exit actions likewise.
    void RunExitActions();
};

} // namespace engine::toolkit
