#include "game/scene/effects/shake/ShakeFogEvent.h"

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/EnvironmentEvents.h"
#include "game/gameplay/run/GameController.h"

namespace Objects::Cave::Logic {

ENGINE_REFLECT(ShakeFogEvent, "Objects.Cave.Logic.ShakeFogEvent",
               Managers::Effects::Shake::Actions::OnShakeEvent) {
    type.Field("dustParticles", &ShakeFogEvent::dustParticles);
    type.Field("minHoldDuration", &ShakeFogEvent::minHoldDuration);
    type.Field("maxHoldDuration", &ShakeFogEvent::maxHoldDuration);
}

using engine::render::ParticleStopBehavior;

void ShakeFogEvent::CreationStep() {
    if (auto* dust = dustParticles.Get()) dust->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
}

void ShakeFogEvent::OnReceiverEnabled() {
    // The shake effect must still know this receiver, or no shake would ever raise its dust.
    OnShakeEvent::OnReceiverEnabled();
    Managers::Events::EnvironmentEvents::OnStopAllEffectEvent.Add(this, &ShakeFogEvent::StopAllEffects);
}

void ShakeFogEvent::OnReceiverDisabled() {
    Managers::Events::EnvironmentEvents::OnStopAllEffectEvent.Remove(this, &ShakeFogEvent::StopAllEffects);
    OnShakeEvent::OnReceiverDisabled();
}

void ShakeFogEvent::StopAllEffects() {
    StopRoutine(_shakeRoutine);
    _shakeRoutine = {};
    if (auto* dust = dustParticles.Get()) dust->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
}

engine::Routine ShakeFogEvent::OnShakeCoroutine(std::shared_ptr<Managers::Effects::IEffectSettings>, float) {
    // In the cave before a run the dust stays down; a scene without a run controller always raises it.
    auto* run = Healpers::Game::GameController::Get();
    if (run && !run->IsGameStarted()) co_return;
    if (auto* dust = dustParticles.Get()) dust->Play(true);
    co_await engine::WaitSeconds(engine::Random::Range(minHoldDuration, maxHoldDuration));
    if (auto* dust = dustParticles.Get()) dust->Stop(true, ParticleStopBehavior::StopEmitting);
}

} // namespace Objects::Cave::Logic
