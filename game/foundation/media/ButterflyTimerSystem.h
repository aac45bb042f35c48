#pragma once
// A butterfly that flies past in front of the cat at regular intervals during a run; the run
// controller hands it the cat and switches it on and off.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Shared::Components {

class ButterflyTimerSystem : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.ButterflyTimerSystem")
public:
    static constexpr float AppearanceDuration = 2.0f;    // seconds of the swoop down to the landing point
    static constexpr float DisappearanceDuration = 2.0f; // seconds of the climb away
    static constexpr float FloatMagnitudeX = 1.0f;       // sideways swing while floating
    static constexpr float FloatMagnitudeY = 0.5f;       // bob while floating

    // Scaled seconds between the end of one fly-by and the start of the next (editor-set).
    float timerDuration = 10.0f;
    // The butterfly, shown only during a fly-by (editor-set).
    engine::Ref<engine::SceneObject> butterflyObject;
    // The object whose transform flies (editor-set; usually the butterfly itself).
    engine::Ref<engine::SceneObject> butterflyTransform;
    // Seconds of the floating part of a fly-by (editor-set).
    float flightDuration = 5.0f;
    // How far in front of the cat the butterfly floats (editor-set).
    float distanceFromPlayer = 3.0f;
    // How high above the cat the butterfly floats (editor-set).
    float heightOffset = 5.0f;

    // Remembers the cat's transform and hides the butterfly.
    void Init(engine::Transform& player);
    // Starts the timer, once a cat is known and unless it already runs.
    void Enable();
    // Stops the timer and any fly-by under way, and hides the butterfly.
    void Disable();
    // Ease in and out over t in 0..1.
    static float EasingFunction(float t);

    // True between Enable and Disable.
    bool IsRunning() const { return _isRunning; }
    // Where the current fly-by floats.
    const engine::Vector3& LandingPosition() const { return _landingPosition; }

    // Stops like Disable.
    void DestroyStep() override;

private:
    // Waits the interval and plays a fly-by, over and over while running.
    engine::Routine TimerRoutine();
    // Appearance, flight and disappearance of one fly-by.
    engine::Routine FlyBy();
    // Shows or hides the butterfly object.
    void SetButterflyVisible(bool visible);
    // Puts the butterfly at a point.
    void MoveButterfly(const engine::Vector3& position);
    // Where the butterfly is now.
    engine::Vector3 ButterflyPosition() const;
    // Where the cat is now.
    engine::Vector3 PlayerPosition() const;

    // The cat, once Init ran.
    engine::Ref<engine::SceneObject> _playerTransform;
    // Where the current fly-by floats.
    engine::Vector3 _landingPosition;
    // The timer routine while running.
    engine::RoutineHandle _timerCoroutine;
    // The fly-by under way, if any.
    engine::RoutineHandle _flyByCoroutine;
    // Between Enable and Disable.
    bool _isRunning = false;
};

} // namespace Shared::Components
