/*
 * Finds the components that have a named operation and invokes it on each, isolating failures.
 * Arguments are converted first, then receivers are gathered, and only then does the first call
 * run, so neither a bad argument nor a changing component list can disturb a round halfway.
 */
#include "engine/animation/ComponentCalls.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <exception>
#include <string>

namespace engine::animation {

int CallOnComponents(SceneObject& target, std::string_view operation,
                     const std::vector<toolkit::OperationArgument>& arguments, SceneObject* instigator,
                     std::string_view source, bool searchParents) {
    std::vector<reflect::Argument> values;
    values.reserve(arguments.size());
    try {
        for (const toolkit::OperationArgument& argument : arguments)
            values.push_back(toolkit::ToArgument(argument, instigator));
    } catch (const std::exception& e) {
        Log::Error(std::string(source) + " '" + std::string(operation) + "': " + e.what(), &target);
        // One argument that fails to convert cancels the whole call before any component has run.
        return 0;
    }

    // A hook may attach or remove components; walk handles taken before the first call.
    std::vector<Ref<Component>> receivers;
    // Stops at the first object that yields a receiver; without searchParents the step gives null
    // and only the target is looked at.
    for (SceneObject* object = &target; object && receivers.empty();
         object = searchParents ? object->Parent() : nullptr)
        for (const auto& component : object->Components()) {
            const reflect::Instance instance = reflect::InstanceOf(*component);
            if (instance.type && instance.type->HasOperation(operation))
                receivers.emplace_back(component.get());
        }
    int called = 0;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // An earlier hook may have removed this component; it is skipped and not counted.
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
    // Tests what was found, not what succeeded, so receivers that refused or threw don't cause
    // this warning as well.
    if (receivers.empty())
        Log::Warning(std::string(source) + " '" + std::string(operation) + "' has no receiver on '" +
                         target.Name() + (searchParents ? "' or its parents" : "'"),
                     &target);
    return called;
}

} // namespace engine::animation
