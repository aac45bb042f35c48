#include "game/scene/effects/glitch/GlitchActions.h"

#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/glitch/GlitchEffect.h"

namespace Managers::Effects::Glitch::Actions {

ENGINE_REFLECT(GlitchAction, "Managers.Effects.Glitch.Actions.GlitchAction", engine::toolkit::Action) {
    type.Field("forceExecution", &GlitchAction::forceExecution);
    type.Field("isPlayerEffect", &GlitchAction::isPlayerEffect);
    type.Field("glitchSettings", &GlitchAction::glitchSettings);
    type.Field("playerSettings", &GlitchAction::playerSettings);
}

ENGINE_REFLECT(ConfigureGlitchAction, "Managers.Effects.Glitch.Actions.ConfigureGlitchAction",
               engine::toolkit::Action) {
    type.Field("glitchSettings", &ConfigureGlitchAction::glitchSettings);
}

void GlitchAction::Execute(engine::SceneObject*) {
    auto* manager = EffectsManager::Find();
    if (!manager) return;
    if (isPlayerEffect)
        manager->ExecuteEffect<GlitchEffect>(playerSettings, forceExecution);
    else
        manager->ExecuteEffect<GlitchEffect>(glitchSettings, forceExecution);
}

void ConfigureGlitchAction::Execute(engine::SceneObject*) {
    EffectsManager::Effect<GlitchEffect>().SetGlitchSettings(glitchSettings);
}

} // namespace Managers::Effects::Glitch::Actions
