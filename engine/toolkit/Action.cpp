/*
 * Runs lists of polymorphic actions in order, keeping a failure in one from stopping the others.
 * ActionList::Execute passes its list to RunActions, which logs whatever an action throws together
 * with a context object.
 */
#include "engine/toolkit/Action.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

#include <typeindex>

namespace engine::toolkit {

ENGINE_REFLECT(Action, "Engine.Toolkit.Action") {}

ENGINE_REFLECT(ActionList, "Engine.Toolkit.ActionList") {
    type.Field("actions", &ActionList::actions);
}

const std::string& Action::TypeName() const {
    // typeid of the dereferenced pointer gives the most derived type, so a subclass is looked up
    // under its own entry.
    if (const reflect::TypeInfo* type = reflect::TypeRegistry::Find(std::type_index(typeid(*this))))
        return type->Name();
    static const std::string unregistered = "(unregistered action type)";
    return unregistered;
}

MissingReferenceError::MissingReferenceError(std::string_view field, std::string_view typeName)
    : std::runtime_error(std::string(field) + " of " + std::string(typeName) + " is not set.") {}

void RunActions(const std::vector<std::unique_ptr<Action>>& actions, SceneObject* instigator,
                const EngineObject* context) {
    if (!context) context = instigator;
    // By index: an action may append to the very list being run.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The raw pointer stays valid if the list reallocates, since only the unique_ptr moves.
        // The size is read again each turn, so appended actions run in this same pass.
        Action* action = actions[i].get();
        if (!action) continue;
        try {
            action->Execute(instigator);
        } catch (const std::exception& e) {
            Log::Exception(e, context);
        } catch (...) {
            Log::Exception("Unknown failure in " + action->TypeName(), context);
        }
    }
}

void ActionList::Execute(SceneObject* instigator, const EngineObject* context) const {
    RunActions(actions, instigator, context);
}

} // namespace engine::toolkit
