#pragma once
// A material file (catalog kind "material"): one material that every renderer naming the file
// shares, so changing it (a biome's colours) changes every platform drawn with it. The file is
// a material description (MaterialDescription.h) as JSON:
//     {"name": "Amber", "shader": "Lit", "color": [0.9, 0.6, 0.3], "texture": "Textures/Rock.png",
//      "colors": [{"name": "_OutlineColor", "value": "#2A1A10"}],
//      "floats": [{"name": "_OutlineWidth", "value": 0.03}]}
// Its picture is loaded with the material and held for as long as the material asset lives.
// Renderers that want to differ take their own copies (ModelRenderer::Materials()).
// Main thread only.

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

namespace engine::render {

class MaterialAsset : public Asset {
public:
    static constexpr std::string_view KindName = "material";
    // Holds the material and a use of its picture asset (may be null).
    MaterialAsset(std::shared_ptr<Material> material, std::shared_ptr<void> picture)
        : _material(std::move(material)), _picture(std::move(picture)) {}

    // The material every user of this file shares.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }

private:
    std::shared_ptr<Material> _material;
    std::shared_ptr<void> _picture;
};

} // namespace engine::render
