/*
 * Makes the scene's ambient colour and fog settings known to reflection by name, and keeps the
 * component in the running render lists' lightings from its enable step until its disable step.
 */
#include "engine/render/SceneLighting.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"

namespace engine::render {

ENGINE_REFLECT(SceneLighting, "Engine.Render.SceneLighting", Component) {
    type.Field("ambientColor", &SceneLighting::ambientColor);
    type.Field("fog", &SceneLighting::fog);
    type.Field("fogColor", &SceneLighting::fogColor);
    type.Field("fogStart", &SceneLighting::fogStart);
    type.Field("fogEnd", &SceneLighting::fogEnd);
}

void SceneLighting::EnableStep() {
    RenderLists::Running().lightings.Add(*this);
}

void SceneLighting::DisableStep() {
    RenderLists::Running().lightings.Remove(*this);
}

} // namespace engine::render
