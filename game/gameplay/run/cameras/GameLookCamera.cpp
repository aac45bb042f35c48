#include "game/gameplay/run/cameras/GameLookCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/SettingsManager.h"

namespace Objects::Cave {

ENGINE_REFLECT(GameLookCamera, "Objects.Cave.GameLookCamera", engine::Component) {
    type.Field("smoothSpeed", &GameLookCamera::smoothSpeed);
    type.Field("rotationSmoothSpeed", &GameLookCamera::rotationSmoothSpeed);
    type.Field("smoothRotation", &GameLookCamera::smoothRotation);
    type.Field("offset", &GameLookCamera::offset);
    type.Field("zOffset", &GameLookCamera::zOffset);
    type.Operation("Enable", &GameLookCamera::Enable);
    type.Operation("Disable", &GameLookCamera::Disable);
    type.Operation("ResetCamera", &GameLookCamera::ResetCamera);
}

void GameLookCamera::Enable() {
    _initialized = true;
    _target.TakeRegistered();
    if (!_subscribed) Managers::PlayerManager::OnPlayerUpdated.Add(this, &GameLookCamera::OnPlayerUpdated);
    _subscribed = true;
}

void GameLookCamera::Disable() {
    if (_subscribed) Managers::PlayerManager::OnPlayerUpdated.Remove(this, &GameLookCamera::OnPlayerUpdated);
    _subscribed = false;
}

engine::Vector3 GameLookCamera::FollowPosition(const engine::Vector3& cat) const {
    return {offset.x, offset.y, offset.z + cat.z + zOffset};
}

bool GameLookCamera::CameraTracking() const {
    // Read each frame, so a change in the settings page shows at once. Without a settings service
    // the default setting (on) holds.
    const auto* settings = engine::toolkit::Managers::Find<Managers::SettingsManager>();
    return !settings || settings->GetPlayerCameraTracking();
}

void GameLookCamera::ResetCamera() {
    if (const engine::Transform* cat = _target.Transform())
        GetTransform().SetPosition(FollowPosition(cat->Position()));
}

void GameLookCamera::LateFrameStep() {
    const engine::Transform* catTransform = _target.Transform();
    if (!_initialized || !catTransform) return;
    engine::Transform& self = GetTransform();
    const engine::Vector3 cat = catTransform->Position();
    self.SetPosition(engine::Vector3::Lerp(self.Position(), FollowPosition(cat),
                                           engine::math::Clamp01(smoothSpeed * engine::Time::FrameTime())));

    const engine::Vector3 toCat = cat - self.Position();
    if (!smoothRotation) {
        self.SetRotation(engine::Quaternion::FacingRotation(toCat));
        return;
    }
    engine::Quaternion target = engine::Quaternion::FromEuler(UntrackedPitch, 0.0f, 0.0f);
    if (CameraTracking()) {
        if (toCat == engine::Vector3::Zero) return;
        target = engine::Quaternion::FacingRotation(toCat);
    }
    self.SetRotation(engine::Quaternion::Slerp(
        self.Rotation(), target, rotationSmoothSpeed * Managers::GameLogicManager::DeltaTime()));
}

} // namespace Objects::Cave
