/*
 * Calls a named operation on a component through reflection, with arguments configured as data.
 * Execute checks the target, converts each argument with ToArgument and then invokes the
 * operation. Failures leave as exceptions, which RunActions logs when the action runs from a list.
 */
#include "engine/toolkit/CallOperationAction.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <stdexcept>

namespace engine::toolkit {

ENGINE_REFLECT(OperationArgument, "Engine.Toolkit.OperationArgument") {
    type.Field("kind", &OperationArgument::kind);
    type.Field("boolValue", &OperationArgument::boolValue);
    type.Field("intValue", &OperationArgument::intValue);
    type.Field("floatValue", &OperationArgument::floatValue);
    type.Field("textValue", &OperationArgument::textValue);
    type.Field("objectValue", &OperationArgument::objectValue);
    type.Field("componentValue", &OperationArgument::componentValue);
}

ENGINE_REFLECT(CallOperationAction, "Engine.Toolkit.CallOperationAction", Action) {
    type.Field("target", &CallOperationAction::target);
    type.Field("operation", &CallOperationAction::operation);
    type.Field("arguments", &CallOperationAction::arguments);
}

reflect::Argument ToArgument(const OperationArgument& argument, SceneObject* instigator) {
    // Only `kind` decides which field is read; values left in the others are ignored.
    switch (argument.kind) {
    case OperationArgumentKind::Bool:
        return argument.boolValue;
    case OperationArgumentKind::Int:
        return argument.intValue;
    case OperationArgumentKind::Float:
        return argument.floatValue;
    case OperationArgumentKind::Text:
        return argument.textValue;
    case OperationArgumentKind::Object:
        // Cast to EngineObject so that objects, components and the instigator are all handed over
        // as the same pointer type.
        return static_cast<EngineObject*>(argument.objectValue.Get());
    case OperationArgumentKind::Component:
        return static_cast<EngineObject*>(argument.componentValue.Get());
    case OperationArgumentKind::Instigator:
        // Taken from the current run rather than from stored data, and null when there is no
        // instigator.
        return static_cast<EngineObject*>(instigator);
    }
    // Reached when `kind` holds a number outside the enumerators.
    throw std::invalid_argument("unknown argument kind " + std::to_string(static_cast<int>(argument.kind)));
}

void CallOperationAction::Execute(SceneObject* instigator) {
    Component* component = target.Get();
    // Must precede the dereference below, and spares converting arguments for a call that cannot
    // happen.
    if (!component) throw MissingReferenceError("target", TypeName());
    std::vector<reflect::Argument> values;
    values.reserve(arguments.size());
    for (const OperationArgument& argument : arguments)
        values.push_back(ToArgument(argument, instigator));
    std::string error;
    // On a false return, `error` supplies the reason for the message.
    if (!reflect::InvokeOperation(*component, operation, values, error))
        throw std::runtime_error("Cannot call " + operation + " on " + component->Name() + ": " + error +
                                 ".");
}

} // namespace engine::toolkit
