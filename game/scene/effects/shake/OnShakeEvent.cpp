#include "game/scene/effects/shake/OnShakeEvent.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/scene/EffectsManager.h"
#include "game/scene/effects/shake/ShakeEffect.h"
#include "game/scene/effects/shake/ShakeSettings.h"

#include <cmath>

namespace Managers::Effects::Shake::Actions {

ENGINE_REFLECT(OnShakeEvent, "Managers.Effects.Shake.Actions.OnShakeEvent", engine::toolkit::EventReceiver) {
    type.Field("maxDelay", &OnShakeEvent::maxDelay);
    type.Field("rigidBodies", &OnShakeEvent::rigidBodies);
    type.Field("impulseGain", &OnShakeEvent::impulseGain);
    type.Field("visualEffects", &OnShakeEvent::visualEffects);
    type.Field("eventName", &OnShakeEvent::eventName);
    type.Field("stopEventName", &OnShakeEvent::stopEventName);
    type.Field("playOnlyIfVisible", &OnShakeEvent::playOnlyIfVisible);
    type.Field("disableAfterDelay", &OnShakeEvent::disableAfterDelay);
    type.Field("setPositionAttribute", &OnShakeEvent::setPositionAttribute);
    type.Field("setSizeAttribute", &OnShakeEvent::setSizeAttribute);
    type.Field("setVelocityAttribute", &OnShakeEvent::setVelocityAttribute);
    type.Field("onShake", &OnShakeEvent::onShake);
}

namespace {
constexpr const char* PositionAttribute = "position";
constexpr const char* SizeAttribute = "size";
constexpr const char* VelocityAttribute = "velocity";
} // namespace

void OnShakeEvent::OnReceiverEnabled() {
    _eventAttributes.clear();
    EffectsManager::Effect<ShakeEffect>().Register(this);
}

void OnShakeEvent::OnReceiverDisabled() {
    EffectsManager::Effect<ShakeEffect>().UnRegister(this);
}

void OnShakeEvent::DestroyStep() {
    StopRoutine(_shakeRoutine);
    _shakeRoutine = {};
}

void OnShakeEvent::Execute(std::shared_ptr<IEffectSettings> settings, float attenuation) {
    StopRoutine(_shakeRoutine);
    _shakeRoutine = StartRoutine(OnShakeCoroutine(std::move(settings), attenuation));
}

bool OnShakeEvent::Shows(const engine::render::VisualEffect& graph, bool onlyIfVisible) {
    return !onlyIfVisible || !graph.Culled();
}

engine::render::VisualEffectAttributes& OnShakeEvent::AttributesOf(engine::render::VisualEffect& graph) {
    for (auto& [handle, attributes] : _eventAttributes)
        if (handle.Get() == &graph) return attributes;
    _eventAttributes.emplace_back(engine::Ref<engine::render::VisualEffect>(graph),
                                  graph.CreateEventAttributes());
    return _eventAttributes.back().second;
}

engine::Routine OnShakeEvent::OnShakeCoroutine(std::shared_ptr<IEffectSettings> settings, float attenuation) {
    auto request = std::dynamic_pointer_cast<ShakeSettings>(settings);
    if (!request) co_return;
    const engine::Vector3 shakePosition = request->position;
    const engine::Vector3 toReceiver = GetTransform().Position() - shakePosition;
    const float distance = toReceiver.Magnitude();
    const float intensity = request->intensity / std::pow(distance + 1.0f, attenuation);
    const engine::Vector3 push = distance > 1e-5f ? toReceiver / distance * intensity : engine::Vector3{};

    if (maxDelay > 0.0f) co_await engine::WaitSeconds(engine::Random::Range(0.0f, maxDelay));

    for (const auto& handle : rigidBodies)
        if (auto* body = handle.Get())
            body->ApplyForce(push * impulseGain, engine::physics::ForceKind::Impulse);

    for (const auto& handle : visualEffects) {
        auto* graph = handle.Get();
        if (!graph || !Shows(*graph, playOnlyIfVisible)) continue;
        auto& attributes = AttributesOf(*graph);
        if (setPositionAttribute) attributes.SetVector3(PositionAttribute, shakePosition);
        if (setSizeAttribute && attributes.HasFloat(SizeAttribute))
            attributes.SetFloat(SizeAttribute, intensity);
        if (setVelocityAttribute) attributes.SetVector3(VelocityAttribute, push);
        graph->SendEvent(eventName, &attributes);
    }
    if (!visualEffects.empty() && disableAfterDelay > 0.0f) {
        StopRoutine(_stopRoutine);
        _stopRoutine = StartRoutine(StopAfter());
    }
    onShake.Execute(nullptr, this);
}

engine::Routine OnShakeEvent::StopAfter() {
    co_await engine::WaitSeconds(disableAfterDelay);
    for (const auto& handle : visualEffects) {
        auto* graph = handle.Get();
        if (graph && Shows(*graph, playOnlyIfVisible)) graph->SendEvent(stopEventName);
    }
}

} // namespace Managers::Effects::Shake::Actions
