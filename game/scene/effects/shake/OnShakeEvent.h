#pragma once
// A shake receiver placed in the level: when a shake lands within reach it pushes its rigid
// bodies away from the shake point, starts (and later stops) its visual-effect graphs and runs
// its actions, after a short random delay. Registers with the shake effect while enabled; its
// reactions are routines of its own, in scaled time.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VisualEffect.h"
#include "engine/toolkit/Action.h"
#include "engine/toolkit/EventReceiver.h"
#include "game/scene/effects/IEffect.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Managers::Effects::Shake::Actions {

class OnShakeEvent : public engine::toolkit::EventReceiver {
    ENGINE_TYPE_NAME("Managers.Effects.Shake.Actions.OnShakeEvent")
public:
    // ---- editor-set ----
    // Upper bound of the random reaction delay; 0 or less reacts at once.
    float maxDelay = 0.25f;
    std::vector<engine::Ref<engine::physics::RigidBody>> rigidBodies;
    float impulseGain = 1.0f;
    std::vector<engine::Ref<engine::render::VisualEffect>> visualEffects;
    std::string eventName = "OnPlay";
    std::string stopEventName = "OnStop";
    // Skips graphs the renderer culls.
    bool playOnlyIfVisible = true;
    // Delay of the stop event; 0 or less sends none.
    float disableAfterDelay = 1.0f;
    bool setPositionAttribute = false;
    bool setSizeAttribute = false;
    bool setVelocityAttribute = false;
    // Run after every reaction, with no instigator.
    engine::toolkit::ActionList onShake;

    // Replaces the running reaction with a new one to this shake (called by the shake effect).
    void Execute(std::shared_ptr<IEffectSettings> settings, float attenuation);
    // The reaction.
    virtual engine::Routine OnShakeCoroutine(std::shared_ptr<IEffectSettings> settings, float attenuation);
    // Sends the stop event after disableAfterDelay.
    engine::Routine StopAfter();

    void DestroyStep() override;

protected:
    void OnReceiverEnabled() override;
    void OnReceiverDisabled() override;

    engine::RoutineHandle _shakeRoutine;

private:
    engine::render::VisualEffectAttributes& AttributesOf(engine::render::VisualEffect& graph);
    static bool Shows(const engine::render::VisualEffect& graph, bool onlyIfVisible);

    std::vector<std::pair<engine::Ref<engine::render::VisualEffect>, engine::render::VisualEffectAttributes>>
        _eventAttributes;
    engine::RoutineHandle _stopRoutine;
};

} // namespace Managers::Effects::Shake::Actions
