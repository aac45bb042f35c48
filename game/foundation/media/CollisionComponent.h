#pragma once
// Relay of its object's collisions: hands the start and the end of each one to whoever subscribed.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"

namespace Shared::Components {

class CollisionComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.CollisionComponent")
public:
    // Called when a collision starts; the record is valid during the call only.
    engine::HandlerList<const engine::Collision&> OnCollisionEnterAction;
    // Called when a collision ends; the record is valid during the call only.
    engine::HandlerList<const engine::Collision&> OnCollisionExitAction;

    // Relays the start of a collision.
    void CollisionBegin(const engine::Collision& collision) override;
    // Relays the end of a collision.
    void CollisionEnd(const engine::Collision& collision) override;
};

} // namespace Shared::Components
