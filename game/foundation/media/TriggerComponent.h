#pragma once
// Relay of its object's trigger collider: hands every collider that enters or leaves it to
// whoever subscribed (the cat's inventory, the level triggers).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Shared::Components {

class TriggerComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.TriggerComponent")
public:
    // Called with the collider that entered the trigger.
    engine::HandlerList<engine::Collider&> OnTriggerEnterAction;
    // Called with the collider that left the trigger.
    engine::HandlerList<engine::Collider&> OnTriggerExitAction;

    // The collider found on this object when created, or null.
    engine::Collider* TriggerCollider() const { return _triggerCollider.Get(); }

    // Finds the object's collider and makes it a trigger.
    void CreationStep() override;
    // Relays an entering collider.
    void TriggerBegin(engine::Collider& other) override;
    // Relays a leaving collider.
    void TriggerEnd(engine::Collider& other) override;

private:
    engine::Ref<engine::Collider> _triggerCollider;
};

} // namespace Shared::Components
