#pragma once
// Camera shake from impulses. A source emits an impulse (a position and a velocity, the shake's
// direction and strength) into one process-wide list; a receiver on the drawing camera sums the
// active impulses into an offset on top of its rest pose each late frame (a camera placed by
// other code during the frame takes that place as its new rest pose). An impulse holds its
// full strength for its sustain time, then fades to nothing over its decay time, and weakens
// linearly with the receiver's distance from it, to nothing at its radius.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine::animation {

// One emitted impulse.
struct ShakeImpulse {
    Vector3 position;
    Vector3 velocity;
    double startTime = 0.0; // scaled seconds since start
    float sustainTime = 0.2f;
    float decayTime = 0.3f;
    float radius = 20.0f;
    float frequency = 12.0f;
};

class ImpulseSource : public Component {
    ENGINE_TYPE_NAME("Engine.Animation.ImpulseSource")
public:
    // Seconds at full strength (editor-set; the game also sets it before emitting).
    float sustainTime = 0.2f;
    // Seconds of fading after the sustain (editor-set).
    float decayTime = 0.3f;
    // Distance at which the impulse no longer reaches a receiver (editor-set).
    float radius = 20.0f;
    // Shakes per second (editor-set).
    float frequency = 12.0f;
    // The velocity Emit() uses (editor-set).
    Vector3 defaultVelocity{0.0f, -0.5f, 0.0f};

    // Sets the sustain time of the impulses emitted from now on.
    void SetSustainTime(float seconds) { sustainTime = seconds; }
    // Emits an impulse at a world position with a velocity.
    void EmitAt(const Vector3& position, const Vector3& velocity);
    // Emits the default velocity at this object's position.
    void Emit();

    // The impulses still active (pruned as they run out).
    static const std::vector<ShakeImpulse>& Active();
    // Forgets every impulse (a new world or test starts clean).
    static void ClearAll();
    // The summed shake offset at a position now (scaled time); prunes finished impulses.
    static Vector3 OffsetAt(const Vector3& position, double now);
};

class ImpulseReceiver : public Component {
    ENGINE_TYPE_NAME("Engine.Animation.ImpulseReceiver")
public:
    // Multiplies every impulse (editor-set).
    float gain = 1.0f;

    // The offset applied this frame.
    const Vector3& Offset() const { return _applied; }

    void LateFrameStep() override;
    void DisableStep() override;
    // After every camera that follows a target, so the shake lands on the pose they wrote.
    int ExecutionOrder() const override { return 100; }

private:
    Vector3 _applied;
    Vector3 _rest;    // the pose the shake is added to
    Vector3 _written; // the local position set last frame
    bool _shaking = false;
};

} // namespace engine::animation
