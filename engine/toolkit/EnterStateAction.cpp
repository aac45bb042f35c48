/*
 * Resolves the machine handle when the action executes and hands the state name on; a null handle
 * throws, whereas an unknown name gets only the machine's warning.
 */
#include "engine/toolkit/EnterStateAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/toolkit/StateMachine.h"

namespace engine::toolkit {

ENGINE_REFLECT(EnterStateAction, "Engine.Toolkit.EnterStateAction", Action) {
    type.Field("stateMachine", &EnterStateAction::stateMachine);
    type.Field("state", &EnterStateAction::state);
}

void EnterStateAction::Execute(SceneObject*) {
    StateMachine* machine = stateMachine.Get();
    if (!machine) throw MissingReferenceError("stateMachine", TypeName());
    machine->EnterState(state);
}

} // namespace engine::toolkit
