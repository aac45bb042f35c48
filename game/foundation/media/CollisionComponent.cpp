/*
 * Forwards the engine's two collision callbacks to the matching handler lists, passing the record
 * on by reference, and registers the component without any reflected fields.
 */
#include "game/foundation/media/CollisionComponent.h"

#include "engine/reflect/Reflect.h"

namespace Shared::Components {

ENGINE_REFLECT(CollisionComponent, "Shared.Components.CollisionComponent", engine::Component) {}

void CollisionComponent::CollisionBegin(const engine::Collision& collision) {
    OnCollisionEnterAction.Invoke(collision);
}

void CollisionComponent::CollisionEnd(const engine::Collision& collision) {
    OnCollisionExitAction.Invoke(collision);
}

} // namespace Shared::Components
