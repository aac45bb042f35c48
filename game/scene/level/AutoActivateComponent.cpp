#include "game/scene/level/AutoActivateComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"

namespace Objects::Components {

using Managers::GameLogicManager;

ENGINE_REFLECT(AutoActivateComponent, "Objects.Components.AutoActivateComponent", engine::Component) {
    type.Field("particle", &AutoActivateComponent::particle);
    type.Field("visibleObjects", &AutoActivateComponent::visibleObjects);
    type.Field("notVisibleObjects", &AutoActivateComponent::notVisibleObjects);
    type.Field("activationDistance", &AutoActivateComponent::activationDistance);
    type.Field("_playerCamera", &AutoActivateComponent::_playerCamera);
    type.Field("visibilityCheckInterval", &AutoActivateComponent::visibilityCheckInterval);
    type.Field("visibilityAngle", &AutoActivateComponent::visibilityAngle);
}

void AutoActivateComponent::CreationStep() {
    _sqrActivationDistance = activationDistance * activationDistance;
}

void AutoActivateComponent::FirstFrameStep() {
    if (!_playerCamera) _playerCamera = engine::render::Camera::Drawing(GetWorld());
}

void AutoActivateComponent::OnEnabled() {
    GameLogicManager::OnObjectUpdate.Add(this, &AutoActivateComponent::UpdateActivation);
    UpdateActivation();
}

void AutoActivateComponent::OnDisabled() {
    GameLogicManager::OnObjectUpdate.Remove(this, &AutoActivateComponent::UpdateActivation);
    if (particle) particle->Stop();
    for (const auto& object : visibleObjects)
        if (object) object->SetActive(false);
    for (const auto& object : notVisibleObjects)
        if (object) object->SetActive(false);
    // Everything is off now; remembering "on" would keep it off after the next enable.
    _visualState = false;
    _soundState = false;
}

void AutoActivateComponent::UpdateActivation() {
    if (!_playerCamera) {
        _playerCamera = engine::render::Camera::Drawing(GetWorld());
        return;
    }
    const engine::Vector3 offset = GetTransform().Position() - _playerCamera->GetTransform().Position();
    const float sqrHorizontal = offset.x * offset.x + offset.z * offset.z;
    const float sqrFull = sqrHorizontal + offset.y * offset.y;
    const bool isNear = sqrHorizontal <= _sqrActivationDistance;
    const bool visible = isNear || sqrFull < 4.0f * _sqrActivationDistance;
    if (visible != _visualState) SetVisible(visible);
    if (isNear != _soundState) SetNear(isNear);
}

void AutoActivateComponent::SetVisible(bool visible) {
    _visualState = visible;
    if (particle) {
        if (visible)
            particle->Play();
        else
            particle->Stop();
    }
    for (const auto& object : visibleObjects)
        if (object) object->SetActive(visible);
}

void AutoActivateComponent::SetNear(bool isNear) {
    _soundState = isNear;
    for (const auto& object : notVisibleObjects)
        if (object) object->SetActive(isNear);
}

} // namespace Objects::Components
