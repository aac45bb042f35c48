#include "game/scene/effects/glitch/OnGlitchEvent.h"

#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/glitch/GlitchEffect.h"

namespace Managers::Effects::Glitch::Actions {

ENGINE_REFLECT(OnGlitchEvent, "Managers.Effects.Glitch.Actions.OnGlitchEvent",
               engine::toolkit::EventReceiver) {}

void OnGlitchEvent::OnReceiverEnabled() {
    EffectsManager::Effect<GlitchEffect>().Register(this);
}

void OnGlitchEvent::OnReceiverDisabled() {
    EffectsManager::Effect<GlitchEffect>().UnRegister(this);
}

void OnGlitchEvent::Execute(std::shared_ptr<IEffectSettings> settings) {
    StopRoutine(_glitchRoutine);
    _glitchRoutine = StartRoutine(ProcessGlitch(std::move(settings)));
}

engine::Routine OnGlitchEvent::ProcessGlitch(std::shared_ptr<IEffectSettings>) {
    co_return;
}

} // namespace Managers::Effects::Glitch::Actions
