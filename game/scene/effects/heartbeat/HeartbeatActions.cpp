#include "game/scene/effects/heartbeat/HeartbeatActions.h"

#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

namespace Managers::Effects::Heartbeat::Actions {

ENGINE_REFLECT(HeartbeatAction, "Managers.Effects.Heartbeat.Actions.HeartbeatAction",
               engine::toolkit::Action) {
    type.Field("force", &HeartbeatAction::force);
    type.Field("heartbeatSettings", &HeartbeatAction::heartbeatSettings);
}

ENGINE_REFLECT(ConfigureHeartbeatAction, "Managers.Effects.Heartbeat.Actions.ConfigureHeartbeatAction",
               engine::toolkit::Action) {}

HeartbeatAction::HeartbeatAction() : heartbeatSettings(std::make_shared<HeartbeatSettings>()) {
    // Slows down from one beat a second to a standstill over four seconds.
    heartbeatSettings->BeatCurve = engine::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    heartbeatSettings->Duration = 4.0f;
}

void HeartbeatAction::Execute(engine::SceneObject*) {
    if (auto* manager = EffectsManager::Find())
        manager->ExecuteEffect<HeartbeatEffect>(heartbeatSettings, force);
}

void ConfigureHeartbeatAction::Execute(engine::SceneObject*) {
    (void)EffectsManager::Effect<HeartbeatEffect>();
}

} // namespace Managers::Effects::Heartbeat::Actions
