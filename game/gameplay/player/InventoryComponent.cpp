/*
 * Keeps a count per bonus key and handles the cat touching a bonus object. The pickup plays the
 * sound, applies the bonus and returns the object to its pool, but does not touch the counts
 * itself. Those grow through the two BonusEvents handlers, which call AddObject with a fixed key.
 * EnableStep and DisableStep must stay symmetrical, as they add and remove the same three
 * handlers.
 */
#include "game/gameplay/player/InventoryComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/AudioManager.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/gameplay/run/BonusManager.h"
#include "game/gameplay/run/bonuses/BonusObject.h"

namespace Entities::Player::Components {

using Managers::Events::BonusEvents;

ENGINE_REFLECT(InventoryComponent, "Entities.Player.Components.InventoryComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("bonusTriggerComponent", &InventoryComponent::bonusTriggerComponent);
    type.Field("collectableObjects", &InventoryComponent::collectableObjects);
}

void InventoryComponent::AddObject(const std::string& type) {
    ++collectableObjects[type];
}

bool InventoryComponent::HasObject(const std::string& type) const {
    return Count(type) > 0;
}

bool InventoryComponent::HasObject(const std::string& type, int countMin) const {
    // The entry test makes a difference when countMin is 0: a key that was never added gives
    // false, although its count of 0 would meet the minimum.
    return HasObjectType(type) && Count(type) >= countMin;
}

bool InventoryComponent::HasObjectType(const std::string& type) const {
    return collectableObjects.contains(type);
}

int InventoryComponent::Count(const std::string& type) const {
    auto entry = collectableObjects.find(type);
    return entry == collectableObjects.end() ? 0 : entry->second;
}

bool InventoryComponent::RemoveObject(const std::string& type, int countToRemove) {
    auto entry = collectableObjects.find(type);
    if (entry == collectableObjects.end() || entry->second <= 0) return false;
    // Holding 2 and removing 3 gives left = -1, so 0 is stored and the result is false; removing 2
    // stores 0 and returns true. The entry stays at 0, so HasObjectType still finds it while
    // HasObject does not.
    const int left = entry->second - countToRemove;
    entry->second = left >= 0 ? left : 0;
    return left >= 0;
}

void InventoryComponent::OnTriggerEnterAction(engine::Collider& other) {
    auto* bonus = other.Owner().Get<Managers::Bonuses::BonusObject>();
    if (!bonus) return;
    // Looked up on the first pickup and kept; while no manager is found, each later pickup tries
    // again.
    if (!_audioManager) _audioManager = engine::toolkit::Managers::Get<Managers::AudioManager>();
    Managers::Bonuses::BaseBonus* data = bonus->Bonus();
    // Without bonus data the clip is null and the sound is skipped, but the object still goes back
    // to the pool.
    if (auto clip = data ? Shared::Components::AudioComponent::ClipOf(data->deactivateAudioClip) : nullptr;
        clip && _audioManager)
        _audioManager->PlaySoundAtPoint(std::move(clip), engine::Vector3(0.0f, 0.0f, 0.0f),
                                        Managers::AudioChannelType::Effect, 0, 10);
    // Applied before the object is returned, because data was obtained from that object and should
    // not be used once the pool has it back.
    if (data) data->Apply();
    if (auto* bonuses = engine::toolkit::Managers::Get<Managers::BonusManager>())
        bonuses->ReturnBonusToPool(bonus);
}

// The keys as strings made once, so that a pickup builds no string of its own.
void InventoryComponent::OnJumpOnWrongBlockChanged(Managers::Bonuses::BaseBonus*) {
    static const std::string key = JumpOnWrongBlockKey;
    AddObject(key);
}

void InventoryComponent::OnExtraLifeChanged(Managers::Bonuses::BaseBonus*) {
    static const std::string key = ExtraLifeKey;
    AddObject(key);
}

void InventoryComponent::EnableStep() {
    // The trigger subscribed to is remembered separately, so DisableStep unsubscribes from that
    // same one even if bonusTriggerComponent is reassigned in between.
    _subscribedTrigger = bonusTriggerComponent;
    if (_subscribedTrigger)
        _subscribedTrigger->OnTriggerEnterAction.Add(this, &InventoryComponent::OnTriggerEnterAction);
    BonusEvents::OnAddJumpOnWrongBlock.Add(this, &InventoryComponent::OnJumpOnWrongBlockChanged);
    BonusEvents::OnAddExtraLife.Add(this, &InventoryComponent::OnExtraLifeChanged);
}

void InventoryComponent::DisableStep() {
    if (_subscribedTrigger)
        _subscribedTrigger->OnTriggerEnterAction.Remove(this, &InventoryComponent::OnTriggerEnterAction);
    _subscribedTrigger = {};
    BonusEvents::OnAddJumpOnWrongBlock.Remove(this, &InventoryComponent::OnJumpOnWrongBlockChanged);
    BonusEvents::OnAddExtraLife.Remove(this, &InventoryComponent::OnExtraLifeChanged);
}

} // namespace Entities::Player::Components
