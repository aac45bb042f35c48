#include "game/foundation/media/TriggerComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace Shared::Components {

ENGINE_REFLECT(TriggerComponent, "Shared.Components.TriggerComponent", engine::Component) {}

void TriggerComponent::CreationStep() {
    _triggerCollider = Owner().Get<engine::Collider>();
    if (_triggerCollider) _triggerCollider->SetTrigger(true);
}

// Contacts can reach this object through another object's trigger too; a relay that found no
// collider of its own is not a trigger and stays silent.
void TriggerComponent::TriggerBegin(engine::Collider& other) {
    if (_triggerCollider) OnTriggerEnterAction.Invoke(other);
}

void TriggerComponent::TriggerEnd(engine::Collider& other) {
    if (_triggerCollider) OnTriggerExitAction.Invoke(other);
}

} // namespace Shared::Components
