#include "game/scene/effects/heartbeat/OnHeartbeatEvent.h"

#include "engine/reflect/Reflect.h"

namespace Managers::Effects::Heartbeat::Actions {

ENGINE_REFLECT(OnHeartbeatEvent, "Managers.Effects.Heartbeat.Actions.OnHeartbeatEvent",
               engine::toolkit::EventReceiver) {}

engine::Routine OnHeartbeatEvent::Process(std::shared_ptr<IEffectSettings> settings) {
    if (!std::dynamic_pointer_cast<HeartbeatSettings>(settings)) co_return;
    co_await engine::NextFrame();
}

} // namespace Managers::Effects::Heartbeat::Actions
