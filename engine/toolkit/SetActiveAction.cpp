/*
 * Sets the target's active flag to the configured value, whoever triggered it; a null handle
 * throws with the field's name and this action's type.
 */
#include "engine/toolkit/SetActiveAction.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

ENGINE_REFLECT(SetActiveAction, "Engine.Toolkit.SetActiveAction", Action) {
    type.Field("target", &SetActiveAction::target);
    type.Field("active", &SetActiveAction::active);
}

void SetActiveAction::Execute(SceneObject*) {
    SceneObject* object = target.Get();
    if (!object) throw MissingReferenceError("target", TypeName());
    object->SetActive(active);
}

} // namespace engine::toolkit
