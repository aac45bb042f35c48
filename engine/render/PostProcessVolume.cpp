#include "engine/render/PostProcessVolume.h"

#include "engine/reflect/Reflect.h"

namespace engine::render {

ENGINE_REFLECT(PostProcessParameter, "Engine.Render.PostProcessParameter") {
    type.Field("name", &PostProcessParameter::name);
    type.Field("value", &PostProcessParameter::value);
}

ENGINE_REFLECT(PostProcessOverride, "Engine.Render.PostProcessOverride") {
    type.Field("type", &PostProcessOverride::type);
    type.Field("active", &PostProcessOverride::active);
    type.Field("parameters", &PostProcessOverride::parameters);
}

ENGINE_REFLECT(PostProcessProfile, "Engine.Render.PostProcessProfile") {
    type.Field("overrides", &PostProcessProfile::overrides);
}

ENGINE_REFLECT(PostProcessVolume, "Engine.Render.PostProcessVolume", Component) {
    type.Field("weight", &PostProcessVolume::weight);
    type.Field("profile", &PostProcessVolume::profile);
}

} // namespace engine::render
