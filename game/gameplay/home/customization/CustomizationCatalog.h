#pragma once
// Every part the player can buy, a data asset (Data/Customization/Catalog.json) with one list
// of part assets per kind. Shared read-only; CustomizationController holds it for the scene.

#include "engine/assets/ContentAssets.h"
#include "engine/reflect/AssetRef.h"
#include "game/gameplay/home/customization/CustomizationPart.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Objects::Customizations {

class CustomizationCatalog {
public:
    using PartList = std::vector<engine::AssetRef<engine::DataAsset>>;

    PartList headParts;
    PartList tailParts;
    PartList beltParts;
    PartList faceParts;
    PartList furParts;

    // The kind's parts in catalogue order (entries that are not parts are left out).
    std::vector<const CustomizationPart*> GetPartsByType(PartType type) const;
    // The preview of the kind's part of that name; null without such a part or preview.
    std::shared_ptr<const engine::TextureAsset> GetSprite(PartType type, std::string_view objectName) const;
    // A copy of the kind's first part of that name; without one the copy operation logs its
    // error and the copy is empty.
    std::shared_ptr<CustomizationPart> GetPartByName(PartType type, std::string_view objectName) const;

    // The list of a kind, or nullptr for a value that names no kind.
    const PartList* ListOf(PartType type) const;

private:
    const CustomizationPart* Find(PartType type, std::string_view objectName) const;
};

} // namespace Objects::Customizations
