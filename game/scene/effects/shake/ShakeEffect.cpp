#include "game/scene/effects/shake/ShakeEffect.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/scene/effects/shake/OnShakeEvent.h"

#include <algorithm>
#include <cmath>

namespace Managers::Effects::Shake {

ENGINE_REFLECT(ShakeSettings, "Managers.Effects.Shake.ShakeSettings") {
    type.Field("audioClips", &ShakeSettings::audioClips);
    type.Field("intensity", &ShakeSettings::intensity);
    type.Field("volume", &ShakeSettings::volume);
    type.Field("position", &ShakeSettings::position);
}

ENGINE_REFLECT(ShakeEffect, "Managers.Effects.Shake.ShakeEffect", engine::Component) {
    type.Field("impulseSource", &ShakeEffect::impulseSource);
    type.Field("audioComponent", &ShakeEffect::audioComponent);
    type.Field("defaultAudioClips", &ShakeEffect::defaultAudioClips);
    type.Field("enableAudio", &ShakeEffect::enableAudio);
    type.Field("logShakes", &ShakeEffect::logShakes);
    type.Field("isEnabled", &ShakeEffect::isEnabled);
    type.Field("attenuation", &ShakeEffect::attenuation);
    type.Field("minDelay", &ShakeEffect::minDelay);
    type.Field("maxDelay", &ShakeEffect::maxDelay);
    type.Field("minDistance", &ShakeEffect::minDistance);
    type.Field("maxDistance", &ShakeEffect::maxDistance);
    type.Field("minSettings", &ShakeEffect::minSettings);
    type.Field("maxSettings", &ShakeEffect::maxSettings);
}

namespace {

constexpr float ShakeOffsetMin = 15.0f, ShakeOffsetMax = 20.0f;
// A shake at a given point lands a third of the usual offset away from it.
constexpr float GivenPointOffsetDivisor = 3.0f;
constexpr float NoAudioSustain = 0.2f;

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{};
}

} // namespace

ShakeEffect::ShakeEffect()
    : minSettings(std::make_shared<ShakeSettings>(0.1f, engine::Vector3{-32.0f, -32.0f, -32.0f})),
      maxSettings(std::make_shared<ShakeSettings>(1.0f, engine::Vector3{32.0f, 32.0f, 32.0f})) {}

void ShakeEffect::Execute(std::shared_ptr<IEffectSettings> settings, bool force) {
    auto request = std::dynamic_pointer_cast<ShakeSettings>(settings);
    if (!request) return;
    const float now = static_cast<float>(engine::Time::SinceStart());
    if (!force && now < _lastShakeTime + minDelay) return;
    _lastShakeTime = now;
    if (logShakes)
        engine::Log::Info(engine::text::Format("Shake executed: {0} at {1}", request->intensity,
                                               request->position.ToString()),
                          this);

    auto* players = engine::toolkit::Managers::Find<PlayerManager>();
    engine::Transform* cat = players ? players->PlayerTransform() : nullptr;
    if (!cat) {
        engine::Log::Warning(
            "PlayerManager or PlayerTransform is null, cannot calculate distance for attenuation.", this);
        return;
    }

    // Draw order matters for seeded runs: the jolt first, then the offset's length and direction.
    const float jx = engine::Random::Value() - 0.5f;
    const float jy = engine::Random::Value() - 0.5f;
    const float jz = engine::Random::Value() - 0.5f;
    const engine::Vector3 jolt = NormalisedOrZero({jx, jy, jz});
    const float offsetLength = engine::Random::Range(ShakeOffsetMin, ShakeOffsetMax);
    const engine::Vector3 offsetDirection = engine::Random::OnUnitSphere();

    const engine::Vector3 catPosition = cat->Position();
    if (request->position.SqrMagnitude() < 1e-10f)
        request->position = catPosition + offsetDirection * offsetLength;
    else
        request->position = request->position + offsetDirection * (offsetLength / GivenPointOffsetDivisor);
    const engine::Vector3 shakePosition = request->position;

    const float distance = (shakePosition - catPosition).Magnitude();
    const float span = maxDistance - minDistance;
    const float falloff =
        span > 0.0f ? std::clamp(1.0f - std::clamp(distance - minDistance, 0.0f, span) / span, 0.0f, 1.0f)
                    : (distance < maxDistance ? 1.0f : 0.0f);

    if (!_settingsManager) _settingsManager = engine::toolkit::Managers::Find<SettingsManager>();
    const float strength = _settingsManager ? _settingsManager->GetShakingStrength() : 1.0f;
    const engine::Vector3 shake = jolt * (request->intensity * strength * falloff);
    static thread_local std::string line; // kept: a line per shake
    engine::text::FormatInto(line, "attenuatedShakeVec {0}", shake.Magnitude());
    engine::Log::Info(line, this);

    if (distance < maxDistance) {
        auto* source = impulseSource.Get();
        auto* audio = audioComponent.Get();
        if (enableAudio && audio) {
            audio->GetTransform().SetPosition(shakePosition);
            if (!request->audioClips.empty()) {
                audio->SetVolume(falloff * request->volume);
                audio->Play(Shared::Components::AudioComponent::ClipsOf(request->audioClips), false);
            } else {
                auto clip = ClipToPlay();
                audio->SetVolume(falloff);
                audio->Play(clip, false);
                // A rumble shorter than a second still gets a jolt, not a negative hold.
                if (source) source->SetSustainTime(std::max(0.0f, (clip ? clip->Length() : 0.0f) - 1.0f));
            }
        } else if (source) {
            source->SetSustainTime(NoAudioSustain);
        }
        if (source) source->EmitAt(shakePosition, shake);
    }

    // A copy: a receiver's reaction may register or unregister receivers. Kept on the scratch
    // stack and read by index, since a reaction may shake again.
    const std::size_t first = _receiverScratch.size();
    _receiverScratch.insert(_receiverScratch.end(), _receivers.begin(), _receivers.end());
    const std::size_t end = _receiverScratch.size();
    for (std::size_t i = first; i < end; ++i) {
        Actions::OnShakeEvent* receiver = _receiverScratch[i].Get();
        if (!receiver) continue;
        if ((receiver->GetTransform().Position() - shakePosition).Magnitude() < ReceiverReach)
            receiver->Execute(request, attenuation);
    }
    _receiverScratch.resize(first);
}

void ShakeEffect::Register(engine::toolkit::EventReceiver* receiver) {
    auto* shakeReceiver = dynamic_cast<Actions::OnShakeEvent*>(receiver);
    if (!shakeReceiver) return;
    for (const auto& existing : _receivers)
        if (existing.Get() == shakeReceiver) return;
    _receivers.emplace_back(shakeReceiver);
}

void ShakeEffect::UnRegister(engine::toolkit::EventReceiver* receiver) {
    auto* shakeReceiver = dynamic_cast<Actions::OnShakeEvent*>(receiver);
    if (!shakeReceiver) return;
    std::erase_if(_receivers, [&](const auto& existing) { return existing.Get() == shakeReceiver; });
}

Shared::Components::AudioComponent::Clip ShakeEffect::ClipToPlay() {
    const int count = static_cast<int>(defaultAudioClips.size());
    if (count == 0) return nullptr;
    int index = 0;
    if (count > 1) {
        do {
            index = engine::Random::Range(0, count);
        } while (index == _lastPlayedClipIndex);
    }
    _lastPlayedClipIndex = index;
    return Shared::Components::AudioComponent::ClipOf(defaultAudioClips[static_cast<std::size_t>(index)]);
}

engine::Routine ShakeEffect::PeriodicShake() {
    // A reaction may keep a request a while (a fog pulse reads it while it runs): only one that
    // nobody holds is used again.
    std::shared_ptr<ShakeSettings> request;
    for (const auto& kept : _periodicRequests)
        if (kept.use_count() == 1) {
            *kept = ShakeSettings();
            request = kept;
            break;
        }
    if (!request) {
        request = std::make_shared<ShakeSettings>();
        // A few are enough for the reactions that overlap; one kept for good stays out.
        if (_periodicRequests.size() < 4) _periodicRequests.push_back(request);
    }
    request->intensity = engine::Random::Range(minSettings->intensity, maxSettings->intensity);
    request->position.x = engine::Random::Range(minSettings->position.x, maxSettings->position.x);
    request->position.y = engine::Random::Range(minSettings->position.y, maxSettings->position.y);
    request->position.z = engine::Random::Range(minSettings->position.z, maxSettings->position.z);
    Execute(request, false);
    co_await engine::WaitSeconds(engine::Random::Range(minDelay, maxDelay));
    _shakeCoroutine = {};
}

void ShakeEffect::FrameStep() {
    if (isEnabled && !_shakeCoroutine) {
        // The routine may end inside the start (a zero wait still takes a frame, so it does not).
        _shakeCoroutine = StartRoutine(PeriodicShake());
    } else if (!isEnabled && _shakeCoroutine) {
        StopRoutine(_shakeCoroutine);
        _shakeCoroutine = {};
    }
}

} // namespace Managers::Effects::Shake
