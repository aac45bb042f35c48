#pragma once
// A heartbeat receiver placed in the level; registers with the heartbeat effect while enabled
// and restarts its own short beat routine on every beat. Main thread.

#include "game/scene/effects/EffectEventReceiver.h"
#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

namespace Managers::Effects::Heartbeat::Actions {

class OnHeartbeatEvent : public EffectEventReceiver<HeartbeatEffect> {
    ENGINE_TYPE_NAME("Managers.Effects.Heartbeat.Actions.OnHeartbeatEvent")
protected:
    engine::Routine Process(std::shared_ptr<IEffectSettings> settings) override;
};

} // namespace Managers::Effects::Heartbeat::Actions
