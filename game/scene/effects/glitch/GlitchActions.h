#pragma once
// Scene-configured glitch actions: GlitchAction requests a player or a global glitch with its
// own records; ConfigureGlitchAction hands its very record to the effect as its settings. The
// records are shared, so the effect's routines keep them past the scene. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/Action.h"
#include "game/scene/effects/glitch/GlitchSettings.h"

#include <memory>

namespace Managers::Effects::Glitch::Actions {

class GlitchAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Glitch.Actions.GlitchAction")
public:
    // ---- editor-set ----
    bool forceExecution = false;
    bool isPlayerEffect = false;
    std::shared_ptr<GlitchSettings> glitchSettings = std::make_shared<GlitchSettings>();
    std::shared_ptr<PlayerGlitchSettings> playerSettings = std::make_shared<PlayerGlitchSettings>();

    bool NotPlayerEffect() const { return !isPlayerEffect; }
    void Execute(engine::SceneObject* instigator) override;
};

class ConfigureGlitchAction : public engine::toolkit::Action {
    ENGINE_TYPE_NAME("Managers.Effects.Glitch.Actions.ConfigureGlitchAction")
public:
    // ---- editor-set ----
    std::shared_ptr<GlitchSettings> glitchSettings = std::make_shared<GlitchSettings>();

    // Throws EffectNotFoundError when no glitch effect is registered.
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Managers::Effects::Glitch::Actions
