#pragma once
// How content describes a material: a shader, the main colour, an optional main texture by
// address and any further named colours and numbers. Scenes write it inline on a renderer:
//     {"shader": "Lit", "color": [0.8, 0.4, 0.2], "colors": [{"name": "_OutlineColor", "value": "#202020"}]}
// or name a material file that renderers share (MaterialAsset.h):
//     {"asset": {"$asset": "Materials/Amber.json"}}

#include "engine/math/Color.h"
#include "engine/reflect/AssetRef.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// A named colour property of a description.
struct MaterialColorValue {
    std::string name;
    Color value = Color::White;
};

// A named number property of a description.
struct MaterialFloatValue {
    std::string name;
    float value = 0.0f;
};

struct MaterialDescription {
    // The material's name (editor-set).
    std::string name;
    // "Lit", "Unlit", "Transparent", "Additive", "Outline" or "Glitch" (editor-set).
    std::string shader = "Lit";
    // The main colour, "_Color" (editor-set).
    Color color = Color::White;
    // The address of the main texture, "_BaseColorMap", or empty (editor-set).
    std::string texture;
    // Further colours (editor-set).
    std::vector<MaterialColorValue> colors;
    // Further numbers (editor-set).
    std::vector<MaterialFloatValue> floats;
    // A material file to share instead of the values above (editor-set).
    AssetRef<MaterialAsset> asset;

    // The shared material of `asset` when it names one; else a new material with these values,
    // whose texture arrives once its load completes (a failed load is logged and leaves the
    // material without it).
    std::shared_ptr<Material> Build() const;
};

} // namespace engine::render
