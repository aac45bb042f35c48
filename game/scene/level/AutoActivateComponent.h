#pragma once
// Switches particles and two object groups on and off by their distance from the camera, once
// per second of physics time: `visibleObjects` and the particles while the object is within
// twice `activationDistance`, `notVisibleObjects` only while it is within `activationDistance`
// horizontally. Placed by the scene on far props; main thread only.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/framework/SingleMono.h"

#include <vector>

namespace Objects::Components {

class AutoActivateComponent : public Vantorel::Api::UpdateSystem::CheckedSingleMono<AutoActivateComponent> {
    ENGINE_TYPE_NAME("Objects.Components.AutoActivateComponent")
public:
    // Plays while visible (editor-set).
    engine::Ref<engine::render::ParticleSystem> particle;
    // On while visible (editor-set).
    std::vector<engine::Ref<engine::SceneObject>> visibleObjects;
    // On while near (editor-set).
    std::vector<engine::Ref<engine::SceneObject>> notVisibleObjects;
    // Units (editor-set).
    float activationDistance = 15.0f;
    // The camera measured from; the drawing camera when left empty (editor-set).
    engine::Ref<engine::render::Camera> _playerCamera;
    // Kept for scenes that set them; nothing reads them (editor-set).
    float visibilityCheckInterval = 0.2f;
    float visibilityAngle = 0.5f;

    // The last applied states.
    bool VisualState() const { return _visualState; }
    bool SoundState() const { return _soundState; }

    // One activation step.
    void UpdateActivation();

    // Takes the square of the distance.
    void CreationStep() override;
    // Takes the drawing camera when none was set.
    void FirstFrameStep() override;

protected:
    // Follows the one-second tick and takes one step at once.
    void OnEnabled() override;
    // Stops following it and switches everything off.
    void OnDisabled() override;

private:
    void SetVisible(bool visible);
    void SetNear(bool isNear);

    float _sqrActivationDistance = 0.0f;
    bool _visualState = false;
    bool _soundState = false;
};

} // namespace Objects::Components
