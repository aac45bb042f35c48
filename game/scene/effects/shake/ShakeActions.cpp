#include "game/scene/effects/shake/ShakeActions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/shake/ShakeEffect.h"

namespace Managers::Effects::Shake::Actions {

ENGINE_REFLECT(ShakeAction, "Managers.Effects.Shake.Actions.ShakeAction", engine::toolkit::Action) {
    type.Field("force", &ShakeAction::force);
    type.Field("shakeExecuteTransform", &ShakeAction::shakeExecuteTransform);
    type.Field("shakeSettings", &ShakeAction::shakeSettings);
}

ENGINE_REFLECT(ConfigureShakeAction, "Managers.Effects.Shake.Actions.ConfigureShakeAction",
               engine::toolkit::Action) {
    type.Field("isEnabled", &ConfigureShakeAction::isEnabled);
    type.Field("attenuation", &ConfigureShakeAction::attenuation);
    type.Field("minDelay", &ConfigureShakeAction::minDelay);
    type.Field("maxDelay", &ConfigureShakeAction::maxDelay);
    type.Field("minSettings", &ConfigureShakeAction::minSettings);
    type.Field("maxSettings", &ConfigureShakeAction::maxSettings);
}

ShakeAction::ShakeAction() : shakeSettings(std::make_shared<ShakeSettings>()) {}

void ShakeAction::Execute(engine::SceneObject* instigator) {
    if (auto* target = shakeExecuteTransform.Get())
        shakeSettings->position = target->GetTransform().Position();
    if (instigator) shakeSettings->position = instigator->GetTransform().Position();
    if (auto* manager = EffectsManager::Find()) manager->ExecuteEffect<ShakeEffect>(shakeSettings, force);
}

ConfigureShakeAction::ConfigureShakeAction()
    : minSettings(std::make_shared<ShakeSettings>(0.1f, engine::Vector3{-32.0f, -32.0f, -32.0f})),
      maxSettings(std::make_shared<ShakeSettings>(1.0f, engine::Vector3{32.0f, 32.0f, 32.0f})) {}

void ConfigureShakeAction::Execute(engine::SceneObject*) {
    auto& effect = EffectsManager::Effect<ShakeEffect>();
    effect.isEnabled = isEnabled;
    effect.attenuation = attenuation;
    effect.minDelay = minDelay;
    effect.maxDelay = maxDelay;
    effect.minSettings = minSettings;
    effect.maxSettings = maxSettings;
}

} // namespace Managers::Effects::Shake::Actions
