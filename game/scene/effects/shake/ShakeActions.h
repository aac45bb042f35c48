#pragma once
// Scene-configured shake actions: ShakeAction asks for one shake with its own request record;
// ConfigureShakeAction hands the periodic-shake values (and its very range records) to the shake
// effect. Both are placed and wired by the scene; main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/toolkit/Action.h"
#include "game/scene/effects/shake/ShakeSettings.h"

#include <memory>

namespace Managers::Effects::Shake::Actions {

class ShakeAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Shake.Actions.ShakeAction")
public:
    ShakeAction();

    // ---- editor-set ----
    bool force = false;
    // Where to shake, when set (an instigator wins over it).
    engine::Ref<engine::SceneObject> shakeExecuteTransform;
    // The request; shared with the effect, which writes the shake position back into it.
    std::shared_ptr<ShakeSettings> shakeSettings;

    void Execute(engine::SceneObject* instigator) override;
};

class ConfigureShakeAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Shake.Actions.ConfigureShakeAction")
public:
    ConfigureShakeAction();

    // ---- editor-set ----
    bool isEnabled = false;
    float attenuation = 0.5f;
    float minDelay = 0.5f;
    float maxDelay = 1.7f;
    std::shared_ptr<ShakeSettings> minSettings;
    std::shared_ptr<ShakeSettings> maxSettings;

    // Throws EffectNotFoundError when no shake effect is registered.
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Managers::Effects::Shake::Actions
