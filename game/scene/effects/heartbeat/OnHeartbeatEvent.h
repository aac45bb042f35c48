#pragma once
// A heartbeat receiver placed in the level; registers with the heartbeat effect while enabled
// and restarts its own short beat routine on every beat. Main thread.

#include "engine/core/Routine.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/scene/effects/IEffect.h"

#include <memory>

namespace Managers::Effects::Heartbeat::Actions {

class OnHeartbeatEvent : public engine::toolkit::EventReceiver {
    ENGINE_TYPE_NAME("Managers.Effects.Heartbeat.Actions.OnHeartbeatEvent")
public:
    // Restarts the beat routine with the request.
    void Execute(std::shared_ptr<IEffectSettings> settings);

protected:
    void OnReceiverEnabled() override;
    void OnReceiverDisabled() override;

private:
    engine::Routine ProcessBeat(std::shared_ptr<IEffectSettings> settings);
    engine::RoutineHandle _beatRoutine;
};

} // namespace Managers::Effects::Heartbeat::Actions
