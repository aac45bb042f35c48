/*
 * Turns a light in yaw steps and blends its colour, along with a biome material's outline, as the
 * player nears the next biome. The two run as separate routines on the owner component: the yaw
 * turn is driven by time, the colour blend by the player's distance to the biome's start. Colour
 * requests wait in a queue that one processor routine works through, one blend at a time, copying
 * each request into the _current fields that StepColor reads. The stored handles and
 * _isProcessingQueue must agree with what is running, since they decide whether a new request
 * starts a processor.
 */
#include "game/gameplay/path/lighting/LightingTransitionSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Objects::Cave::Path::Systems {

// The property id is looked up on the first call and kept for the later ones.
int LightingTransitionSystem::OutlineColorHash() {
    static const int id = engine::render::Material::PropertyId("_OutlineColor");
    return id;
}

LightingTransitionSystem::LightingTransitionSystem(engine::Component& owner, engine::render::Light* light)
    : _light(light), _owner(owner) {
    // Takes over the yaw the light already has, so the first step turns on from there instead of
    // jumping.
    if (light) _currentRotationAngle = NormalizeAngle(light->GetTransform().LocalEuler().y);
}

// The routines run on the owner but use this object's fields, so they must be stopped before those
// fields go.
LightingTransitionSystem::~LightingTransitionSystem() {
    StopRoutine(_rotation);
    StopRoutine(_colorStep);
    StopRoutine(_queueProcessor);
}

// Takes the handle by reference and empties it, so stopping the same one twice does nothing the
// second time.
void LightingTransitionSystem::StopRoutine(engine::RoutineHandle& handle) {
    if (handle) _owner.StopRoutine(handle);
    handle = {};
}

void LightingTransitionSystem::SetTiming(float timePerStep, float stepSize) {
    // The lower bounds keep the turn's duration finite, as RotationRoutine divides by _stepSize.
    _timePerStep = std::max(0.01f, timePerStep);
    _stepSize = std::max(0.01f, stepSize);
}

float LightingTransitionSystem::NormalizeAngle(float angle) {
    // fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -30
    // becomes 330, and 725 becomes 5.
    float result = std::fmod(angle, 360.0f);
    if (result < 0.0f) result += 360.0f;
    return result;
}

// Two parabolas that meet at 0.5: 0.25 gives 0.125, and 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float LightingTransitionSystem::EaseInOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float rest = 2.0f - 2.0f * t;
    return 1.0f - rest * rest / 2.0f;
}

void LightingTransitionSystem::ApplyRotation(float yAngle) {
    engine::render::Light* light = _light.Get();
    if (!light) return;
    engine::Transform& transform = light->GetTransform();
    const engine::Vector3 euler = transform.LocalEuler();
    transform.SetLocalEuler({euler.x, yAngle, euler.z});
}

// ---- the yaw step ----

void LightingTransitionSystem::TriggerLightRotation() {
    if (!_light) return;
    // Measured from the present angle, so a trigger during a turn steps on from where the light
    // is, not from the old target.
    const float target = NormalizeAngle(_currentRotationAngle + _rotationStepAngle);
    // The old turn has to stop first, or two routines would write the same angle.
    StopRoutine(_rotation);
    _rotation = _owner.StartRoutine(RotationRoutine(target));
}

engine::Routine LightingTransitionSystem::RotationRoutine(float target) {
    const float start = _currentRotationAngle;
    float delta = NormalizeAngle(target - start);
    // Picks the shorter way round: from 20 to 350 the difference is 330, which becomes -30.
    if (delta > 180.0f) delta -= 360.0f;
    // Time grows with the angle: with 0.05 per step, a step size of 0.01 and a turn of 30, this
    // gives 0.05 * 30 / 1 = 1.5.
    const float duration = std::max(0.1f, _timePerStep * std::fabs(delta) / (_stepSize * 100.0f));
    float elapsed = 0.0f;
    while (true) {
        co_await engine::EndOfFrame();
        elapsed += engine::Time::FrameTime();
        if (elapsed >= duration) break;
        const float t = EaseInOutQuad(engine::math::Clamp01(elapsed / duration));
        _currentRotationAngle = NormalizeAngle(start + t * delta);
        ApplyRotation(_currentRotationAngle);
    }
    // The loop ends before easing its last frame, so the exact target is set here.
    _currentRotationAngle = NormalizeAngle(target);
    ApplyRotation(_currentRotationAngle);
    _rotation = {};
}

// ---- colour blends ----

void LightingTransitionSystem::StartColorTransition(const engine::Color& targetColor, float biomeStartZ,
                                                    const std::string& currentName,
                                                    const engine::Color& targetColorOutline,
                                                    std::shared_ptr<engine::render::Material> material) {
    // Field by field into the slot, so the biome name reuses the room of the name it had before.
    ColorTransitionRequest& request = _transitionQueue.Slot();
    request.TargetColor = targetColor;
    request.BiomeStartZ = biomeStartZ;
    request.BiomeName.assign(currentName);
    request.TargetColorOutline = targetColorOutline;
    request.BiomeMaterial = std::move(material);
    // A running processor picks the request up by itself; a second one would fight it over the
    // _current fields.
    if (!_owner.GetWorld().Routines().IsRunning(_colorStep) && !_isProcessingQueue)
        _queueProcessor = _owner.StartRoutine(ProcessQueue());
}

engine::Routine LightingTransitionSystem::ProcessQueue() {
    _isProcessingQueue = true;
    while (true) {
        // Drops requests for the biome already current: with A current and A, A, B queued, B is
        // next.
        while (!_transitionQueue.empty() && _transitionQueue.front().BiomeName == _currentBiomeTag)
            _transitionQueue.pop_front();
        if (_transitionQueue.empty()) break;
        // Read in place: the slot keeps its name's room for the next request.
        ColorTransitionRequest& request = _transitionQueue.front();
        engine::render::Light* light = _light.Get();
        // Read when the blend begins rather than when it was requested, so it continues from the
        // colour the previous blend left.
        _currentStartColor = light ? light->color : engine::Color::White;
        _currentTargetColor = request.TargetColor;
        _currentBiomeStartZ = request.BiomeStartZ;
        _currentBiomeTag = request.BiomeName;
        _currentBiomeMaterial = std::move(request.BiomeMaterial);
        _currentStartColorOutline =
            _currentBiomeMaterial ? _currentBiomeMaterial->GetColor(OutlineColorHash(), engine::Color::Black)
                                  : engine::Color::Black;
        _currentTargetColorOutline = request.TargetColorOutline;
        // Popped before the wait, so during a blend the queue holds only the requests still to
        // come.
        _transitionQueue.pop_front();
        _colorStep = _owner.StartRoutine(ColorStep());
        co_await _colorStep;
        _colorStep = {};
    }
    _isProcessingQueue = false;
    _queueProcessor = {};
}

engine::Routine LightingTransitionSystem::ColorStep() {
    while (!StepColor())
        co_await engine::EndOfFrame();
}

bool LightingTransitionSystem::StepColor() {
    engine::render::Light* light = _light.Get();
    // Without a light the step counts as finished, so the queue keeps draining.
    if (!light) return true;
    const float ahead = _currentBiomeStartZ - PlayerZ();
    if (ahead < 0.0f) {
        light->color = _currentTargetColor;
        return true;
    }
    if (ahead > TransitionDistance) return false;
    // Depends on position alone: with half of TransitionDistance still to go t is 0.5, and a
    // player who stands still holds the blend there.
    const float t = engine::math::Clamp01(1.0f - ahead / TransitionDistance);
    light->color = engine::Color::Lerp(_currentStartColor, _currentTargetColor, t);
    if (_currentBiomeMaterial)
        _currentBiomeMaterial->SetColor(
            OutlineColorHash(),
            engine::Color::Lerp(_currentStartColorOutline, _currentTargetColorOutline, t));
    if (t >= 0.999f) {
        light->color = _currentTargetColor;
        return true;
    }
    return false;
}

// Sets the outline at once, without a blend, and leaves the light's colour alone.
void LightingTransitionSystem::SetDefaultColor(std::shared_ptr<engine::render::Material> defaultMaterial,
                                               const engine::Color& targetColor) {
    _currentBiomeMaterial = std::move(defaultMaterial);
    _currentTargetColorOutline = targetColor;
    if (_currentBiomeMaterial) _currentBiomeMaterial->SetColor(OutlineColorHash(), targetColor);
}

void LightingTransitionSystem::ForceCompleteColor() {
    StopRoutine(_colorStep);
    StopRoutine(_queueProcessor);
    // Only the newest request counts; its colour, name and start Z are taken over and the older
    // ones are dropped.
    if (!_transitionQueue.empty()) {
        const ColorTransitionRequest& last = _transitionQueue.back();
        if (engine::render::Light* light = _light.Get()) light->color = last.TargetColor;
        _currentBiomeTag = last.BiomeName;
        _currentBiomeStartZ = last.BiomeStartZ;
        _transitionQueue.clear();
    }
    // A stopped processor never reaches its own reset of this flag, and while it stayed true no
    // later request could start a new one.
    _isProcessingQueue = false;
}

void LightingTransitionSystem::Reset() {
    ForceCompleteColor();
    StopRoutine(_rotation);
    _transitionQueue.clear();
    // Must follow ForceCompleteColor, which may set the tag from a queued request. Once it is
    // cleared, the biome that was current before can be requested again without being dropped as a
    // repeat.
    _currentBiomeTag.clear();
    _currentRotationAngle = DefaultRotationAngle;
    ApplyRotation(_currentRotationAngle);
}

} // namespace Objects::Cave::Path::Systems
