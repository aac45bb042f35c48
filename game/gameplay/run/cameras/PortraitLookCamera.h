#pragma once
// The portrait camera: while the player drags, it moves along an arc in front of the cat (left
// and right with X, a parabola whose peak height is Y) and keeps looking at the cat, which it
// turns to face it while enabled. A scene component on its camera; the scene calls Enable() and
// Disable() as portrait mode opens and closes. Its clamps have no defaults: content sets them.
// Runs late in the frame before the camera-shake receiver; stands still while paused.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/run/cameras/CatTarget.h"
#include "game/gameplay/run/cameras/LookAngles.h"

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Objects::Cave {

class PortraitLookCamera : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.PortraitLookCamera")
public:
    // Editor-set; curveHeight is kept for content, nothing reads it.
    float curveHeight = 5.0f;
    float curveWidth = 20.0f;
    engine::Vector3 offsetFromCurve{0.0f, 0.0f, -12.0f};
    float rotationSpeed = 5.0f;
    float smoothSpeed = 10.0f;
    IntClamp xClamp;
    FloatClamp yClamp;

    // Follows drags, takes the cat and turns it towards the camera.
    void Enable();
    // Deaf to drags and new cats; the cat faces forward again.
    void Disable();
    // The arc point for t in 0..1 around the cat's x, with z 0; the height peaks at current Y.
    engine::Vector3 GetParabolaPosition(float t) const;
    // (current X, current Y).
    float CurrentX() const { return _angles.currentX; }
    float CurrentY() const { return _angles.currentY; }
    bool IsInitialized() const { return _initialized; }

    void LateFrameStep() override;
    int ExecutionOrder() const override { return 50; }

    // Handlers of the input service's screen press and of PlayerManager::OnPlayerUpdated.
    void OnScreenPress(bool pressed) { _angles.screenPressed = pressed; }
    void OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* controller) {
        _target.Take(controller);
    }

private:
    // How far along the arc the current X lies: 0 at xClamp.min, 1 at its max; 0 for an empty range.
    float ArcFraction() const;

    LookAngles _angles;
    CatTarget _target;
    bool _initialized = false;
    bool _subscribed = false;
};

} // namespace Objects::Cave
