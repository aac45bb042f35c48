/*
 * Keeps the list of bought records, the switched-off prototypes built from the templates, and the
 * visible copies cloned from those prototypes. CreationStep has to run before EnableStep, because
 * loading looks up both the save store and the prototypes. Placing, removing and upgrading leave
 * the bought list as it is; a changed record enters it, and the progress file, through
 * UpdatePurchasedDecoration. The operations ending in Named chain these steps for callers that
 * hold only a name.
 */
#include "game/gameplay/home/decorations/DecorationController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <algorithm>
#include <exception>

namespace Healpers::Decorations {

using Managers::GameSaveManager;
using Managers::SaveFileType;
using Objects::Cave::Decorations::DecorationData;
using Objects::Cave::Decorations::PlayerDecorationsData;

// Only the template list and the three named operations are reflected. Prototypes, copies and
// records are rebuilt at run time from the templates and the progress file.
ENGINE_REFLECT(DecorationController, "Healpers.Decorations.DecorationController", engine::Component) {
    type.Field("defaultSceneDecorations", &DecorationController::defaultSceneDecorations);
    type.Operation("PurchaseDecorationNamed", &DecorationController::PurchaseDecorationNamed);
    type.Operation("PlaceDecorationNamed", &DecorationController::PlaceDecorationNamed);
    type.Operation("UpgradeDecorationNamed", &DecorationController::UpgradeDecorationNamed);
}

namespace {
constexpr const char* Tag = "[DecorationController]";

void LogError(const std::string& text, const std::exception& e, const engine::EngineObject* context) {
    engine::Log::Error(text + e.what(), context);
}
} // namespace

void DecorationController::CreationStep() {
    _saves = engine::toolkit::Managers::Find<GameSaveManager>();
    // Without the store, ReadStored gives an empty list and saving writes nothing, so purchases
    // last in memory only until the next enable reloads the list.
    if (!_saves)
        engine::Log::Warning(
            "[DecorationController] No GameSaveManager: decorations are neither loaded nor saved", this);
    _prototypes.clear();
    auto* loader = engine::serialize::SceneLoader::Current();
    for (const auto& decoration : defaultSceneDecorations) {
        SceneDecoration* prototype = nullptr;
        if (loader && decoration.Get()) {
            // Switched off below this object: its fields are read, it never shows or steps.
            engine::SceneObject* root =
                loader->InstantiateTemplateText(decoration->Json().dump(), decoration.Address(),
                                                engine::serialize::Placement().Under(&Owner()).Inactive());
            prototype = root ? root->Get<SceneDecoration>() : nullptr;
            if (root && !prototype)
                engine::Log::Warning(
                    std::string(Tag) + " Template has no SceneDecoration: " + decoration.Address(), this);
        }
        // A null is added too when the template is unset or gives no SceneDecoration, so index i
        // here still matches index i of defaultSceneDecorations.
        _prototypes.emplace_back(prototype);
    }
}

void DecorationController::EnableStep() {
    LoadPlayerDecorations();
}

void DecorationController::LoadPlayerDecorations() {
    try {
        _playerDecorationsData = ReadStored();
        for (DecorationData& record : _playerDecorationsData.purchasedDecorations) {
            // Records written before the levels and the price were stored take them from the template.
            if (SceneDecoration* decoration = FindTemplate(record.name)) {
                // Zero marks a value that was not stored. A record with MaxLevel 0 and a template
                // maximum of 5 gets 5, while a stored 3 stays 3 even if the template now says 5.
                // The filled values stay in memory until the next save.
                if (record.MaxLevel == 0) record.MaxLevel = decoration->MaxLevel();
                if (record.DefaultPrice == 0) record.DefaultPrice = decoration->DefaultPrice();
            }
        }
        ClearPlacedCopies();
        int placed = 0;
        for (const DecorationData& record : _playerDecorationsData.purchasedDecorations) {
            if (!record.isPlaced) continue;
            // Failures derived from std::exception are caught inside this call, so one decoration
            // that cannot be built does not keep the later ones from being placed.
            PlaceDecorationInScene(record);
            ++placed;
        }
        engine::Log::Info(engine::text::Format("{0} Restored {1} placed decorations", Tag, placed), this);
        engine::Log::Info(engine::text::Format("{0} Player decorations data loaded: {1} items", Tag,
                                               _playerDecorationsData.purchasedDecorations.size()),
                          this);
    } catch (const std::exception& e) {
        LogError("[DecorationController] Error loading player decorations data: ", e, this);
        _playerDecorationsData = {};
    }
}

PlayerDecorationsData DecorationController::ReadStored() {
    GameSaveManager* saves = _saves.Get();
    if (!saves || !saves->HasKey(SaveFileType::Progress, SaveKey)) return {};
    PlayerDecorationsData stored = saves->GetData<PlayerDecorationsData>(SaveFileType::Progress, SaveKey);
    // An empty list can mean that nothing was bought or that the stored value did not convert.
    // Parsing the stored JSON again into probe tells them apart: if it succeeds, the empty record
    // is genuine and is returned; if it fails, the value is kept aside below.
    if (!stored.purchasedDecorations.empty()) return stored;
    PlayerDecorationsData probe;
    std::string error;
    if (engine::serialize::FromPlainText(
            engine::serialize::ToPlainText(*saves->StoredJson(SaveFileType::Progress, SaveKey)), probe,
            error))
        return stored;
    // The next save would overwrite the only copy of every decoration the player owns: keep the
    // raw value aside first (an earlier copy wins, it is the older loss), then go on empty.
    if (saves->HasKey(SaveFileType::Progress, UnreadableKey)) {
        engine::Log::Warning(engine::text::Format("{0} Stored decorations cannot be read; an earlier copy is "
                                                  "already kept under {1}",
                                                  Tag, UnreadableKey),
                             this);
    } else {
        saves->SaveData(SaveFileType::Progress, UnreadableKey,
                        saves->GetData<std::string>(SaveFileType::Progress, SaveKey), 0);
        engine::Log::Warning(
            engine::text::Format("{0} Stored decorations cannot be read; kept under {1}", Tag, UnreadableKey),
            this);
    }
    return {};
}

// Writes the whole list as one value, so a change to one decoration rewrites them all. A
// std::exception ends here as a log entry: callers are not told, and the list in memory keeps the
// change.
void DecorationController::SavePlayerDecorations() {
    try {
        if (GameSaveManager* saves = _saves.Get())
            saves->SaveData(SaveFileType::Progress, SaveKey, _playerDecorationsData, 0);
        engine::Log::Info(engine::text::Format("{0} Player decorations data saved: {1} items", Tag,
                                               _playerDecorationsData.purchasedDecorations.size()),
                          this);
    } catch (const std::exception& e) {
        LogError("[DecorationController] Error saving player decorations data: ", e, this);
    }
}

// Destroys the whole scene object of each copy, not just its component. Copies already gone read
// as null and are skipped. The prototypes are left alone, since the next placing clones them.
void DecorationController::ClearPlacedCopies() {
    for (const auto& placed : _sceneDecorations)
        if (SceneDecoration* copy = placed.Get()) GetWorld().Destroy(copy->Owner());
    _sceneDecorations.clear();
}

// The first prototype with the name wins, so template names need to be unique. The result is the
// switched-off prototype itself, shared by every later placing: clone it or read from it, but do
// not activate or upgrade it.
DecorationController::SceneDecoration* DecorationController::FindTemplate(const std::string& name) const {
    for (const auto& prototype : _prototypes)
        if (SceneDecoration* decoration = prototype.Get(); decoration && decoration->DecorationName() == name)
            return decoration;
    return nullptr;
}

// Neither isPlaced nor an already standing copy is checked here, so a second call with the same
// record adds a second copy. The load loop and PlaceDecorationNamed test isPlaced before they
// call.
void DecorationController::PlaceDecorationInScene(const std::optional<DecorationData>& itemData) {
    if (!itemData) {
        engine::Log::Warning("[DecorationController] Attempted to place null decoration", this);
        return;
    }
    try {
        SceneDecoration* decoration = FindTemplate(itemData->name);
        if (!decoration) {
            engine::Log::Warning(
                engine::text::Format("{0} Decoration template not found: {1}", Tag, itemData->name), this);
            return;
        }
        engine::SceneObject& copy = engine::serialize::CloneObject(
            decoration->Owner(), engine::serialize::Placement().Under(&Owner()).At(
                                     decoration->SavedPosition(), decoration->SavedRotation()));
        // The copy comes from a prototype that is kept switched off, so it has to be switched on
        // to show.
        copy.SetActive(true);
        // Needs no null test: CreationStep stores a prototype only when its root carries a
        // SceneDecoration, and that root is what was cloned.
        auto* placed = copy.Get<SceneDecoration>();
        placed->SetLevel(itemData->level);
        _sceneDecorations.emplace_back(placed);
        engine::Log::Info(engine::text::Format("{0} Decoration placed: {1} (Level {2})", Tag, itemData->name,
                                               itemData->level),
                          this);
    } catch (const std::exception& e) {
        LogError("[DecorationController] Error placing decoration '" + itemData->name + "': ", e, this);
    }
}

// Touches only the scene. The bought record keeps isPlaced until the caller clears it and passes
// it to UpdatePurchasedDecoration; otherwise the decoration is placed again on the next load.
bool DecorationController::RemoveDecorationFromScene(const std::string& decorationName) {
    const auto found =
        std::find_if(_sceneDecorations.begin(), _sceneDecorations.end(), [&](const auto& placed) {
            return placed && placed->DecorationName() == decorationName;
        });
    if (found == _sceneDecorations.end()) {
        engine::Log::Warning("[DecorationController] Decoration not found for removal: " + decorationName,
                             this);
        return false;
    }
    // The pointer is taken first because erase invalidates found.
    SceneDecoration* copy = found->Get();
    _sceneDecorations.erase(found);
    GetWorld().Destroy(copy->Owner());
    engine::Log::Info("[DecorationController] Decoration removed: " + decorationName, this);
    return true;
}

void DecorationController::RemoveDecorationFromScene(const std::optional<DecorationData>& itemData) {
    if (itemData) RemoveDecorationFromScene(itemData->name);
}

// A standing copy decides first: if it refuses the upgrade, the result is false and the template
// is not consulted. Only when no copy stands is the record raised directly, against the template's
// limit. The caller's record changes only on success.
bool DecorationController::TryUpgradeDecoration(std::optional<DecorationData>& itemData) {
    if (!itemData) return false;
    try {
        for (const auto& placed : _sceneDecorations) {
            SceneDecoration* copy = placed.Get();
            if (!copy || copy->DecorationName() != itemData->name) continue;
            if (!copy->UpgradeLevel()) return false;
            // The copy's level overrides the record's: if the copy has gone from 2 to 3, the
            // record becomes 3 whatever it held before.
            itemData->level = copy->CurrentLevel();
            engine::Log::Info(engine::text::Format("{0} Decoration upgraded in scene: {1} to level {2}", Tag,
                                                   itemData->name, itemData->level),
                              this);
            return true;
        }
        SceneDecoration* decoration = FindTemplate(itemData->name);
        if (!decoration) {
            engine::Log::Warning(
                "[DecorationController] Default decoration not found for upgrade: " + itemData->name, this);
            return false;
        }
        // The limit comes from the template, not from the record's own MaxLevel. With a limit of
        // 3, level 2 rises to 3 and the next call returns false.
        if (itemData->level >= decoration->MaxLevel()) {
            engine::Log::Info("[SceneDecoration] " + itemData->name + " already at max level", this);
            return false;
        }
        ++itemData->level;
        engine::Log::Info(engine::text::Format("{0} Decoration upgraded silently: {1} to level {2}", Tag,
                                               itemData->name, itemData->level),
                          this);
        return true;
    } catch (const std::exception& e) {
        LogError("[DecorationController] Error upgrading decoration '" + itemData->name + "': ", e, this);
        return false;
    }
}

// Nothing is merged, so the record must arrive complete, best as an edited result of
// GetPurchasedDecoration. Erasing before appending keeps one record per name but moves it to the
// end: updating A in A, B, C leaves B, C, A, which is also the placing order on the next load.
void DecorationController::UpdatePurchasedDecoration(const std::optional<DecorationData>& itemData) {
    if (!itemData) return;
    std::erase_if(_playerDecorationsData.purchasedDecorations,
                  [&](const DecorationData& record) { return record.name == itemData->name; });
    _playerDecorationsData.purchasedDecorations.push_back(*itemData);
    SavePlayerDecorations();
}

// Returns a copy; edits to it have no effect on the list until it is handed to
// UpdatePurchasedDecoration.
std::optional<DecorationData>
DecorationController::GetPurchasedDecoration(const std::string& decorationName) const {
    for (const DecorationData& record : _playerDecorationsData.purchasedDecorations)
        if (record.name == decorationName) return record;
    return std::nullopt;
}

// Nulls are dropped, so positions in this result need not match those in defaultSceneDecorations.
std::vector<DecorationController::SceneDecoration*> DecorationController::GetValidDefaultDecorations() const {
    std::vector<SceneDecoration*> valid;
    for (const auto& prototype : _prototypes)
        if (SceneDecoration* decoration = prototype.Get()) valid.push_back(decoration);
    return valid;
}

bool DecorationController::PurchaseDecorationNamed(const std::string& decorationName) {
    SceneDecoration* decoration = FindTemplate(decorationName);
    // The check for an existing record protects progress: without it, buying a level 4 decoration
    // again would replace its record with an unplaced one at level 1. No money is taken here; the
    // price is only recorded.
    if (!decoration || GetPurchasedDecoration(decorationName)) return false;
    UpdatePurchasedDecoration(
        DecorationData(decorationName, 1, decoration->MaxLevel(), decoration->DefaultPrice(), true, false));
    return true;
}

bool DecorationController::PlaceDecorationNamed(const std::string& decorationName) {
    std::optional<DecorationData> record = GetPurchasedDecoration(decorationName);
    if (!record || record->isPlaced) return false;
    // The flag is set on the local copy and saved below, which makes later loads place the
    // decoration and later calls return false.
    record->isPlaced = true;
    PlaceDecorationInScene(record);
    UpdatePurchasedDecoration(record);
    return true;
}

bool DecorationController::UpgradeDecorationNamed(const std::string& decorationName) {
    std::optional<DecorationData> record = GetPurchasedDecoration(decorationName);
    // An unknown name gives an empty record, which TryUpgradeDecoration turns into false, so it
    // needs no check of its own. Decorations that are bought but not placed can be upgraded as
    // well.
    if (!TryUpgradeDecoration(record)) return false;
    UpdatePurchasedDecoration(record);
    return true;
}

} // namespace Healpers::Decorations
