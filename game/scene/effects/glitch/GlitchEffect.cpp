#include "game/scene/effects/glitch/GlitchEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/scene/effects/glitch/OnGlitchEvent.h"

#include <algorithm>

namespace Managers::Effects::Glitch {

// The records' content names carry their namespace path twice; saved scenes use these names.
ENGINE_REFLECT(GlitchSettings, "Managers.Effects.Glitch.Managers.Effects.Glitch.GlitchSettings") {
    type.Field("periodicEnabled", &GlitchSettings::periodicEnabled);
    type.Field("delay", &GlitchSettings::delay);
    type.Field("duration", &GlitchSettings::duration);
    type.Field("intensityCurve", &GlitchSettings::intensityCurve);
    type.Field("scanLinesCurve", &GlitchSettings::scanLinesCurve);
    type.Field("pixelationCurve", &GlitchSettings::pixelationCurve);
}

ENGINE_REFLECT(PlayerGlitchSettings, "Managers.Effects.Glitch.Managers.Effects.Glitch.PlayerGlitchSettings") {
    type.Field("startDuration", &PlayerGlitchSettings::startDuration);
    type.Field("awaitDuration", &PlayerGlitchSettings::awaitDuration);
    type.Field("duration", &PlayerGlitchSettings::duration);
    type.Field("intensityCurve", &PlayerGlitchSettings::intensityCurve);
    type.Field("scanLinesCurve", &PlayerGlitchSettings::scanLinesCurve);
    type.Field("pixelationCurve", &PlayerGlitchSettings::pixelationCurve);
}

ENGINE_REFLECT(GlitchEffect, "Managers.Effects.Glitch.GlitchEffect", engine::Component) {
    type.Field("audioComponent", &GlitchEffect::audioComponent);
    type.Field("screenGlitch", &GlitchEffect::screenGlitch);
    type.Field("enableAudio", &GlitchEffect::enableAudio);
    type.Field("logGlitches", &GlitchEffect::logGlitches);
    type.Field("glitchSettings", &GlitchEffect::glitchSettings);
}

using PlayerEvents = Managers::Events::PlayerEvents;

namespace {

struct GlitchProperties {
    int intensity = engine::render::Material::PropertyId("_GlitchIntensity");
    int scanLines = engine::render::Material::PropertyId("_ScanLines");
    int pixelation = engine::render::Material::PropertyId("_PixelationIntensity");
};

const GlitchProperties& Properties() {
    static const GlitchProperties ids;
    return ids;
}

// The pass reads at most 25 scan lines; pixelation saturates early so a short burst shows.
constexpr float MaxScanLines = 25.0f;
constexpr float PixelationGain = 20.0f;

void Apply(engine::render::Material* material, float intensity, float scanLines, float pixelation) {
    if (!material) return;
    const auto& ids = Properties();
    material->SetFloat(ids.intensity, intensity);
    material->SetFloat(ids.scanLines, MaxScanLines * std::clamp(scanLines, 0.0f, 1.0f));
    material->SetFloat(ids.pixelation, std::clamp(PixelationGain * pixelation, 0.0f, 1.0f));
}

void Zero(engine::render::Material* material) {
    if (!material) return;
    const auto& ids = Properties();
    material->SetFloat(ids.intensity, 0.0f);
    material->SetFloat(ids.scanLines, 0.0f);
    material->SetFloat(ids.pixelation, 0.0f);
}

} // namespace

GlitchEffect::GlitchEffect() : glitchSettings(std::make_shared<GlitchSettings>()) {}

engine::render::Material* GlitchEffect::FullScreenGlitchMaterial() const {
    auto* glitch = screenGlitch.Get();
    return glitch ? glitch->ViewMaterial() : nullptr;
}

engine::render::Material* GlitchEffect::FullScreenGlitchGlobalMaterial() const {
    auto* glitch = screenGlitch.Get();
    return glitch ? glitch->GlobalMaterial() : nullptr;
}

void GlitchEffect::Execute(std::shared_ptr<IEffectSettings> settings, bool force) {
    if (auto player = std::dynamic_pointer_cast<PlayerGlitchSettings>(settings)) {
        StartPlayerGlitch(std::move(player));
    } else if (auto global = std::dynamic_pointer_cast<GlitchSettings>(settings)) {
        TryExecuteGlitch(global, force);
    }
}

void GlitchEffect::StartPlayerGlitch(std::shared_ptr<PlayerGlitchSettings> settings) {
    StopRoutine(_playerRoutine);
    _playerRoutine = StartRoutine(ExecutePlayerGlitchSequence(std::move(settings)));
}

void GlitchEffect::TryExecuteGlitch(const std::shared_ptr<GlitchSettings>& settings, bool force) {
    const float now = static_cast<float>(engine::Time::SinceStart());
    // The cooldown is the effect's own, whatever the request says.
    if (!force && now < _lastGlitchTime + glitchSettings->delay) return;
    _lastGlitchTime = now;
    if (logGlitches) engine::Log::Info(engine::text::Format("Glitch executed at {0}", now), this);
    if (auto* audio = audioComponent.Get(); enableAudio && audio) audio->PlayDefaultAudioClip(false);
    const auto receivers = _eventReceivers;
    for (const auto& handle : receivers)
        if (auto* receiver = handle.Get()) receiver->Execute(settings);
}

void GlitchEffect::SetGlitchSettings(std::shared_ptr<GlitchSettings> value) {
    if (!value) return;
    glitchSettings = value;
    StopRoutine(_globalRoutine);
    _globalRoutine = {};
    _globalRoutine = StartRoutine(value->periodicEnabled ? StartGlitch(value) : StopGlitch(value));
}

// The steps hold plain pointers and the phases are awaited as named routines: no temporary with
// a destructor lives across a suspension, which some compilers destroy twice.
engine::Routine GlitchEffect::ExecuteGlitchPhase(float duration, PhaseStep step) {
    float timer = 0.0f;
    while (timer < duration) {
        ApplyStep(step, timer / duration);
        co_await engine::NextFrame();
        timer += GameLogicManager::DeltaTime();
    }
}

void GlitchEffect::ApplyStep(const PhaseStep& step, float t) {
    const float intensity = step.intensity->Evaluate(t);
    const float scanLines = step.scanLines->Evaluate(t);
    const float pixelation = step.pixelation->Evaluate(t);
    if (step.global)
        ApplyGlitchGlobalParameters(intensity, scanLines, pixelation);
    else
        ApplyGlitchParameters(intensity, scanLines, pixelation);
}

engine::Routine GlitchEffect::ExecutePlayerGlitchSequence(std::shared_ptr<PlayerGlitchSettings> settings) {
    if (logGlitches)
        engine::Log::Info(engine::text::Format("Player glitch started: {0}s", settings->duration), this);
    const PhaseStep step{&settings->intensityCurve, &settings->scanLinesCurve, &settings->pixelationCurve,
                         false};
    engine::Routine first = ExecuteGlitchPhase(settings->startDuration, step);
    co_await std::move(first);
    co_await engine::WaitSeconds(settings->awaitDuration);
    engine::Routine second = ExecuteGlitchPhase(settings->duration, step);
    co_await std::move(second);
    ResetShaderParameters();
    _playerRoutine = {};
}

engine::Routine GlitchEffect::StartGlitch(std::shared_ptr<GlitchSettings> settings) {
    const PhaseStep step{&settings->intensityCurve, &settings->scanLinesCurve, &settings->pixelationCurve,
                         true};
    engine::Routine phase = ExecuteGlitchPhase(settings->duration, step);
    co_await std::move(phase);
}

engine::Routine GlitchEffect::StopGlitch(std::shared_ptr<GlitchSettings> settings) {
    const PhaseStep step{&settings->intensityCurve, &settings->scanLinesCurve, &settings->pixelationCurve,
                         true};
    engine::Routine phase = ExecuteGlitchPhase(settings->delay, step);
    co_await std::move(phase);
    ResetShaderGlobalParameters();
}

engine::Routine GlitchEffect::PeriodicGlitch() {
    while (true) {
        if (!glitchSettings->periodicEnabled) break;
        co_await engine::WaitSeconds(glitchSettings->delay);
        // The settings may have been replaced during the wait; the current ones count.
        const auto current = glitchSettings;
        Execute(current, false);
    }
    _periodicRoutine = {};
}

void GlitchEffect::FrameStep() {
    if (glitchSettings->periodicEnabled && !_periodicRoutine) {
        _periodicRoutine = StartRoutine(PeriodicGlitch());
    } else if (!glitchSettings->periodicEnabled && _periodicRoutine) {
        StopRoutine(_periodicRoutine);
        _periodicRoutine = {};
    }
}

void GlitchEffect::ApplyGlitchParameters(float intensity, float scanLines, float pixelation) {
    Apply(FullScreenGlitchMaterial(), intensity, scanLines, pixelation);
}

void GlitchEffect::ApplyGlitchGlobalParameters(float intensity, float scanLines, float pixelation) {
    Apply(FullScreenGlitchGlobalMaterial(), intensity, scanLines, pixelation);
}

void GlitchEffect::ResetShaderParameters() {
    Zero(FullScreenGlitchMaterial());
}

void GlitchEffect::ResetShaderGlobalParameters() {
    Zero(FullScreenGlitchGlobalMaterial());
}

void GlitchEffect::Register(engine::toolkit::EventReceiver* receiver) {
    auto* glitchReceiver = dynamic_cast<Actions::OnGlitchEvent*>(receiver);
    if (!glitchReceiver) return;
    for (const auto& existing : _eventReceivers)
        if (existing.Get() == glitchReceiver) return;
    _eventReceivers.emplace_back(glitchReceiver);
}

void GlitchEffect::UnRegister(engine::toolkit::EventReceiver* receiver) {
    auto* glitchReceiver = dynamic_cast<Actions::OnGlitchEvent*>(receiver);
    if (!glitchReceiver) return;
    std::erase_if(_eventReceivers, [&](const auto& existing) { return existing.Get() == glitchReceiver; });
}

void GlitchEffect::EnableStep() {
    PlayerEvents::OnVisibilityChanged.Add(this, &GlitchEffect::OnVisibilityChanged);
    PlayerEvents::OnPlayerPositionUpdated.Add(this, &GlitchEffect::OnPlayerPositionUpdated);
}

void GlitchEffect::DisableStep() {
    PlayerEvents::OnVisibilityChanged.Remove(this, &GlitchEffect::OnVisibilityChanged);
    PlayerEvents::OnPlayerPositionUpdated.Remove(this, &GlitchEffect::OnPlayerPositionUpdated);
    StopAllRoutines();
    _playerRoutine = _globalRoutine = _periodicRoutine = {};
    ResetShaderParameters();
    ResetShaderGlobalParameters();
}

void GlitchEffect::DestroyStep() {
    ResetShaderParameters();
    ResetShaderGlobalParameters();
}

void GlitchEffect::OnVisibilityChanged(bool visible) {
    if (!visible) return;
    const float now = static_cast<float>(engine::Time::SinceStart());
    if (now < _lastGlitchTriggerTime + _glitchCooldown) return;
    _lastGlitchTriggerTime = now;
    _glitchCooldown = engine::Random::Range(20.0f, 50.0f);
    StartPlayerGlitch(std::make_shared<PlayerGlitchSettings>());
}

void GlitchEffect::OnPlayerPositionUpdated(engine::Vector3 position) {
    _playerPosition = position;
}

} // namespace Managers::Effects::Glitch
