/*
 * Registers the part kinds and the part record with reflection under text names, and derives two
 * values from a record: its price and its progress key. SaveKey joins PartTypeName and objectName,
 * so a kind name changed here would no longer match the records already stored under the old key.
 */
#include "game/gameplay/home/customization/CustomizationData.h"

#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"

namespace Objects::Customizations {

ENGINE_REFLECT(PartType, "Objects.Customizations.PartType") {
    type.Enumerator("Head", PartType::Head);
    type.Enumerator("Tail", PartType::Tail);
    type.Enumerator("Belt", PartType::Belt);
    type.Enumerator("Face", PartType::Face);
    type.Enumerator("Fur", PartType::Fur);
}

ENGINE_REFLECT(CustomizationData, "Objects.Customizations.CustomizationData") {
    type.Field("partType", &CustomizationData::partType);
    type.Field("objectName", &CustomizationData::objectName);
    type.Field("price", &CustomizationData::price);
    type.Field("rarity", &CustomizationData::rarity);
    type.Field("interestingness", &CustomizationData::interestingness);
    type.Field("isPurchased", &CustomizationData::isPurchased);
    type.Field("isEquipment", &CustomizationData::isEquipment);
}

const char* PartTypeName(PartType type) {
    switch (type) {
    case PartType::Head:
        return "Head";
    case PartType::Tail:
        return "Tail";
    case PartType::Belt:
        return "Belt";
    case PartType::Face:
        return "Face";
    case PartType::Fur:
        return "Fur";
    }
    return "Unknown";
}

// A price of 100 with rarity 3 and interestingness 1.5 gives 300, then 450; 5 with rarity 1 and
// 1.5 gives 7.5, which becomes 7. A rarity of 0 makes the result 0.
int CustomizationData::GetPrice() const {
    const int base = price * static_cast<int>(rarity);
    return static_cast<int>(static_cast<float>(base) * interestingness);
}

std::string CustomizationData::SaveKey() const {
    return engine::text::Format("{0}_{1}", PartTypeName(partType), objectName);
}

} // namespace Objects::Customizations
