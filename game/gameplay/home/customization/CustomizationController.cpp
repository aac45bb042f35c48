/*
 * Keeps the player's bought and worn parts and links them to the catalogue, the progress save and
 * the cat. CreationStep fills _purchasedParts from the save and has to run first, since the other
 * methods find no list for a kind until then. Purchases append records, while Equip and Unequip
 * overwrite them in place. Each change goes to Save at once, and a change of what is worn is then
 * announced through PlayerEvents, which the cat's component follows.
 */
#include "game/gameplay/home/customization/CustomizationController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/framework/DataAssetExtension.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/PlayerEvents.h"

#include <algorithm>
#include <iterator>

namespace Objects::Customizations {

using Managers::GameSaveManager;
using Managers::SaveFileType;
using Managers::Events::PlayerEvents;

ENGINE_REFLECT(CustomizationController, "Objects.Customizations.CustomizationController", engine::Component) {
    type.Field("defaultTexture", &CustomizationController::defaultTexture);
    type.Field("defaultColor", &CustomizationController::defaultColor);
    type.Field("catalog", &CustomizationController::catalog);
    type.Operation("PurchasePartNamed", &CustomizationController::PurchasePartNamed);
    type.Operation("EquipPartNamed", &CustomizationController::EquipPartNamed);
}

void CustomizationController::CreationStep() {
    _purchasedParts.clear();
    // Each kind gets its empty list before the manager check, so purchases have a list to go into
    // even without a save. The at() call below depends on this, as it throws for a missing key.
    for (PartType type : AllPartTypes)
        _purchasedParts.try_emplace(type);
    auto* saves = engine::toolkit::Managers::Find<GameSaveManager>();
    _saves = saves;
    if (!saves) {
        engine::Log::Warning(
            "[CustomizationController] No GameSaveManager: bought parts are neither loaded nor saved", this);
        // From here on the lists live in memory only: purchases and equips still work, and Save
        // does nothing.
        return;
    }
    for (PartType type : AllPartTypes) {
        // The catalogue drives the loading, so a saved part that it does not list is not loaded.
        for (const CustomizationPart* part : GetPartsByType(type)) {
            const std::string key = part->data.SaveKey();
            if (!saves->HasKey(SaveFileType::Progress, key)) continue;
            auto record = saves->GetData<CustomizationData>(SaveFileType::Progress, key);
            // A record that cannot be read names no part; saving it back would only add junk.
            if (record.objectName != part->data.objectName || record.partType != type) continue;
            // Taken over as stored, whatever its isPurchased flag says; the purchase queries test
            // that flag themselves.
            _purchasedParts.at(type).push_back(std::move(record));
        }
    }
}

void CustomizationController::DestroyStep() {
    Singleton::DestroyStep();
    // Writes every record once more, on top of the save made at each change.
    for (PartType type : AllPartTypes)
        if (const auto* list = PurchasedList(type))
            for (const CustomizationData& record : *list)
                Save(record);
}

const CustomizationCatalog* CustomizationController::Catalog() const {
    // An unset reference and an asset of another type both give null, which callers treat as a
    // catalogue without parts.
    return catalog.Get() ? catalog->As<CustomizationCatalog>() : nullptr;
}

std::vector<CustomizationData>* CustomizationController::ListOf(PartType type) {
    auto found = _purchasedParts.find(type);
    return found == _purchasedParts.end() ? nullptr : &found->second;
}

const std::vector<CustomizationData>* CustomizationController::PurchasedList(PartType type) const {
    auto found = _purchasedParts.find(type);
    return found == _purchasedParts.end() ? nullptr : &found->second;
}

// Gives the position of the first record with that name, or -1 for an unknown kind or name. With
// records "Hat" and "Crown", "Crown" gives 1.
int CustomizationController::IndexOf(PartType type, std::string_view objectName) const {
    const auto* list = PurchasedList(type);
    if (!list) return -1;
    const auto found = std::find_if(list->begin(), list->end(), [&](const CustomizationData& record) {
        return record.objectName == objectName;
    });
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

void CustomizationController::Save(const CustomizationData& record) {
    if (GameSaveManager* saves = _saves.Get())
        saves->SaveData(SaveFileType::Progress, record.SaveKey(), record, 0);
}

bool CustomizationController::PurchasePart(PartType partType, const CustomizationData& data) {
    auto* list = ListOf(partType);
    if (!list) return false;
    // Only the very record object counts: a second purchase from the catalogue's own record adds
    // another copy, as the shop hides bought parts beforehand.
    if (std::any_of(list->begin(), list->end(),
                    [&](const CustomizationData& record) { return &record == &data; }))
        return false;
    // The flag is set on a copy, because the argument can be the catalogue's own record, which is
    // shared and read-only.
    CustomizationData bought = data.Clone();
    bought.isPurchased = true;
    list->push_back(bought);
    Save(bought);
    return true;
}

std::vector<const CustomizationPart*> CustomizationController::GetPartsByType(PartType type) const {
    const CustomizationCatalog* parts = Catalog();
    return parts ? parts->GetPartsByType(type) : std::vector<const CustomizationPart*>{};
}

std::vector<CustomizationData> CustomizationController::GetPurchasedPartsByType(PartType type) const {
    std::vector<CustomizationData> bought;
    if (const auto* list = PurchasedList(type))
        std::copy_if(list->begin(), list->end(), std::back_inserter(bought),
                     [](const CustomizationData& record) { return record.isPurchased; });
    return bought;
}

bool CustomizationController::GetPartIsPurchased(PartType type, std::string_view objectName) const {
    const int index = IndexOf(type, objectName);
    // The index test has to come first: a value of 0 or more also proves that PurchasedList is not
    // null.
    return index >= 0 && (*PurchasedList(type))[static_cast<std::size_t>(index)].isPurchased;
}

std::optional<CustomizationData> CustomizationController::GetEquippedPartsByType(PartType type) const {
    // If loaded records mark two parts of a kind as worn, the first in list order counts.
    if (const auto* list = PurchasedList(type))
        for (const CustomizationData& record : *list)
            if (record.isEquipment) return record;
    return std::nullopt;
}

// Takes its record by value, since it changes the flag and since EquipPartNamed passes an element
// of the very list that is written here.
void CustomizationController::Equip(CustomizationData data) {
    // The old part comes off first because the cat's component removes by kind alone; the other
    // order would take the new model away. With "Hat" worn and "Crown" requested, listeners hear
    // the unequip of "Hat", then the equip of "Crown". Equipping the worn name again raises only
    // the equip.
    if (auto worn = GetEquippedPartsByType(data.partType); worn && worn->objectName != data.objectName)
        Unequip(*worn);
    const int index = IndexOf(data.partType, data.objectName);
    if (index < 0) return;
    data.isEquipment = true;
    (*ListOf(data.partType))[static_cast<std::size_t>(index)] = data;
    // The list is updated and saved before the event, so a listener that queries the controller
    // already finds the new state.
    Save(data);
    PlayerEvents::RaiseCustomizationEquipped(data);
}

void CustomizationController::Unequip(CustomizationData data) {
    const int index = IndexOf(data.partType, data.objectName);
    if (index < 0) return;
    // The record stays in the list with its flag cleared, because a part taken off is still owned.
    data.isEquipment = false;
    (*ListOf(data.partType))[static_cast<std::size_t>(index)] = data;
    Save(data);
    PlayerEvents::RaiseCustomizationUnequipped(data);
}

std::shared_ptr<const engine::TextureAsset>
CustomizationController::GetSprite(PartType type, std::string_view objectName) const {
    const CustomizationCatalog* parts = Catalog();
    return parts ? parts->GetSprite(type, objectName) : nullptr;
}

std::shared_ptr<CustomizationPart> CustomizationController::GetPartByName(PartType type,
                                                                          std::string_view objectName) const {
    const CustomizationCatalog* parts = Catalog();
    if (parts) return parts->GetPartByName(type, objectName);
    // Cloning null stands in for an unknown name, so callers can test IsEmpty in both cases.
    return Shared::Extensions::DataAssetExtension::Clone<CustomizationPart>(nullptr);
}

bool CustomizationController::PurchasePartNamed(PartType type, const std::string& objectName) {
    // PurchasePart compares only addresses, so the name is checked here: buying a listed "Hat"
    // twice gives true, then false.
    if (GetPartIsPurchased(type, objectName)) return false;
    for (const CustomizationPart* part : GetPartsByType(type))
        if (part->data.objectName == objectName) return PurchasePart(type, part->data);
    return false;
}

bool CustomizationController::EquipPartNamed(PartType type, const std::string& objectName) {
    const int index = IndexOf(type, objectName);
    // Tested before Equip, which takes off the worn part before it looks up the new one; an
    // unknown name here leaves the outfit as it is.
    if (index < 0) return false;
    Equip((*PurchasedList(type))[static_cast<std::size_t>(index)]);
    return true;
}

} // namespace Objects::Customizations
