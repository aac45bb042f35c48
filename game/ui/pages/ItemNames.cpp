#include "game/ui/pages/ItemNames.h"

#include "game/foundation/media/LocalizationManager.h"

namespace UI {

std::string ItemNameKey(std::string_view objectName) {
    return "item_name_" + std::string(objectName);
}

std::string ItemDisplayName(const Managers::LocalizationManager* texts, std::string_view objectName) {
    if (objectName.empty()) return "Unknown";
    const std::string key = ItemNameKey(objectName);
    if (texts && texts->HasLocalizedValue(key)) return texts->GetLocalizedValue(key);
    return std::string(objectName);
}

} // namespace UI
