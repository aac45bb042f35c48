#include "game/scene/effects/glitch/OnGlitchEvent.h"

#include "engine/reflect/Reflect.h"

namespace Managers::Effects::Glitch::Actions {

ENGINE_REFLECT(OnGlitchEvent, "Managers.Effects.Glitch.Actions.OnGlitchEvent",
               engine::toolkit::EventReceiver) {}

engine::Routine OnGlitchEvent::Process(std::shared_ptr<IEffectSettings>) {
    co_return;
}

} // namespace Managers::Effects::Glitch::Actions
