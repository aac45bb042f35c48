#pragma once
// A shake receiver in the cave that raises dust for a while instead of pushing things: a shake
// during a run (or in a scene without a run controller) starts its dust, which stops emitting
// after a random hold. Everything stopping all effects clears the dust at once. Main thread; the
// hold is a routine of its own in scaled time.

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/scene/effects/shake/OnShakeEvent.h"

namespace Objects::Cave::Logic {

class ShakeFogEvent : public Managers::Effects::Shake::Actions::OnShakeEvent {
    ENGINE_TYPE_NAME("Objects.Cave.Logic.ShakeFogEvent")
public:
    // ---- editor-set ----
    engine::Ref<engine::render::ParticleSystem> dustParticles;
    float minHoldDuration = 10.0f;
    float maxHoldDuration = 20.0f;

    void CreationStep() override;
    engine::Routine OnShakeCoroutine(std::shared_ptr<Managers::Effects::IEffectSettings> settings,
                                     float attenuation) override;

protected:
    void OnReceiverEnabled() override;
    void OnReceiverDisabled() override;

private:
    void StopAllEffects();
};

} // namespace Objects::Cave::Logic
