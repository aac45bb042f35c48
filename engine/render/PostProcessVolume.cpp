/*
 * Registers the post-processing records for reflection under their quoted names, keeps enabled
 * volumes in the running render lists, and looks up overrides and parameters by name. EnableStep
 * and DisableStep work on the same list and must stay a pair. The lookups are linear scans that
 * stop at the first exact match, so a later duplicate is not reached.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"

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

void PostProcessVolume::EnableStep() {
    RenderLists::Running().volumes.Add(*this);
}

void PostProcessVolume::DisableStep() {
    RenderLists::Running().volumes.Remove(*this);
}

float PostProcessOverride::Get(std::string_view name, float fallback) const {
    for (const PostProcessParameter& parameter : parameters)
        if (parameter.name == name) return parameter.value;
    return fallback;
}

void PostProcessOverride::Set(std::string_view name, float value) {
    for (PostProcessParameter& parameter : parameters)
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    // Growing the vector can move its elements, so references to parameters taken before this call
    // may dangle.
    parameters.push_back({std::string(name), value});
}

// Inactive overrides are returned too, so the caller has to check `active`. The pointer goes into
// `overrides` and dies when that vector reallocates.
PostProcessOverride* PostProcessProfile::Find(std::string_view type) {
    for (PostProcessOverride& entry : overrides)
        if (entry.type == type) return &entry;
    return nullptr;
}

const PostProcessOverride* PostProcessProfile::Find(std::string_view type) const {
    // Casting const away is sound only while the other overload just reads.
    return const_cast<PostProcessProfile*>(this)->Find(type);
}

} // namespace engine::render
