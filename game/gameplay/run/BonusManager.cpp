/*
 * Lends out bonus objects built in advance and takes them back, so nothing is created during a
 * run. CreationStep learns each template's kind and fills one queue per kind; from EnableStep on,
 * each offered position reaches CreateBonus. An offer must pass the time and block spacing and a
 * weighted pick before PlaceBonus moves the front of a queue to the active list, and
 * ReturnBonusToPool puts it at the back again. Coins may open a group, which takes the following
 * offers without spacing until its count runs out.
 */
#include "game/gameplay/run/BonusManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/text/Format.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/gameplay/run/bonuses/BonusObject.h"

#include <algorithm>
#include <string>

namespace Managers {

using Bonuses::AllBonusTypes;
using Bonuses::BonusTypeName;
using Events::BonusEvents;

ENGINE_REFLECT(BonusManager, "Managers.BonusManager", engine::toolkit::Manager) {
    type.Field("bonusTemplates", &BonusManager::bonusTemplates);
    type.Field("initialPoolSize", &BonusManager::initialPoolSize);
    type.Field("minTimeBetweenBonuses", &BonusManager::minTimeBetweenBonuses);
    type.Field("minBlocksBetweenBonuses", &BonusManager::minBlocksBetweenBonuses);
    type.Field("coinGroupMin", &BonusManager::coinGroupMin);
    type.Field("coinGroupMax", &BonusManager::coinGroupMax);
}

namespace {

// A switched-off instance of the template under `parent`; nullptr (logged by the loader).
engine::SceneObject* InstantiatePrototype(const engine::AssetRef<engine::TemplateAsset>& source,
                                          engine::SceneObject& parent) {
    engine::serialize::SceneLoader* loader = engine::serialize::SceneLoader::Current();
    // The null result makes CreationStep skip this template and go on with the rest.
    if (!loader) {
        engine::Log::Error("Template is not loaded: " + source.Address(), &parent);
        return nullptr;
    }
    const auto placement = engine::serialize::Placement().Under(&parent).Inactive();
    // A template already in memory is built from its own content; otherwise the loader is asked by
    // address.
    if (const engine::TemplateAsset* asset = source.Get())
        return loader->InstantiateTemplateText(asset->Json().dump(), source.Address(), placement);
    return loader->InstantiateTemplate(source.Address(), placement);
}

// The kind a template's BonusObject names, read from the template without building it.
Bonuses::BonusObject* BonusObjectOf(engine::SceneObject* object) {
    // Passing null through lets the caller cover a failed load and a missing component with one
    // test.
    return object ? object->Get<Bonuses::BonusObject>() : nullptr;
}

} // namespace

void BonusManager::CreationStep() {
    std::map<BonusType, engine::SceneObject*> poolRoots;
    // Each kind gets a pool object, even one that turns out to have no template.
    for (BonusType type : AllBonusTypes)
        poolRoots[type] = &GetWorld().CreateObject(
            engine::text::Format("{0}BonusPool", std::string(BonusTypeName(type))), &Owner());
    // A kind is learnt from its template's own BonusObject, so each template is read once into a
    // switched-off prototype, which becomes the first copy of its pool.
    std::map<BonusType, engine::SceneObject*> prototypes;
    for (const auto& source : bonusTemplates) {
        engine::SceneObject* prototype = InstantiatePrototype(source, Owner());
        Bonuses::BonusObject* bonus = BonusObjectOf(prototype);
        if (!bonus || !bonus->Bonus()) {
            engine::Log::Error("Bonus template has no BonusObject with bonus data: " + source.Address(),
                               this);
            // The prototype exists when only its bonus data was missing, so it has to be removed
            // here.
            if (prototype) GetWorld().Destroy(*prototype);
            continue;
        }
        const BonusType type = bonus->Type();
        auto known = std::find_if(_bonusDataLookup.begin(), _bonusDataLookup.end(),
                                  [type](const KindEntry& entry) { return entry.type == type; });
        // The later template takes over the entry in place, so the kind keeps its position in the
        // weighted walk, and the earlier prototype is destroyed before any copies are made of it.
        if (known != _bonusDataLookup.end()) {
            *known = KindEntry{type, &source, bonus->bonusData};
            GetWorld().Destroy(*prototypes[type]);
        } else {
            // The entry keeps a pointer into bonusTemplates, so that list must not be resized
            // after this step.
            _bonusDataLookup.push_back(KindEntry{type, &source, bonus->bonusData});
        }
        prototypes[type] = prototype;
        // FillPool finds the pool object as the prototype's parent, so this must come before the
        // filling.
        prototype->SetParent(poolRoots[type], false);
    }
    // Filled only after the whole list is read, so a replaced template costs no copies.
    for (const auto& [type, prototype] : prototypes)
        FillPool(type, *prototype);
}

void BonusManager::FillPool(BonusType type, engine::SceneObject& prototype) {
    engine::SceneObject& poolRoot = *prototype.Parent();
    // Creates the queue even when the size is zero; such a kind is then reported as having no
    // available objects, not as having no pool.
    auto& queue = _bonusPools[type];
    if (initialPoolSize <= 0) {
        GetWorld().Destroy(prototype);
        return;
    }
    // The prototype itself is the first object, so a size of 10 means nine clones.
    for (int i = 0; i < initialPoolSize; ++i) {
        engine::SceneObject& copy =
            i == 0 ? prototype
                   : engine::serialize::CloneObject(
                         prototype, engine::serialize::Placement().Under(&poolRoot).Inactive());
        auto* bonus = copy.Get<Bonuses::BonusObject>();
        bonus->Initialize();
        copy.SetName(
            engine::text::Format("{0}Bonus_{1}", std::string(BonusTypeName(type)), copy.InstanceId()));
        queue.emplace_back(bonus);
    }
}

void BonusManager::EnableStep() {
    BonusEvents::OnTryAddBonus.Add(this, &BonusManager::CreateBonus);
}

void BonusManager::DisableStep() {
    BonusEvents::OnTryAddBonus.Remove(this, &BonusManager::CreateBonus);
}

void BonusManager::CreateBonus(engine::Vector3 position) {
    // Counts each offer, refused ones included. With a minimum of 3, the first two offers after a
    // bonus are refused and the third passes if the time is up as well.
    ++_blocksSinceLastBonus;
    // An open group takes this offer before the spacing is looked at, which puts its coins on
    // consecutive blocks.
    if (_isCoinGroupActive && _remainingCoinsInGroup > 0) {
        PlaceCoinOfGroup(position);
        return;
    }
    if (!_isCoinGroupActive && (Now() - _lastBonusSpawnTime < minTimeBetweenBonuses ||
                                _blocksSinceLastBonus < minBlocksBetweenBonuses))
        return;

    int sum = 0;
    for (const KindEntry& entry : _bonusDataLookup)
        sum += BonusOf(entry.type)->percentChance;
    // Also stops an empty kind list here, before the draw and the front() below.
    if (sum < 1) return;
    // The chances are relative and needn't add up to 100. With 50, 30 and 20, a draw of 0 to 49
    // takes the first kind, 50 to 79 the second and 80 to 99 the third; 50 fails 50 > 50 and
    // passes 80 > 50.
    const int r = _random->Next(0, sum);
    BonusType picked = _bonusDataLookup.front().type;
    int running = 0;
    for (const KindEntry& entry : _bonusDataLookup) {
        running += BonusOf(entry.type)->percentChance;
        if (running > r) {
            picked = entry.type;
            break;
        }
    }
    // The offer that opens a group also receives its first coin.
    if (picked == BonusType::Coins && BonusOf(BonusType::Coins)->canBeMultiple) {
        StartCoinGroup(position);
        return;
    }
    PlaceBonus(picked, position);
    // Spacing restarts even if the pool had nothing to place.
    RestartSpacing();
}

void BonusManager::StartCoinGroup(const engine::Vector3& position) {
    _isCoinGroupActive = true;
    // Range leaves out its upper bound, hence the + 1: the defaults give 3 to 6 coins.
    _remainingCoinsInGroup = engine::Random::Range(coinGroupMin, coinGroupMax + 1);
    PlaceCoinOfGroup(position);
}

void BonusManager::PlaceCoinOfGroup(const engine::Vector3& position) {
    PlaceBonus(BonusType::Coins, position);
    // A group of 3 counts 2, 1, 0 over three offers, and an offer that found no free coin counts
    // too. Spacing then runs from the last coin, not the first.
    if (--_remainingCoinsInGroup > 0) return;
    _isCoinGroupActive = false;
    _remainingCoinsInGroup = 0;
    RestartSpacing();
}

void BonusManager::PlaceBonus(BonusType type, const engine::Vector3& position) {
    // The name only for the warnings: a placement builds no string.
    const auto name = BonusTypeName(type);
    auto pool = _bonusPools.find(type);
    if (pool == _bonusPools.end()) {
        engine::Log::Warning(engine::text::Format("Pool for bonus type {0} not found!", name), this);
        return;
    }
    auto& queue = pool->second;
    while (!queue.empty() && !queue.front())
        queue.pop_front(); // a copy destroyed from outside
    if (queue.empty()) {
        engine::Log::Warning(engine::text::Format("No available bonus objects in pool for type {0}!", name),
                             this);
        return;
    }
    // Copied before the pop, which would leave a reference to the front element dangling.
    engine::Ref<BonusObject> next = queue.front();
    queue.pop_front();
    next->Activate(position);
    _activeBonuses.push_back(next);
}

void BonusManager::ReturnBonusToPool(BonusObject* bonusObj) {
    if (!bonusObj) return;
    const BonusType type = bonusObj->Type();
    auto pool = _bonusPools.find(type);
    if (pool != _bonusPools.end()) {
        auto& queue = pool->second;
        // A second pickup of a shrinking bonus must not queue it twice.
        if (std::any_of(queue.begin(), queue.end(), [&](const auto& ref) { return ref.Get() == bonusObj; }))
            return;
    }
    // Comes after the duplicate check, so a refused return changes nothing. References to
    // destroyed objects are dropped in the same pass.
    std::erase_if(_activeBonuses, [&](const auto& ref) { return !ref || ref.Get() == bonusObj; });
    if (pool == _bonusPools.end()) {
        engine::Log::Warning(engine::text::Format("Pool for bonus type {0} not found! Destroying object.",
                                                  std::string(BonusTypeName(type))),
                             this);
        GetWorld().Destroy(bonusObj->Owner());
        return;
    }
    bonusObj->Deactivate();
    // Queued at the back, so an object that is still shrinking is the last to be reused.
    pool->second.emplace_back(bonusObj);
}

void BonusManager::Reset() {
    // Loops over a copy, because ReturnBonusToPool erases from _activeBonuses.
    const auto shown = _activeBonuses;
    for (const auto& bonus : shown)
        if (bonus && bonus->Owner().ActiveInTree()) ReturnBonusToPool(bonus.Get());
    _activeBonuses.clear();
    // The time rule now measures from clock zero, but the block count must still build up again
    // before a bonus can come.
    _lastBonusSpawnTime = 0.0f;
    _blocksSinceLastBonus = 0;
    _isCoinGroupActive = false;
    _remainingCoinsInGroup = 0;
}

void BonusManager::ForceAllowBonusSpawn() {
    _isCoinGroupActive = false;
    _remainingCoinsInGroup = 0;
    _lastBonusSpawnTime = 0.0f;
    // The next offer raises this above the minimum, so the block rule passes. The weighted pick
    // still decides, and coins already placed stay where they are.
    _blocksSinceLastBonus = minBlocksBetweenBonuses;
}

// Searches the waiting queue and not _activeBonuses, so bonuses still to be picked up aren't
// counted.
int BonusManager::CountActiveBonusObjects(BonusType type) const {
    const auto* pool = Pool(type);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(
        pool->begin(), pool->end(), [](const auto& ref) { return ref && ref->Owner().ActiveInTree(); }));
}

const engine::AssetRef<engine::TemplateAsset>* BonusManager::GetBonusData(BonusType type) const {
    for (const KindEntry& entry : _bonusDataLookup)
        if (entry.type == type) return entry.source;
    return nullptr;
}

// Null for a kind without a template. CreateBonus uses the result unchecked because it asks only
// about kinds taken from the lookup itself.
const Bonuses::BaseBonus* BonusManager::BonusOf(BonusType type) const {
    for (const KindEntry& entry : _bonusDataLookup)
        if (entry.type == type) return entry.data->As<Bonuses::BaseBonus>();
    return nullptr;
}

const engine::RingQueue<engine::Ref<BonusManager::BonusObject>>* BonusManager::Pool(BonusType type) const {
    auto pool = _bonusPools.find(type);
    return pool == _bonusPools.end() ? nullptr : &pool->second;
}

// Restarts both rules together, so the next bonus has to wait for the time and for the blocks.
void BonusManager::RestartSpacing() {
    _blocksSinceLastBonus = 0;
    _lastBonusSpawnTime = Now();
}

float BonusManager::Now() {
    return static_cast<float>(engine::Time::SinceStart());
}

} // namespace Managers
