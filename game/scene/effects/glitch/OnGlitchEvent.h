#pragma once
// A glitch receiver placed in the level; registers with the glitch effect while enabled and
// restarts its own glitch routine on every global glitch. Main thread.

#include "engine/core/Routine.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/scene/effects/IEffect.h"

#include <memory>

namespace Managers::Effects::Glitch::Actions {

class OnGlitchEvent : public engine::toolkit::EventReceiver {
    ENGINE_TYPE_NAME("Managers.Effects.Glitch.Actions.OnGlitchEvent")
public:
    // Restarts the glitch routine with the request.
    void Execute(std::shared_ptr<IEffectSettings> settings);

protected:
    void OnReceiverEnabled() override;
    void OnReceiverDisabled() override;

private:
    engine::Routine ProcessGlitch(std::shared_ptr<IEffectSettings> settings);
    engine::RoutineHandle _glitchRoutine;
};

} // namespace Managers::Effects::Glitch::Actions
