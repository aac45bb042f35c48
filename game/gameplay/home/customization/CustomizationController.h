#pragma once
// The scene's keeper of cat parts: the catalogue, the records of the bought parts and which of
// them are worn. A scene singleton on an always-active object of the "Game" scene, placed before
// the cat so that the cat finds the worn parts when it starts. It loads the bought parts when it
// is created and writes one progress key per part on every purchase, equip and unequip, and all
// of them again when it is destroyed. Main thread only; every call is synchronous. The shop and
// the customization menu call it; the cat hears about equips through PlayerEvents.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/reflect/AssetRef.h"
#include "game/foundation/framework/SerializableDictionary.h"
#include "game/foundation/framework/Singleton.h"
#include "game/gameplay/home/customization/CustomizationCatalog.h"
#include "game/gameplay/home/customization/CustomizationData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Managers {
class GameSaveManager;
} // namespace Managers

namespace Objects::Customizations {

class CustomizationController : public Vantorel::Api::Utilities::Singleton<CustomizationController> {
    ENGINE_TYPE_NAME("Objects.Customizations.CustomizationController")
public:
    // The bare fur (editor-set).
    engine::AssetRef<engine::TextureAsset> defaultTexture;
    engine::Color defaultColor = engine::Color::White;
    // A CustomizationCatalog data asset (editor-set).
    engine::AssetRef<engine::DataAsset> catalog;

    // Creates one empty list per kind, then loads the stored record of every catalogue part.
    void CreationStep() override;
    // Forgets the instance, then writes every record once more.
    void DestroyStep() override;

    // Adds a bought copy of the record and saves it; false when the kind has no list or this
    // very record object is already in it.
    bool PurchasePart(PartType partType, const CustomizationData& data);
    // The catalogue's parts of a kind; empty without a catalogue.
    std::vector<const CustomizationPart*> GetPartsByType(PartType type) const;
    // Copies of the kind's records that are bought.
    std::vector<CustomizationData> GetPurchasedPartsByType(PartType type) const;
    // Whether the kind's first record of that name is bought.
    bool GetPartIsPurchased(PartType type, std::string_view objectName) const;
    // The kind's first worn record, or none.
    std::optional<CustomizationData> GetEquippedPartsByType(PartType type) const;
    // Wears the record (taking off the kind's other worn part first), saves it and tells the cat.
    void Equip(CustomizationData data);
    // Takes the record off, saves it and tells the cat.
    void Unequip(CustomizationData data);
    // The catalogue part's preview, or null.
    std::shared_ptr<const engine::TextureAsset> GetSprite(PartType type, std::string_view objectName) const;
    // A copy of the catalogue part of that name (an empty part, logged, when there is none).
    std::shared_ptr<CustomizationPart> GetPartByName(PartType type, std::string_view objectName) const;

    // The catalogue, or nullptr when none is set.
    const CustomizationCatalog* Catalog() const;
    // The bought records of a kind, as stored (nullptr for a value that names no kind).
    const std::vector<CustomizationData>* PurchasedList(PartType type) const;

    // For content and tools that name parts: buys the catalogue part of that name; false when
    // the catalogue has none or it is bought already.
    bool PurchasePartNamed(PartType type, const std::string& objectName);
    // Wears the bought part of that name; false when it is not bought.
    bool EquipPartNamed(PartType type, const std::string& objectName);

private:
    std::vector<CustomizationData>* ListOf(PartType type);
    int IndexOf(PartType type, std::string_view objectName) const;
    void Save(const CustomizationData& record);

    Vantorel::Api::Utilities::SerializableDictionary<PartType, std::vector<CustomizationData>>
        _purchasedParts;
    // Found in the manager registry at creation; the writes go nowhere without it.
    engine::Ref<Managers::GameSaveManager> _saves;
};

} // namespace Objects::Customizations
