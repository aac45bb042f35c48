#pragma once
// The cave camera: turns in place while the player drags on the screen, smoothing towards the
// dragged angles. It writes its local rotation, so it sits under a rig turned towards the cat.
// A scene component on its camera; the scene switches it with Enable()/Disable() when the cave
// view comes and goes. Runs late in the frame, before the camera-shake receiver, on the scaled
// clock; stands still while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/gameplay/run/cameras/LookAngles.h"

namespace Objects::Cave {

class FreeLookCamera : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.FreeLookCamera")
public:
    // Before the shake receiver (100), so the shake lands on this frame's pose.
    static constexpr int LookOrder = 50;

    // Degrees per unit of look input while dragging (editor-set).
    float rotationSpeed = 5.0f;
    // Smoothing rate per second of scaled time (editor-set).
    float smoothSpeed = 10.0f;
    IntClamp xClamp{-360, 360};
    IntClamp yClamp{-90, 90};

    // Starts following drags from the rest angles.
    void Enable();
    // Back to rest and deaf to drags.
    void Disable();
    // Targets to 0 (and the current angles too when immediate).
    void ResetRotation(bool immediate);
    // Targets to the given angles (and the current angles too when immediate).
    void SetRotation(float xRotation, float yRotation, bool immediate);
    // Sets the targets and the smoothing rate (speedMultiplier × 5).
    void ReturnToAngle(float targetX, float targetY, float speedMultiplier);
    // (current X, current Y).
    engine::Vector2 GetCurrentRotation() const { return {_angles.currentX, _angles.currentY}; }
    // (target X, target Y).
    engine::Vector2 GetTargetRotation() const { return {_angles.targetX, _angles.targetY}; }
    // A routine that moves rotationSpeed linearly to newSpeed over transitionTime seconds of
    // frame time, then sets it exactly.
    engine::Routine SetRotationSpeed(float newSpeed, float transitionTime);
    // True between Enable and Disable.
    bool IsInitialized() const { return _initialized; }

    void LateFrameStep() override;
    int ExecutionOrder() const override { return LookOrder; }

    // Handler of the input service's screen press.
    void OnScreenPress(bool pressed) { _angles.screenPressed = pressed; }

private:
    void Unsubscribe();

    LookAngles _angles;
    bool _initialized = false;
    bool _subscribed = false;
};

} // namespace Objects::Cave
