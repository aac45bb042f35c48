#pragma once
// The cave's decorations: the record of the bought ones (progress key "PlayerDecorationsData")
// and their copies standing in the cave. A scene singleton on an always-active object of the
// "Game" scene, placed before the cat. When created it builds one switched-off prototype per
// decoration template below its object; each time it is enabled it reads the record and places
// the placed decorations anew (copies placed earlier are taken away first). The shop's
// decorations tab places, removes and upgrades through it and then hands the changed record to
// UpdatePurchasedDecoration, which writes the progress file. Main thread only, synchronous.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Object.h"
#include "engine/reflect/AssetRef.h"
#include "game/foundation/framework/Singleton.h"
#include "game/gameplay/home/decorations/DecorationData.h"
#include "game/gameplay/home/decorations/SceneDecoration.h"

#include <optional>
#include <string>
#include <vector>

namespace Managers {
class GameSaveManager;
} // namespace Managers

namespace Healpers::Decorations {

class DecorationController : public Vantorel::Api::Utilities::Singleton<DecorationController> {
    ENGINE_TYPE_NAME("Healpers.Decorations.DecorationController")
public:
    using DecorationData = Objects::Cave::Decorations::DecorationData;
    using PlayerDecorationsData = Objects::Cave::Decorations::PlayerDecorationsData;
    using SceneDecoration = Components::SceneDecoration;

    // The progress key of the record, and where an unreadable stored record is kept.
    static constexpr const char* SaveKey = "PlayerDecorationsData";
    static constexpr const char* UnreadableKey = "PlayerDecorationsData.unreadable";

    // The decoration templates, each a template file whose root carries a SceneDecoration
    // (editor-set).
    std::vector<engine::AssetRef<engine::TemplateAsset>> defaultSceneDecorations;

    // Finds the save store and builds the prototypes.
    void CreationStep() override;
    // Reads the record and places the placed decorations.
    void EnableStep() override;

    // Places a copy of the named template at its saved pose with the record's level.
    void PlaceDecorationInScene(const std::optional<DecorationData>& itemData);
    // Destroys the placed copy of that name; false (logged) when none stands.
    bool RemoveDecorationFromScene(const std::string& decorationName);
    void RemoveDecorationFromScene(const std::optional<DecorationData>& itemData);
    // Raises the level by one, on the placed copy or else on the record itself; it does not save.
    bool TryUpgradeDecoration(std::optional<DecorationData>& itemData);
    // Replaces every record of that name by this one and saves.
    void UpdatePurchasedDecoration(const std::optional<DecorationData>& itemData);
    // The first record of that name, or none.
    std::optional<DecorationData> GetPurchasedDecoration(const std::string& decorationName) const;
    // The templates that exist.
    std::vector<SceneDecoration*> GetValidDefaultDecorations() const;

    // The placed copies, in placing order (gone ones read as null).
    const std::vector<engine::Ref<SceneDecoration>>& SceneDecorations() const { return _sceneDecorations; }
    // The templates' prototypes, in template order (a template that failed to build is null).
    const std::vector<engine::Ref<SceneDecoration>>& DefaultSceneDecorations() const { return _prototypes; }
    const PlayerDecorationsData& PlayerDecorations() const { return _playerDecorationsData; }

    // For content and tools that name decorations: buys the decoration at level 1 (false when
    // it is bought already or has no template), places it, or upgrades it, as the shop would,
    // each saved at once.
    bool PurchaseDecorationNamed(const std::string& decorationName);
    bool PlaceDecorationNamed(const std::string& decorationName);
    bool UpgradeDecorationNamed(const std::string& decorationName);

private:
    void LoadPlayerDecorations();
    // The stored record, or an empty one when none is stored or it cannot be read.
    PlayerDecorationsData ReadStored();
    void SavePlayerDecorations();
    // Takes every placed copy away, so that loading again places each decoration once.
    void ClearPlacedCopies();
    SceneDecoration* FindTemplate(const std::string& name) const;

    std::vector<engine::Ref<SceneDecoration>> _prototypes;
    std::vector<engine::Ref<SceneDecoration>> _sceneDecorations;
    PlayerDecorationsData _playerDecorationsData;
    engine::Ref<Managers::GameSaveManager> _saves;
};

} // namespace Healpers::Decorations
