#include "engine/render/Light.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"

namespace engine::render {

ENGINE_REFLECT(Light, "Engine.Render.Light", Component) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("spotAngle", &Light::spotAngle);
}

void Light::EnableStep() {
    RenderLists::Running().lights.Add(*this);
}

void Light::DisableStep() {
    RenderLists::Running().lights.Remove(*this);
}

} // namespace engine::render
