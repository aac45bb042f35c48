#include "game/scene/effects/heartbeat/OnHeartbeatEvent.h"

#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

namespace Managers::Effects::Heartbeat::Actions {

ENGINE_REFLECT(OnHeartbeatEvent, "Managers.Effects.Heartbeat.Actions.OnHeartbeatEvent",
               engine::toolkit::EventReceiver) {}

void OnHeartbeatEvent::OnReceiverEnabled() {
    EffectsManager::Effect<HeartbeatEffect>().Register(this);
}

void OnHeartbeatEvent::OnReceiverDisabled() {
    EffectsManager::Effect<HeartbeatEffect>().UnRegister(this);
}

void OnHeartbeatEvent::Execute(std::shared_ptr<IEffectSettings> settings) {
    StopRoutine(_beatRoutine);
    _beatRoutine = StartRoutine(ProcessBeat(std::move(settings)));
}

engine::Routine OnHeartbeatEvent::ProcessBeat(std::shared_ptr<IEffectSettings> settings) {
    if (!std::dynamic_pointer_cast<HeartbeatSettings>(settings)) co_return;
    co_await engine::NextFrame();
}

} // namespace Managers::Effects::Heartbeat::Actions
