#pragma once
// Registry manager of the bonuses: one pool of ready copies per kind, made from the manager's
// templates when it is created and kept for the whole process. It answers the path's request for
// a bonus on every new run block (spacing rules, a weighted pick, coin groups over consecutive
// blocks) and takes picked-up bonuses back. Main thread only; requests come from the path's block
// building, returns from the cat's pickup, resets from the run controller.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Object.h"
#include "engine/math/ClockRandom.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AssetRef.h"
#include "engine/toolkit/Manager.h"
#include "game/gameplay/run/bonuses/BaseBonus.h"

#include "engine/core/RingQueue.h"
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Managers::Bonuses {
class BonusObject;
} // namespace Managers::Bonuses

namespace Managers {

class BonusManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.BonusManager")
public:
    using BonusObject = Bonuses::BonusObject;
    using BonusType = Bonuses::BonusType;

    // One template per kind, each carrying a BonusObject (editor-set).
    std::vector<engine::AssetRef<engine::TemplateAsset>> bonusTemplates;
    // Copies per kind; pools never grow.
    int initialPoolSize = 10;
    float minTimeBetweenBonuses = 2.0f;
    int minBlocksBetweenBonuses = 3;
    // Coins in a group, both included.
    int coinGroupMin = 3;
    int coinGroupMax = 6;

    // Builds the pools.
    void CreationStep() override;
    // Takes the path's bonus requests.
    void EnableStep() override;
    void DisableStep() override;

    // The path offers a new run platform's bonus place.
    void CreateBonus(engine::Vector3 position);
    // A picked-up bonus goes back to its pool; one already queued is refused.
    void ReturnBonusToPool(BonusObject* bonusObj);
    // Every shown bonus goes back; the spacing and group state start over.
    void Reset();

    void OnNextStep() { ++_blocksSinceLastBonus; }
    void StartCoinGroup(const engine::Vector3& position);
    void ForceAllowBonusSpawn();
    std::vector<engine::Ref<BonusObject>> GetActiveBonuses() const { return _activeBonuses; }
    int GetActiveBonusesCount() const { return static_cast<int>(_activeBonuses.size()); }
    // Objects of that kind waiting in the pool that are still shown (shrinking).
    int CountActiveBonusObjects(BonusType type) const;
    // The template of a kind, or nullptr.
    const engine::AssetRef<engine::TemplateAsset>* GetBonusData(BonusType type) const;
    bool IsCoinGroupActive() const { return _isCoinGroupActive; }
    int RemainingCoinsInGroup() const { return _remainingCoinsInGroup; }

    // The ready copies of a kind, or nullptr for a kind without a pool.
    const engine::RingQueue<engine::Ref<BonusObject>>* Pool(BonusType type) const;
    // Replaces the pick's generator (tests script it); the manager keeps it.
    void SetRandomSource(std::unique_ptr<engine::RandomSource> random) { _random = std::move(random); }

private:
    // Fills the kind's queue: the prototype and copies of it, below the prototype's pool object.
    void FillPool(BonusType type, engine::SceneObject& prototype);
    void PlaceCoinOfGroup(const engine::Vector3& position);
    void PlaceBonus(BonusType type, const engine::Vector3& position);
    void RestartSpacing();
    static float Now();

    struct KindEntry {
        BonusType type;
        const engine::AssetRef<engine::TemplateAsset>* source;
        engine::AssetRef<engine::DataAsset> data; // the template's bonus data, for the weights
    };
    // The kind's record, or nullptr.
    const Bonuses::BaseBonus* BonusOf(BonusType type) const;

    // Kinds in template-list order; a later template of a kind replaces an earlier one in place.
    std::vector<KindEntry> _bonusDataLookup;
    std::map<BonusType, engine::RingQueue<engine::Ref<BonusObject>>> _bonusPools;
    std::vector<engine::Ref<BonusObject>> _activeBonuses;
    float _lastBonusSpawnTime = 0.0f;
    int _blocksSinceLastBonus = 0;
    bool _isCoinGroupActive = false;
    int _remainingCoinsInGroup = 0;
    std::unique_ptr<engine::RandomSource> _random = std::make_unique<engine::ClockRandom>();
};

} // namespace Managers
