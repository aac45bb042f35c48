#include "game/gameplay/run/cameras/PortraitLookCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerManager.h"

namespace Objects::Cave {

ENGINE_REFLECT(PortraitLookCamera, "Objects.Cave.PortraitLookCamera", engine::Component) {
    type.Field("curveHeight", &PortraitLookCamera::curveHeight);
    type.Field("curveWidth", &PortraitLookCamera::curveWidth);
    type.Field("offsetFromCurve", &PortraitLookCamera::offsetFromCurve);
    type.Field("rotationSpeed", &PortraitLookCamera::rotationSpeed);
    type.Field("smoothSpeed", &PortraitLookCamera::smoothSpeed);
    type.Field("xClamp", &PortraitLookCamera::xClamp);
    type.Field("yClamp", &PortraitLookCamera::yClamp);
    type.Operation("Enable", &PortraitLookCamera::Enable);
    type.Operation("Disable", &PortraitLookCamera::Disable);
}

void PortraitLookCamera::Enable() {
    if (!_subscribed) {
        Managers::InputManager::OnScreenPressAction.Add(this, &PortraitLookCamera::OnScreenPress);
        Managers::PlayerManager::OnPlayerUpdated.Add(this, &PortraitLookCamera::OnPlayerUpdated);
    }
    _subscribed = true;
    _target.TakeRegistered();
    _initialized = true;
    if (engine::Transform* cat = _target.Transform())
        cat->SetRotation(engine::Quaternion::FromEuler(0.0f, 180.0f, 0.0f));
}

void PortraitLookCamera::Disable() {
    if (_subscribed) {
        Managers::InputManager::OnScreenPressAction.Remove(this, &PortraitLookCamera::OnScreenPress);
        Managers::PlayerManager::OnPlayerUpdated.Remove(this, &PortraitLookCamera::OnPlayerUpdated);
    }
    _subscribed = false;
    _angles.screenPressed = false;
    _initialized = false;
    if (engine::Transform* cat = _target.Transform()) cat->SetRotation(engine::Quaternion::Identity);
}

float PortraitLookCamera::ArcFraction() const {
    const float span = static_cast<float>(xClamp.max) - static_cast<float>(xClamp.min);
    if (span == 0.0f) return 0.0f;
    return (_angles.currentX - static_cast<float>(xClamp.min)) / span;
}

engine::Vector3 PortraitLookCamera::GetParabolaPosition(float t) const {
    const engine::Transform* cat = _target.Transform();
    const float catX = cat ? cat->Position().x : 0.0f;
    const float start = catX - curveWidth / 2.0f;
    const float end = catX + curveWidth / 2.0f;
    return {start + engine::math::Clamp01(t) * (end - start), 4.0f * t * (1.0f - t) * _angles.currentY, 0.0f};
}

void PortraitLookCamera::LateFrameStep() {
    const engine::Transform* cat = _target.Transform();
    if (!_initialized || Managers::GameLogicManager::IsGamePaused() || !cat) return;
    const auto x0 = static_cast<float>(xClamp.min), x1 = static_cast<float>(xClamp.max);
    // Dragging up lowers the camera: Y is inverted.
    _angles.Drag(Managers::InputManager::Look, rotationSpeed, -1.0f, x0, x1, yClamp.min, yClamp.max);
    _angles.Smooth(smoothSpeed, engine::Time::FrameTime(), x0, x1, yClamp.min, yClamp.max);

    // The arc point has z 0: the depth is the offset's alone, not taken from the cat.
    engine::Transform& self = GetTransform();
    self.SetPosition(GetParabolaPosition(ArcFraction()) + offsetFromCurve);
    self.SetRotation(engine::Quaternion::FacingRotation(cat->Position() - self.Position()));
}

} // namespace Objects::Cave
