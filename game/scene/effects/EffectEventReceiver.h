#pragma once
// A receiver placed in the level for one effect: registers with that effect while enabled and
// restarts its own routine on every request the effect passes on. The glitch and the heartbeat
// receivers share this; each says what one request does. Main thread.

#include "engine/core/Routine.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/IEffect.h"

#include <memory>

namespace Managers::Effects {

template <class Effect> class EffectEventReceiver : public engine::toolkit::EventReceiver {
public:
    // Restarts the receiver's routine with the request; a request still running is dropped.
    void Execute(std::shared_ptr<IEffectSettings> settings) {
        StopRoutine(_routine);
        _routine = StartRoutine(Process(std::move(settings)));
    }

protected:
    void OnReceiverEnabled() override { EffectsManager::Effect<Effect>().Register(this); }
    void OnReceiverDisabled() override { EffectsManager::Effect<Effect>().UnRegister(this); }

    // What one request does, as a routine of this receiver.
    virtual engine::Routine Process(std::shared_ptr<IEffectSettings> settings) = 0;

private:
    engine::RoutineHandle _routine;
};

} // namespace Managers::Effects
