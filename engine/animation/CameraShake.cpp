/*
 * Keeps one process-wide list of shake impulses and turns it into a camera offset. Sources append
 * to the list with their settings copied in; receivers call OffsetAt, which first prunes what has
 * run out and then sums the rest by age and distance. Each receiver remembers its rest pose and
 * the position it wrote last, so the shake can be replaced every frame and taken off again on
 * disable.
 */
#include "engine/animation/CameraShake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine::animation {

ENGINE_REFLECT(ImpulseSource, "Engine.Animation.ImpulseSource", Component) {
    type.Field("sustainTime", &ImpulseSource::sustainTime);
    type.Field("decayTime", &ImpulseSource::decayTime);
    type.Field("radius", &ImpulseSource::radius);
    type.Field("frequency", &ImpulseSource::frequency);
    type.Field("defaultVelocity", &ImpulseSource::defaultVelocity);
    type.Operation("Emit", &ImpulseSource::Emit);
    type.Operation("SetSustainTime", &ImpulseSource::SetSustainTime);
}

ENGINE_REFLECT(ImpulseReceiver, "Engine.Animation.ImpulseReceiver", Component) {
    type.Field("gain", &ImpulseReceiver::gain);
}

namespace {

// A function-local static is built on first use, so the list exists whichever caller comes first.
std::vector<ShakeImpulse>& Impulses() {
    static std::vector<ShakeImpulse> impulses;
    return impulses;
}

// Full strength through the sustain, then a linear fade to zero.
float Envelope(const ShakeImpulse& impulse, float age) {
    if (age < 0.0f) return 0.0f;
    if (age <= impulse.sustainTime) return 1.0f;
    // Without a decay the impulse ends with its sustain, and the division below is never reached
    // with zero.
    if (impulse.decayTime <= 0.0f) return 0.0f;
    // With a sustain of 0.2 and a decay of 0.3, an age of 0.35 gives 1 - 0.15 / 0.3 = 0.5.
    return std::max(0.0f, 1.0f - (age - impulse.sustainTime) / impulse.decayTime);
}

} // namespace

void ImpulseSource::EmitAt(const Vector3& position, const Vector3& velocity) {
    // The values are copied in the member order of ShakeImpulse; later changes to the source don't
    // touch impulses already emitted.
    Impulses().push_back({position, velocity, Time::SinceStart(), sustainTime, decayTime, radius, frequency});
}

void ImpulseSource::Emit() {
    EmitAt(GetTransform().Position(), defaultVelocity);
}

const std::vector<ShakeImpulse>& ImpulseSource::Active() {
    return Impulses();
}

void ImpulseSource::ClearAll() {
    Impulses().clear();
}

Vector3 ImpulseSource::OffsetAt(const Vector3& position, double now) {
    // Pruning changes the shared list by the caller's clock, so a time other than the current one
    // would drop impulses for every receiver.
    auto& impulses = Impulses();
    // An impulse from the future belongs to an earlier world whose clock ran further.
    std::erase_if(impulses, [&](const ShakeImpulse& i) {
        const double age = now - i.startTime;
        return age < 0.0 || age > static_cast<double>(i.sustainTime) + std::max(i.decayTime, 0.0f);
    });
    Vector3 offset;
    for (const ShakeImpulse& impulse : impulses) {
        const float distance = (position - impulse.position).Magnitude();
        // At a radius of 20 and a distance of 5 the reach is 0.75; a radius of 0 or less means
        // full strength at any distance.
        const float reach = impulse.radius > 0.0f ? std::max(0.0f, 1.0f - distance / impulse.radius) : 1.0f;
        const float age = static_cast<float>(now - impulse.startTime);
        const float strength = Envelope(impulse, age) * reach;
        if (strength <= 0.0f) continue;
        // A cosine starts the shake at full deflection, so even a one-frame impulse shows.
        const float wave = std::cos(age * impulse.frequency * 2.0f * 3.14159265f);
        offset += impulse.velocity * (strength * wave);
    }
    return offset;
}

void ImpulseReceiver::LateFrameStep() {
    Transform& transform = GetTransform();
    // A position other than the one written last means something placed the camera this frame
    // (a rig, a cut): that is the new rest pose.
    if (!_shaking || transform.LocalPosition() != _written) _rest = transform.LocalPosition();
    // Starts from zero so that a camera that isn't drawing goes back to its rest pose; a receiver
    // without a camera shakes regardless.
    _applied = Vector3();
    if (const auto* camera = Owner().Get<render::Camera>();
        !camera || camera == render::Camera::Drawing(GetWorld()))
        _applied = ImpulseSource::OffsetAt(transform.Position(), Time::SinceStart()) * gain;
    // Built from the rest pose, not the current position, so offsets don't pile up: a rest of 1
    // with offsets 0.1 and then 0.05 gives 1.1 and then 1.05.
    _written = _rest + _applied;
    _shaking = true;
    transform.SetLocalPosition(_written);
}

void ImpulseReceiver::DisableStep() {
    // Restores the rest pose only if the position is still the one written here; a newer placement
    // by other code is kept.
    if (_shaking && GetTransform().LocalPosition() == _written) GetTransform().SetLocalPosition(_rest);
    _applied = Vector3();
    _shaking = false;
}

} // namespace engine::animation
