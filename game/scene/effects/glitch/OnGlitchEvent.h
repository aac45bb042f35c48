#pragma once
// A glitch receiver placed in the level; registers with the glitch effect while enabled and
// restarts its own glitch routine on every global glitch. Main thread.

#include "game/scene/effects/EffectEventReceiver.h"
#include "game/scene/effects/glitch/GlitchEffect.h"

namespace Managers::Effects::Glitch::Actions {

class OnGlitchEvent : public EffectEventReceiver<GlitchEffect> {
    ENGINE_TYPE_NAME("Managers.Effects.Glitch.Actions.OnGlitchEvent")
protected:
    engine::Routine Process(std::shared_ptr<IEffectSettings> settings) override;
};

} // namespace Managers::Effects::Glitch::Actions
