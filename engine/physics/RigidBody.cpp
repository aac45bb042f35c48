#include "engine/physics/RigidBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>

namespace engine::physics {

ENGINE_REFLECT(RigidBody, "Engine.Physics.RigidBody", Component) {
    type.Field("mass", &RigidBody::mass);
    type.Field("affectedByGravity", &RigidBody::affectedByGravity);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("linearDamping", &RigidBody::linearDamping);
    type.Field("angularDamping", &RigidBody::angularDamping);
}

RigidBody::~RigidBody() {
    if (World* world = World::CurrentOrNull())
        if (auto* physics = PhysicsSystem::Of(*world)) physics->Forget(*this);
}

float RigidBody::EffectiveMass() const {
    return std::max(mass, 1e-4f);
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    _velocitySet = true;
}

void RigidBody::SetAngularVelocity(const Vector3& angularVelocity) {
    _angularVelocity = angularVelocity;
    _angularVelocitySet = true;
}

void RigidBody::ApplyForce(const Vector3& amount, ForceKind kind) {
    if (kinematic) return;
    switch (kind) {
    case ForceKind::Force:
        _force += amount;
        break;
    case ForceKind::Acceleration:
        _force += amount * EffectiveMass();
        break;
    case ForceKind::Impulse:
        _impulse += amount;
        break;
    case ForceKind::VelocityChange:
        _impulse += amount * EffectiveMass();
        break;
    }
    _sleepRequest = 2;
}

void RigidBody::ApplyForceAt(const Vector3& amount, const Vector3& worldPoint, ForceKind kind) {
    if (kinematic) return;
    ApplyForce(amount, kind);
    // The lever is taken now, since the point was given for where the body is at this moment,
    // and about the origin: the physics system moves the turn to the centre of mass, which is
    // only known once the body is built.
    const Vector3 lever = worldPoint - GetTransform().Position();
    const bool lasting = kind == ForceKind::Force || kind == ForceKind::Acceleration;
    const bool perMass = kind == ForceKind::Acceleration || kind == ForceKind::VelocityChange;
    const Vector3 push = perMass ? amount * EffectiveMass() : amount;
    const Vector3 turn = Vector3::Cross(lever, push);
    if (lasting) {
        _torque += turn;
        _forceAtPoints += push;
    } else {
        _angularImpulse += turn;
        _impulseAtPoints += push;
    }
}

void RigidBody::Sleep() {
    _asleep = true;
    _sleepRequest = 1;
}

void RigidBody::WakeUp() {
    _asleep = false;
    _sleepRequest = 2;
}

void RigidBody::EnableStep() {
    if (auto* physics = PhysicsSystem::Of(GetWorld())) physics->AddBody(*this);
}

void RigidBody::DisableStep() {
    if (auto* physics = PhysicsSystem::Of(GetWorld())) physics->RemoveBody(*this);
}

} // namespace engine::physics
