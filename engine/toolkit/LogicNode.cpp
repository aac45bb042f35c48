/*
 * Hands a callable list to RunActions with instigator and context unchanged, and registers the
 * logic node base without fields of its own.
 */
#include "engine/toolkit/LogicNode.h"

#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

void CallableList::Call(SceneObject* instigator, const EngineObject* context) const {
    RunActions(callables, instigator, context);
}

ENGINE_REFLECT(CallableList, "Engine.Toolkit.CallableList") {
    type.Field("callables", &CallableList::callables);
}

ENGINE_REFLECT(LogicNode, "Engine.Toolkit.LogicNode", Action) {}

} // namespace engine::toolkit
