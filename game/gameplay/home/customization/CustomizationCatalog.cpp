/*
 * Answers lookups by kind and name over five reflected asset lists. ListOf maps a kind to its
 * list, GetPartsByType filters that list, and Find scans the filtered result for GetSprite and
 * GetPartByName.
 */
#include "game/gameplay/home/customization/CustomizationCatalog.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/framework/DataAssetExtension.h"

namespace Objects::Customizations {

ENGINE_REFLECT(CustomizationCatalog, "Objects.Customizations.CustomizationCatalog") {
    type.Field("headParts", &CustomizationCatalog::headParts);
    type.Field("tailParts", &CustomizationCatalog::tailParts);
    type.Field("beltParts", &CustomizationCatalog::beltParts);
    type.Field("faceParts", &CustomizationCatalog::faceParts);
    type.Field("furParts", &CustomizationCatalog::furParts);
}

const CustomizationCatalog::PartList* CustomizationCatalog::ListOf(PartType type) const {
    switch (type) {
    case PartType::Head:
        return &headParts;
    case PartType::Tail:
        return &tailParts;
    case PartType::Belt:
        return &beltParts;
    case PartType::Face:
        return &faceParts;
    case PartType::Fur:
        return &furParts;
    }
    // Reached by a value outside the named kinds; GetPartsByType then gives an empty result.
    return nullptr;
}

std::vector<const CustomizationPart*> CustomizationCatalog::GetPartsByType(PartType type) const {
    std::vector<const CustomizationPart*> parts;
    // Unset references and assets of another type are both skipped, so positions in the result can
    // differ from those in the list.
    if (const PartList* list = ListOf(type))
        for (const auto& entry : *list)
            if (const auto* part = entry.Get() ? entry->As<CustomizationPart>() : nullptr)
                parts.push_back(part);
    return parts;
}

const CustomizationPart* CustomizationCatalog::Find(PartType type, std::string_view objectName) const {
    for (const CustomizationPart* part : GetPartsByType(type))
        if (part->data.objectName == objectName) return part;
    return nullptr;
}

std::shared_ptr<const engine::TextureAsset>
CustomizationCatalog::GetSprite(PartType type, std::string_view objectName) const {
    const CustomizationPart* part = Find(type, objectName);
    if (!part || !part->preview.Get()) return nullptr;
    // The pointer aims at the texture but shares ownership with the resolved asset, which
    // therefore lives as long as the caller keeps the sprite.
    return std::shared_ptr<const engine::TextureAsset>(part->preview.Resolved(), part->preview.Get());
}

std::shared_ptr<CustomizationPart> CustomizationCatalog::GetPartByName(PartType type,
                                                                       std::string_view objectName) const {
    // A null from Find goes straight into Clone, which deals with the unknown name.
    return Shared::Extensions::DataAssetExtension::Clone(Find(type, objectName));
}

} // namespace Objects::Customizations
