#include "engine/render/SceneLighting.h"

#include "engine/reflect/Reflect.h"

namespace engine::render {

ENGINE_REFLECT(SceneLighting, "Engine.Render.SceneLighting", Component) {
    type.Field("ambientColor", &SceneLighting::ambientColor);
    type.Field("fog", &SceneLighting::fog);
    type.Field("fogColor", &SceneLighting::fogColor);
    type.Field("fogStart", &SceneLighting::fogStart);
    type.Field("fogEnd", &SceneLighting::fogEnd);
}

} // namespace engine::render
