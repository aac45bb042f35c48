#pragma once
// Scene-configured heartbeat actions: HeartbeatAction requests a heartbeat with its own record
// (shared with the effect, whose routine may outlive the scene); ConfigureHeartbeatAction only
// checks that the effect is there. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/Action.h"
#include "game/scene/effects/heartbeat/HeartbeatSettings.h"

#include <memory>

namespace Managers::Effects::Heartbeat::Actions {

class HeartbeatAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Heartbeat.Actions.HeartbeatAction")
public:
    HeartbeatAction();

    // ---- editor-set ----
    bool force = false;
    std::shared_ptr<HeartbeatSettings> heartbeatSettings;

    void Execute(engine::SceneObject* instigator) override;
};

class ConfigureHeartbeatAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Heartbeat.Actions.ConfigureHeartbeatAction")
public:
    // Throws EffectNotFoundError when no heartbeat effect is registered.
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Managers::Effects::Heartbeat::Actions
