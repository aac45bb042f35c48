#include "engine/animation/ComponentCalls.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <exception>
#include <string>

namespace engine::animation {

namespace {

reflect::Argument ToArgument(const toolkit::OperationArgument& argument, SceneObject* instigator) {
    using Kind = toolkit::OperationArgumentKind;
    switch (argument.kind) {
    case Kind::Bool:
        return argument.boolValue;
    case Kind::Int:
        return argument.intValue;
    case Kind::Float:
        return argument.floatValue;
    case Kind::Text:
        return argument.textValue;
    case Kind::Object:
        return static_cast<EngineObject*>(argument.objectValue.Get());
    case Kind::Component:
        return static_cast<EngineObject*>(argument.componentValue.Get());
    case Kind::Instigator:
        return static_cast<EngineObject*>(instigator);
    }
    return std::monostate{};
}

} // namespace

int CallOnComponents(SceneObject& target, std::string_view operation,
                     const std::vector<toolkit::OperationArgument>& arguments, SceneObject* instigator,
                     std::string_view source) {
    std::vector<reflect::Argument> values;
    values.reserve(arguments.size());
    for (const toolkit::OperationArgument& argument : arguments)
        values.push_back(ToArgument(argument, instigator));

    // A hook may attach or remove components; walk handles taken before the first call.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target.Components()) {
        const reflect::Instance instance = reflect::InstanceOf(*component);
        if (instance.type && instance.type->HasOperation(operation)) receivers.emplace_back(component.get());
    }
    int called = 0;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component) continue;
        try {
            std::string error;
            if (!reflect::InvokeOperation(*component, operation, values, error))
                Log::Error(std::string(source) + " '" + std::string(operation) + "' could not call " +
                               component->TypeName() + ": " + error,
                           component);
            else
                ++called;
        } catch (const std::exception& e) {
            Log::Exception(e, component);
        }
    }
    if (receivers.empty())
        Log::Warning(std::string(source) + " '" + std::string(operation) + "' has no receiver on '" +
                         target.Name() + "'",
                     &target);
    return called;
}

} // namespace engine::animation
