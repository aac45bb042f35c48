#pragma once
// Makes its object a moving body. Dynamic bodies are moved by the physics system, which
// writes their pose back to the transform after every step; kinematic ones follow their
// transform and push dynamic bodies out of the way. The body takes its shape from the first
// solid collider on its object; its centre of mass is the object's origin, or the middle of a
// convex hull collider's points.
//
// Pushes and velocity changes are gathered and take effect at the next physics step, so they
// may be given at any time of the frame, even before the body was first simulated.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine::physics {

// How an amount given to a push is taken.
enum class ForceKind {
    Force = 0,          // newtons, acting over the next step (Δv = F/m·dt)
    Acceleration = 1,   // metres per second², over the next step, whatever the mass (Δv = a·dt)
    Impulse = 2,        // newton-seconds, all at once (Δv = J/m)
    VelocityChange = 3, // metres per second, all at once, whatever the mass (Δv = v)
};

class RigidBody : public Component {
    ENGINE_TYPE_NAME("Engine.Physics.RigidBody")
public:
    ~RigidBody() override;

    // Mass in kilograms; values below 1e-4 count as 1e-4 (editor-set).
    float mass = 1.0f;
    // Falls with the world's gravity (editor-set).
    bool affectedByGravity = true;
    // Follows its transform instead of being moved by forces (editor-set).
    bool kinematic = false;
    // Share of the linear velocity lost per second, 0 to 1 (editor-set).
    float linearDamping = 0.0f;
    // Share of the angular velocity lost per second, 0 to 1 (editor-set).
    float angularDamping = 0.05f;

    // World velocity in metres per second (kinematic bodies: how fast the transform moved in
    // the last step; setting it does nothing for them).
    Vector3 Velocity() const { return _velocity; }
    // Replaces the velocity from the next step on.
    void SetVelocity(const Vector3& velocity);
    // World angular velocity in radians per second about each axis.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    // Replaces the angular velocity from the next step on.
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Pushes the body at its centre of mass; kinematic bodies ignore pushes.
    void ApplyForce(const Vector3& amount, ForceKind kind = ForceKind::Force);
    // Pushes the body at a world point, which also turns it unless the point is its centre.
    void ApplyForceAt(const Vector3& amount, const Vector3& worldPoint, ForceKind kind = ForceKind::Force);

    // True while the body rests and the simulation skips it.
    bool Asleep() const { return _asleep; }
    // Puts the body to rest until something touches or pushes it.
    void Sleep();
    // Makes a resting body move again.
    void WakeUp();

    // Joins the physics system of its world.
    void EnableStep() override;
    // Leaves the physics system; its collider stays, as a static one.
    void DisableStep() override;

private:
    friend class PhysicsSystem;

    float EffectiveMass() const;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    bool _velocitySet = false;
    bool _angularVelocitySet = false;
    Vector3 _force;
    Vector3 _torque;
    Vector3 _impulse;
    Vector3 _angularImpulse;
    // The share of _force and _impulse given at points, whose turn _torque and _angularImpulse
    // hold about the origin.
    Vector3 _forceAtPoints;
    Vector3 _impulseAtPoints;
    bool _asleep = false;
    int _sleepRequest = 0; // 1: sleep, 2: wake up
};

} // namespace engine::physics
