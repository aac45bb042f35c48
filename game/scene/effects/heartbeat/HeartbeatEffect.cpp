#include "game/scene/effects/heartbeat/HeartbeatEffect.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/scene/effects/heartbeat/OnHeartbeatEvent.h"

#include <algorithm>

namespace Managers::Effects::Heartbeat {

ENGINE_REFLECT(HeartbeatSettings, "Managers.Effects.Heartbeat.HeartbeatSettings") {
    type.Field("AudioClip", &HeartbeatSettings::AudioClip);
    type.Field("BeatCurve", &HeartbeatSettings::BeatCurve);
    type.Field("PitchCurve", &HeartbeatSettings::PitchCurve);
    type.Field("VolumeCurve", &HeartbeatSettings::VolumeCurve);
    type.Field("Duration", &HeartbeatSettings::Duration);
}

ENGINE_REFLECT(HeartbeatEffect, "Managers.Effects.Heartbeat.HeartbeatEffect", engine::Component) {
    type.Field("audioComponent", &HeartbeatEffect::audioComponent);
    type.Field("defaultAudioClip", &HeartbeatEffect::defaultAudioClip);
}

using Shared::Components::AudioComponent;
using PlayerEvents = Managers::Events::PlayerEvents;

void HeartbeatEffect::Execute(std::shared_ptr<IEffectSettings> settings, bool) {
    auto request = std::dynamic_pointer_cast<HeartbeatSettings>(settings);
    if (!request) return;
    StopRoutine(_forcedRoutine);
    _forcedRoutine = StartRoutine(PlayForcedHeartbeat(std::move(request)));
}

engine::Routine HeartbeatEffect::PlayForcedHeartbeat(std::shared_ptr<HeartbeatSettings> settings) {
    _isForcedActive = true;
    float timer = 0.0f;
    const float duration = settings->Duration;
    while (timer < duration) {
        const float t = timer / duration;
        const float rate = settings->BeatCurve.Evaluate(t);
        // A curve at or below zero would never reach the next beat: the heartbeat ends here.
        if (rate <= 0.0f) break;
        const float pitch = std::clamp(settings->PitchCurve.Evaluate(t), 0.0f, 1.0f);
        const float volume = std::clamp(settings->VolumeCurve.Evaluate(t), 0.0f, 1.0f);
        const float wait = 1.0f / rate;
        co_await engine::WaitSeconds(wait);
        timer += wait;
        if (timer > duration) break;
        if (auto* audio = audioComponent.Get()) {
            audio->SetPitch(pitch);
            audio->SetVolume(volume);
            auto clip = AudioComponent::ClipOf(settings->AudioClip);
            audio->Play(clip ? clip : AudioComponent::ClipOf(defaultAudioClip), false);
        }
        NotifyReceivers(settings);
    }
    _forcedRoutine = {};
    _isForcedActive = false;
}

void HeartbeatEffect::FrameStep() {
    auto* audio = audioComponent.Get();
    if (_isForcedActive || !audio) return;
    _intervalBeatTimer -= GameLogicManager::DeltaTime();
    if (_intervalBeatTimer > 0.0f) return;
    const float a = std::clamp(_naturalIntensity, 0.0f, 1.0f);
    _intervalBeatTimer = 1.5f - 1.2f * a;
    if (_naturalIntensity > 0.1f) {
        audio->SetPitch(0.8f + 0.4f * a);
        audio->SetVolume(a);
        audio->Play(AudioComponent::ClipOf(defaultAudioClip), false);
    } else if (audio->IsPlaying()) {
        audio->Stop();
    }
}

void HeartbeatEffect::Register(engine::toolkit::EventReceiver* receiver) {
    auto* beatReceiver = dynamic_cast<Actions::OnHeartbeatEvent*>(receiver);
    if (!beatReceiver) return;
    for (const auto& existing : _receivers)
        if (existing.Get() == beatReceiver) return;
    _receivers.emplace_back(beatReceiver);
}

void HeartbeatEffect::UnRegister(engine::toolkit::EventReceiver* receiver) {
    auto* beatReceiver = dynamic_cast<Actions::OnHeartbeatEvent*>(receiver);
    if (!beatReceiver) return;
    std::erase_if(_receivers, [&](const auto& existing) { return existing.Get() == beatReceiver; });
}

void HeartbeatEffect::NotifyReceivers(const std::shared_ptr<HeartbeatSettings>& settings) {
    const auto receivers = _receivers;
    for (const auto& handle : receivers)
        if (auto* receiver = handle.Get()) receiver->Execute(settings);
}

void HeartbeatEffect::Reset() {
    StopRoutine(_forcedRoutine);
    _forcedRoutine = {};
    _isForcedActive = false;
    _naturalIntensity = 0.0f;
    if (auto* audio = audioComponent.Get()) {
        audio->SetPitch(1.0f);
        audio->SetVolume(1.0f);
        audio->Stop();
    }
}

void HeartbeatEffect::EnableStep() {
    PlayerEvents::OnVisibilityChanged.Add(this, &HeartbeatEffect::OnVisibilityChanged);
    PlayerEvents::OnPlayerPositionUpdated.Add(this, &HeartbeatEffect::OnPlayerPositionUpdated);
}

void HeartbeatEffect::DisableStep() {
    PlayerEvents::OnVisibilityChanged.Remove(this, &HeartbeatEffect::OnVisibilityChanged);
    PlayerEvents::OnPlayerPositionUpdated.Remove(this, &HeartbeatEffect::OnPlayerPositionUpdated);
}

void HeartbeatEffect::OnVisibilityChanged(bool visible) {
    if (!visible) return;
    auto request = std::make_shared<HeartbeatSettings>();
    request->BeatCurve = engine::Curve::EaseInOut(0.0f, 5.0f, 1.0f, 0.0f);
    request->PitchCurve = engine::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    request->VolumeCurve = engine::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    request->Duration = 10.0f;
    Execute(request, false);
}

void HeartbeatEffect::OnPlayerPositionUpdated(engine::Vector3 position) {
    _lastPosition = position;
}

} // namespace Managers::Effects::Heartbeat
