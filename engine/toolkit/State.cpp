/*
 * Reads a state's name from its object on each call, so a rename takes effect at once, and runs
 * the action lists when StateMachine asks.
 */
#include "engine/toolkit/State.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

ENGINE_REFLECT(State, "Engine.Toolkit.State", Component) {
    type.Field("enterActions", &State::enterActions);
    type.Field("exitActions", &State::exitActions);
}

const std::string& State::StateName() const {
    return Owner().Name();
}

void State::RunEnterActions() {
    enterActions.Execute(&Owner(), this);
}

void State::RunExitActions() {
    exitActions.Execute(&Owner(), this);
}

} // namespace engine::toolkit
