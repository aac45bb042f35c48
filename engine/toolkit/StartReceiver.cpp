/*
 * Runs the action list on the first-frame step, with the component's own object as instigator and
 * itself as context.
 */
#include "engine/toolkit/StartReceiver.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

ENGINE_REFLECT(StartReceiver, "Engine.Toolkit.StartReceiver", Component) {
    type.Field("actions", &StartReceiver::actions);
}

void StartReceiver::FirstFrameStep() { actions.Execute(&Owner(), this); }

} // namespace engine::toolkit
