/*
 * Lists the fields of the description structs for reflection, so that content can fill them by
 * name, and builds a Material from the values. Build returns either the shared material of a named
 * file or a new material for each call, and a new one may be handed out before its texture has
 * arrived.
 */
#include "engine/render/MaterialDescription.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PictureTexture.h"

namespace engine::render {

ENGINE_REFLECT(MaterialColorValue, "Engine.Render.MaterialColorValue") {
    type.Field("name", &MaterialColorValue::name);
    type.Field("value", &MaterialColorValue::value);
}

ENGINE_REFLECT(MaterialFloatValue, "Engine.Render.MaterialFloatValue") {
    type.Field("name", &MaterialFloatValue::name);
    type.Field("value", &MaterialFloatValue::value);
}

// These strings are the keys in material files, which LoadMaterial reads through this list;
// renaming one changes the file format.
ENGINE_REFLECT(MaterialDescription, "Engine.Render.MaterialDescription") {
    type.Field("name", &MaterialDescription::name);
    type.Field("shader", &MaterialDescription::shader);
    type.Field("color", &MaterialDescription::color);
    type.Field("texture", &MaterialDescription::texture);
    type.Field("colors", &MaterialDescription::colors);
    type.Field("floats", &MaterialDescription::floats);
    type.Field("asset", &MaterialDescription::asset);
}

std::shared_ptr<Material> MaterialDescription::Build() const {
    // When the asset resolves, the other fields are ignored. When Get gives null, the inline
    // values below are used.
    if (const MaterialAsset* shared = asset.Get()) return shared->SharedMaterial();
    // Only a warning: the material is still made with the unknown shader name.
    if (!Material::IsKnownShader(shader))
        Log::Warning("Material '" + name + "': unknown shader '" + shader + "'");
    auto material = std::make_shared<Material>(shader, name);
    material->SetMainColor(color);
    // Set in list order after the main colour, so for a repeated name the later entry is set last.
    for (const MaterialColorValue& value : colors)
        material->SetColor(value.name, value.value);
    for (const MaterialFloatValue& value : floats)
        material->SetFloat(value.name, value.value);
    if (!texture.empty()) {
        // Held weakly: a material that nobody uses any more need not wait for its picture.
        std::weak_ptr<Material> target = material;
        // The callback owns a copy of the address because the description may be gone by the time
        // the load completes.
        Assets::Load<TextureAsset>(texture).OnCompleted([target, address = texture](const auto& handle) {
            auto picture = handle.Result();
            if (!picture) {
                Log::Error("Material texture '" + address + "' did not load: " + handle.Error());
                return;
            }
            // One texture per picture file, however many materials show it.
            if (auto live = target.lock()) live->SetMainTexture(TextureOfPicture(picture));
        });
    }
    return material;
}

} // namespace engine::render
