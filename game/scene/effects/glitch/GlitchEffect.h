#pragma once
// The screen glitch: drives "_GlitchIntensity", "_ScanLines" and "_PixelationIntensity" on the
// two full-screen glitch materials (the cat's view and the whole scene) through timed phases,
// plays the glitch sound and tells its receivers. Lives below EffectsManager for the whole
// process; main thread. Up to three routines run side by side: the player sequence, the global
// phase and the periodic glitch; phases count the game's frame step, so they stand still in
// pause.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenGlitch.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/scene/effects/IEffect.h"
#include "game/scene/effects/glitch/GlitchSettings.h"

#include <memory>
#include <vector>

namespace Managers::Effects::Glitch::Actions {
class OnGlitchEvent;
}

namespace Managers::Effects::Glitch {

class GlitchEffect : public engine::Component, public IEffect {
    ENGINE_TYPE_NAME("Managers.Effects.Glitch.GlitchEffect")
public:
    GlitchEffect();

    // ---- editor-set ----
    // Its default clip is the glitch sound.
    engine::Ref<Shared::Components::AudioComponent> audioComponent;
    // Holds the player material (its view material) and the global material.
    engine::Ref<engine::render::ScreenGlitch> screenGlitch;
    bool enableAudio = true;
    bool logGlitches = false;
    // The periodic glitch's and the global phases' settings; replaced by SetGlitchSettings.
    std::shared_ptr<GlitchSettings> glitchSettings;

    // A player request starts the player sequence; a global one the global glitch.
    void Execute(std::shared_ptr<IEffectSettings> settings, bool force) override;
    virtual void Register(engine::toolkit::EventReceiver* receiver);
    virtual void UnRegister(engine::toolkit::EventReceiver* receiver);
    // Restarts the player sequence with the request.
    void StartPlayerGlitch(std::shared_ptr<PlayerGlitchSettings> settings);
    // The global glitch: sound and receivers, unless within the cooldown (force skips it).
    void TryExecuteGlitch(const std::shared_ptr<GlitchSettings>& settings, bool force);
    // Takes the record itself as the effect's settings and starts a global phase.
    void SetGlitchSettings(std::shared_ptr<GlitchSettings> value);

    // The cat's view material and the whole scene's, or null.
    engine::render::Material* FullScreenGlitchMaterial() const;
    engine::render::Material* FullScreenGlitchGlobalMaterial() const;
    const std::vector<engine::Ref<Actions::OnGlitchEvent>>& Receivers() const { return _eventReceivers; }

    void EnableStep() override;
    void DisableStep() override;
    void DestroyStep() override;
    void FrameStep() override;

private:
    engine::Routine ExecutePlayerGlitchSequence(std::shared_ptr<PlayerGlitchSettings> settings);
    // What a phase's step applies: three curves (kept alive by the routine that runs the phase)
    // on one of the two materials.
    struct PhaseStep {
        const engine::Curve* intensity;
        const engine::Curve* scanLines;
        const engine::Curve* pixelation;
        bool global;
    };
    engine::Routine ExecuteGlitchPhase(float duration, PhaseStep step);
    void ApplyStep(const PhaseStep& step, float t);
    engine::Routine StartGlitch(std::shared_ptr<GlitchSettings> settings);
    engine::Routine StopGlitch(std::shared_ptr<GlitchSettings> settings);
    engine::Routine PeriodicGlitch();
    void ApplyGlitchParameters(float intensity, float scanLines, float pixelation);
    void ApplyGlitchGlobalParameters(float intensity, float scanLines, float pixelation);
    void ResetShaderParameters();
    void ResetShaderGlobalParameters();
    void OnVisibilityChanged(bool visible);
    void OnPlayerPositionUpdated(engine::Vector3 position);

    std::vector<engine::Ref<Actions::OnGlitchEvent>> _eventReceivers;
    float _lastGlitchTime = 0.0f;
    float _lastGlitchTriggerTime = 0.0f;
    float _glitchCooldown = 0.0f;
    engine::Vector3 _playerPosition;
    engine::RoutineHandle _playerRoutine;
    engine::RoutineHandle _globalRoutine;
    engine::RoutineHandle _periodicRoutine;
};

} // namespace Managers::Effects::Glitch
