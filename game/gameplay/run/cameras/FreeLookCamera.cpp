#include "game/gameplay/run/cameras/FreeLookCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"

namespace Objects::Cave {

ENGINE_REFLECT(FreeLookCamera, "Objects.Cave.FreeLookCamera", engine::Component) {
    type.Field("rotationSpeed", &FreeLookCamera::rotationSpeed);
    type.Field("smoothSpeed", &FreeLookCamera::smoothSpeed);
    type.Field("xClamp", &FreeLookCamera::xClamp);
    type.Field("yClamp", &FreeLookCamera::yClamp);
    type.Operation("Enable", &FreeLookCamera::Enable);
    type.Operation("Disable", &FreeLookCamera::Disable);
}

void FreeLookCamera::Enable() {
    if (!_subscribed) Managers::InputManager::OnScreenPressAction.Add(this, &FreeLookCamera::OnScreenPress);
    _subscribed = true;
    _angles.Zero();
    _initialized = true;
}

void FreeLookCamera::Disable() {
    _angles.Zero();
    _initialized = false;
    Unsubscribe();
}

void FreeLookCamera::Unsubscribe() {
    if (_subscribed) Managers::InputManager::OnScreenPressAction.Remove(this, &FreeLookCamera::OnScreenPress);
    _subscribed = false;
    _angles.screenPressed = false;
}

void FreeLookCamera::ResetRotation(bool immediate) {
    SetRotation(0.0f, 0.0f, immediate);
}

void FreeLookCamera::SetRotation(float xRotation, float yRotation, bool immediate) {
    _angles.targetX = xRotation;
    _angles.targetY = yRotation;
    if (!immediate) return;
    _angles.currentX = xRotation;
    _angles.currentY = yRotation;
}

void FreeLookCamera::ReturnToAngle(float targetX, float targetY, float speedMultiplier) {
    _angles.targetX = targetX;
    _angles.targetY = targetY;
    smoothSpeed = speedMultiplier * 5.0f;
}

engine::Routine FreeLookCamera::SetRotationSpeed(float newSpeed, float transitionTime) {
    const float from = rotationSpeed;
    for (float elapsed = 0.0f; elapsed < transitionTime; elapsed += engine::Time::FrameTime()) {
        rotationSpeed = from + (newSpeed - from) * (elapsed / transitionTime);
        co_await engine::NextFrame();
    }
    rotationSpeed = newSpeed;
}

void FreeLookCamera::LateFrameStep() {
    if (!_initialized || Managers::GameLogicManager::IsGamePaused()) return;
    const auto x0 = static_cast<float>(xClamp.min), x1 = static_cast<float>(xClamp.max);
    const auto y0 = static_cast<float>(yClamp.min), y1 = static_cast<float>(yClamp.max);
    _angles.Drag(Managers::InputManager::Look, rotationSpeed, 1.0f, x0, x1, y0, y1);
    _angles.Smooth(smoothSpeed, engine::Time::FrameTime(), x0, x1, y0, y1);
    // Pitch from Y, yaw from X.
    GetTransform().SetLocalRotation(engine::Quaternion::FromEuler(_angles.currentY, _angles.currentX, 0.0f));
}

} // namespace Objects::Cave
