#pragma once
// The cat's held bonuses (safe steps and extra lives), one of the cat's parts, and the pickup of
// bonus objects the cat touches. Its subscriptions follow its own scene component, not the root's
// switch, so a bonus is picked up and counted while the cat's controller is off. The counts live
// with the cat: a continue and a restart keep them; the return to the cave clears them.

#include "engine/core/Object.h"
#include "game/foundation/framework/SerializableDictionary.h"
#include "game/foundation/media/TriggerComponent.h"
#include "game/foundation/services/PlayerComponentBase.h"

#include <string>

namespace engine {
class Collider;
} // namespace engine

namespace Managers {
class AudioManager;
} // namespace Managers

namespace Managers::Bonuses {
class BaseBonus;
} // namespace Managers::Bonuses

namespace Entities::Player::Components {

class InventoryComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.InventoryComponent")
public:
    // The held-bonus keys: the full names of the bonus kinds that fill them.
    static constexpr const char* JumpOnWrongBlockKey = "Managers.Bonuses.JumpOnWrongBlockBonus";
    static constexpr const char* ExtraLifeKey = "Managers.Bonuses.ExtraLifeBonus";

    // The relay of the cat's pickup trigger (editor-set).
    engine::Ref<Shared::Components::TriggerComponent> bonusTriggerComponent;
    // Held count per key.
    Vantorel::Api::Utilities::SerializableDictionary<std::string, int> collectableObjects;

    void AddObject(const std::string& type);
    // An entry with a count above 0.
    bool HasObject(const std::string& type) const;
    bool HasObject(const std::string& type, int countMin) const;
    // An entry, whatever its count.
    bool HasObjectType(const std::string& type) const;
    // False (nothing changes) without an entry or a count above 0; false and 0 stored when
    // fewer are held than asked for.
    bool RemoveObject(const std::string& type, int countToRemove);
    // The held count of a key, 0 without an entry.
    int Count(const std::string& type) const;
    void ResetInventory() { collectableObjects.clear(); }
    void ResetComponent() {}

    // The pickup: a touched BonusObject plays its sound, applies and goes back to its pool.
    void OnTriggerEnterAction(engine::Collider& other);
    void OnJumpOnWrongBlockChanged(Managers::Bonuses::BaseBonus* bonus);
    void OnExtraLifeChanged(Managers::Bonuses::BaseBonus* bonus);

    void EnableStep() override;
    void DisableStep() override;

protected:
    void OnInitialized() override {}

private:
    engine::Ref<Managers::AudioManager> _audioManager;
    engine::Ref<Shared::Components::TriggerComponent> _subscribedTrigger;
};

} // namespace Entities::Player::Components
