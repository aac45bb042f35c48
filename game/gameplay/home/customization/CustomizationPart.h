#pragma once
// One part of the catalogue, a data asset (Data/Customization/Parts/*.json): the catalogue's
// record of the part, its preview, the model worn on the cat and how that model or the fur is
// coloured. Shared read-only by everyone who loads it; code that needs its own copy clones it.

#include "engine/assets/Asset.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/DataRecord.h"
#include "engine/math/Color.h"
#include "engine/reflect/AssetRef.h"
#include "engine/render/MaterialAsset.h"
#include "game/gameplay/home/customization/CustomizationData.h"

#include <vector>

namespace Objects::Customizations {

class CustomizationPart : public engine::DataRecord {
public:
    CustomizationData data;
    // Shown by the menus.
    engine::AssetRef<engine::TextureAsset> preview;
    // The model worn on the cat; furs have none.
    engine::AssetRef<engine::TemplateAsset> partTemplate;
    // Opaque white leaves a model's own colours alone; a fur always takes it.
    engine::Color colorOverride = engine::Color::White;
    // The fur's main texture; furs only.
    engine::AssetRef<engine::TextureAsset> textureOverride;
    // The worn model's renderers take these by index, in child order.
    std::vector<engine::AssetRef<engine::render::MaterialAsset>> materials;

    // True for the stand-in a failed look-up gives: it names no part.
    bool IsEmpty() const { return data.objectName.empty(); }
};

} // namespace Objects::Customizations
