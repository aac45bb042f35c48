#include "game/scene/audio/CameraController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

#include <string_view>

namespace Entities::Player {

using Shared::Components::AudioComponent;
using Shared::Components::AudioZoneComponent;

ENGINE_REFLECT(CameraController, "Entities.Player.CameraController", engine::Component) {
    type.Field("audioComponent", &CameraController::audioComponent);
    type.Field("localCamera", &CameraController::localCamera);
    type.Field("defaultAudioClips", &CameraController::defaultAudioClips);
}

namespace {
constexpr std::string_view AudioTag = "Audio";
constexpr float DefaultFadeInSeconds = 2.0f;
constexpr double PauseBetweenTracks = 0.5;

template <class T> const T& PickOne(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}
} // namespace

void CameraController::CreationStep() {
    if (!localCamera) localCamera = Owner().Get<engine::render::Camera>();
}

void CameraController::FirstFrameStep() {
    if (!defaultAudioClips.empty()) PlayRandomDefaultAudio();
}

AudioZoneComponent* CameraController::ZoneOf(engine::Collider& other) {
    if (!other.Owner().HasTag(AudioTag)) return nullptr;
    return other.Owner().Get<AudioZoneComponent>();
}

void CameraController::PlayRandomDefaultAudio() {
    // Picked from the field itself: a new track builds no list of clips.
    if (defaultAudioClips.empty()) {
        engine::Log::Warning("No default audio clips available to play.", this);
        return;
    }
    Clip clip = AudioComponent::ClipOf(PickOne(defaultAudioClips));
    StartFadeIn(clip, DefaultFadeInSeconds, false);
    _trackStartTime = engine::Time::SinceStart();
    _trackLength = clip ? clip->Length() : 0.0f;
    RestartMusicLoop();
}

void CameraController::TriggerBegin(engine::Collider& other) {
    AudioZoneComponent* zone = ZoneOf(other);
    if (!zone) return;
    _currentZone = zone;
    if (!zone->isPriority && _isFadingOut) {
        if (!_isWaiting) StartRoutine(PlayZoneAfterFadeOut(zone));
        return;
    }
    PlayZone(*zone);
}

void CameraController::TriggerEnd(engine::Collider& other) {
    if (!other.Owner().HasTag(AudioTag)) return;
    // Overlapping zones: leaving one the camera is no longer playing changes nothing.
    AudioZoneComponent* zone = other.Owner().Get<AudioZoneComponent>();
    if (!zone || zone != _currentZone.Get()) return;
    _currentZone = nullptr;
    if (!_isFadingOut) _fadeOutRoutine = StartRoutine(FadeOutZone(static_cast<float>(zone->endDelay)));
    RestartMusicLoop();
}

void CameraController::PlayZone(AudioZoneComponent& zone) {
    if (zone.audioClips.empty()) {
        engine::Log::Warning("No audio clips available in the zone.", this);
        return;
    }
    StopFadeOut();
    if (_fadeInRoutine) StopRoutine(_fadeInRoutine);
    _fadeInRoutine = StartRoutine(
        ZoneFadeIn(AudioComponent::ClipOf(PickOne(zone.audioClips)), static_cast<float>(zone.startDelay)));
}

void CameraController::StopFadeOut() {
    if (!_isFadingOut) return;
    StopRoutine(_fadeOutRoutine);
    _fadeOutRoutine = {};
    _isFadingOut = false;
    if (audioComponent) audioComponent->SetVolume(_volumeBeforeFadeOut);
}

void CameraController::RestartMusicLoop() {
    if (_musicLoopRoutine) StopRoutine(_musicLoopRoutine);
    _musicLoopRoutine = StartRoutine(MusicLoop());
}

void CameraController::StartFadeIn(Clip clip, float seconds, bool loop) {
    // A fade-in over a fade-out would be cut off by its stop at the end.
    StopFadeOut();
    if (_fadeInRoutine) StopRoutine(_fadeInRoutine);
    _fadeInRoutine = {};
    if (audioComponent) _fadeInRoutine = StartRoutine(audioComponent->FadeIn(std::move(clip), seconds, loop));
}

engine::Routine CameraController::MusicLoop() {
    while (engine::Time::SinceStart() - _trackStartTime < _trackLength)
        co_await engine::NextFrame();
    co_await engine::WaitSeconds(PauseBetweenTracks);
    // The default track waits for a zone's fade-out, whose stop at the end would cut it off.
    while (_isFadingOut)
        co_await engine::NextFrame();
    if (!_currentZone) PlayRandomDefaultAudio();
}

engine::Routine CameraController::FadeOutZone(float seconds) {
    _isFadingOut = true;
    if (audioComponent) {
        _volumeBeforeFadeOut = audioComponent->Volume();
        co_await audioComponent->FadeOut(seconds);
    }
    _isFadingOut = false;
}

engine::Routine CameraController::PlayZoneAfterFadeOut(engine::Ref<AudioZoneComponent> zone) {
    _isWaiting = true;
    while (_isFadingOut)
        co_await engine::NextFrame();
    // A priority zone entered meanwhile took over; the waiting zone only plays if it is still the one.
    if (zone && _currentZone.Get() == zone.Get()) PlayZone(*zone);
    _isWaiting = false;
}

engine::Routine CameraController::ZoneFadeIn(Clip clip, float seconds) {
    if (audioComponent) co_await audioComponent->FadeIn(clip, seconds, true);
    _trackStartTime = engine::Time::SinceStart();
    _trackLength = clip ? clip->Length() : 0.0f;
    RestartMusicLoop();
}

} // namespace Entities::Player
