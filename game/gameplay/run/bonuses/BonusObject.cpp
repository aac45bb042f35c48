/*
 * Shows, animates and hides one pooled bonus by scaling and moving its model, so that the scene
 * object can be reused. Activate starts two endless routines, one for scale and one for height,
 * and Deactivate or Hide ends them. The pulse and the fade both write the model's scale and must
 * not overlap, so each state change stops running routines before it starts others. _isShown turns
 * false at once, while the model may still be shrinking.
 */
#include "game/gameplay/run/bonuses/BonusObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

#include <cmath>

namespace Managers::Bonuses {

ENGINE_REFLECT(BonusObject, "Managers.Bonuses.BonusObject", engine::Component) {
    type.Field("bonusData", &BonusObject::bonusData);
    type.Field("modelTransform", &BonusObject::modelTransform);
    type.Field("fadeOutDuration", &BonusObject::fadeOutDuration);
    type.Field("fadeOutCurve", &BonusObject::fadeOutCurve);
    type.Field("pulseMinScale", &BonusObject::pulseMinScale);
    type.Field("pulseMaxScale", &BonusObject::pulseMaxScale);
    type.Field("pulseDuration", &BonusObject::pulseDuration);
    type.Field("floatHeight", &BonusObject::floatHeight);
    type.Field("floatSpeed", &BonusObject::floatSpeed);
}

// The record belongs to the asset that all copies of the kind share, so a change made through this
// pointer reaches every one of them.
BaseBonus* BonusObject::Bonus() const {
    engine::DataAsset* asset = bonusData.Get();
    return asset ? asset->As<BaseBonus>() : nullptr;
}

BonusType BonusObject::Type() const {
    const BaseBonus* bonus = Bonus();
    return bonus ? bonus->Type() : BonusType::Stamina;
}

void BonusObject::Initialize() {
    if (!modelTransform) {
        engine::Log::Warning("Model Renderer not assigned! Transparency won't work.", this);
        return;
    }
    SetModelScale(0.0f);
}

void BonusObject::Activate(const engine::Vector3& position) {
    // Also ends a fade left from the last Deactivate, which would otherwise hide the object just
    // placed.
    StopAllRoutines();
    _pulse = _float = _fadeOut = {};
    GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity);
    Owner().SetActive(true);
    SetColliderEnabled(true);
    _isShown = true;
    // The centre of the floating motion, set before FloatAnimation starts.
    _startPosition = position;
    FadeIn();
    _pulse = StartRoutine(PulseAnimation());
    _float = StartRoutine(FloatAnimation());
}

void BonusObject::Deactivate() {
    SetColliderEnabled(false);
    _isShown = false;
    // Stopped where it stands, so that the fade starts from the current scale.
    StopRoutine(_pulse);
    StopRoutine(_float);
    StopRoutine(_fadeOut);
    _pulse = _float = _fadeOut = {};
    if (!Owner().ActiveInTree()) return; // already hidden: nothing to shrink
    _fadeOut = StartRoutine(FadeOut());
}

void BonusObject::Hide() {
    SetColliderEnabled(false);
    _isShown = false;
    StopAllRoutines();
    _pulse = _float = _fadeOut = {};
    SetModelScale(0.0f);
    Owner().SetActive(false);
}

void BonusObject::FadeIn() {
    SetModelScale(1.0f);
}

// By default each leg takes 1 second, first from 0.8 to 1.2 and then back; 0.25 seconds into the
// first leg the scale is 0.9. The do-while yields at least once per leg, so a pulseDuration of 0
// cannot spin forever inside one frame, and the test on half avoids dividing by 0.
engine::Routine BonusObject::PulseAnimation() {
    const float half = pulseDuration * 0.5f;
    while (true) {
        for (int leg = 0; leg < 2; ++leg) {
            const float from = leg == 0 ? pulseMinScale : pulseMaxScale;
            const float to = leg == 0 ? pulseMaxScale : pulseMinScale;
            float elapsed = 0.0f;
            do {
                const float t = half > 0.0f ? engine::math::Clamp01(elapsed / half) : 1.0f;
                SetModelScale(engine::math::Lerp(from, to, t));
                co_await engine::NextFrame();
                elapsed += engine::Time::FrameTime();
            } while (elapsed < half);
        }
    }
}

// Each frame computes the position from the start point, so no error builds up. By default the
// model peaks 0.3 above it after about 1.57 seconds, and a full cycle takes about 6.28. The times
// are subtracted as doubles before the cast, which keeps the phase precise late in a long session.
engine::Routine BonusObject::FloatAnimation() {
    const double start = engine::Time::SinceStart();
    while (true) {
        if (modelTransform) {
            const float phase = static_cast<float>(engine::Time::SinceStart() - start) * floatSpeed;
            modelTransform->GetTransform().SetPosition(
                _startPosition + engine::Vector3(0.0f, floatHeight * std::sin(phase), 0.0f));
        }
        co_await engine::NextFrame();
    }
}

// A bonus picked up at scale 1.1 is at 0.55 halfway through, with the default curve. A
// fadeOutDuration of 0 skips the loop, and with it the division, and hides the object at once.
engine::Routine BonusObject::FadeOut() {
    const float from = modelTransform ? modelTransform->GetTransform().LocalScale().x : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < fadeOutDuration) {
        const float t =
            engine::math::Clamp01(fadeOutCurve.Evaluate(engine::math::Clamp01(elapsed / fadeOutDuration)));
        SetModelScale(engine::math::Lerp(from, 0.0f, t));
        co_await engine::NextFrame();
        elapsed += engine::Time::FrameTime();
    }
    SetModelScale(0.0f);
    _fadeOut = {};
    Owner().SetActive(false);
}

void BonusObject::SetModelScale(float scale) {
    if (modelTransform) modelTransform->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

// Reaches the colliders among this object's own components, not those on the model below it.
void BonusObject::SetColliderEnabled(bool enabled) {
    // By index and without a list of its own: bonuses come and go with every block.
    const auto& components = Owner().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* collider = components[i]->As<engine::Collider>()) collider->SetEnabled(enabled);
}

} // namespace Managers::Bonuses
