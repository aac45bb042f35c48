#pragma once
// What a component learns about a collision in its collision steps. The record and the
// pointers in it are valid only during the step; keep a Ref to anything needed later.

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class SceneObject;
namespace physics {
class RigidBody;
}

// One point where the two colliders touch.
struct ContactPoint {
    // World position, halfway between the two surfaces.
    Vector3 point;
    // Unit direction pushing the receiving side away from the other.
    Vector3 normal;
    // Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0.0f;
};

struct Collision {
    // The other side's collider.
    Collider* collider = nullptr;
    // The other side's rigid body, or null for a collider without one.
    physics::RigidBody* body = nullptr;
    // The other side's object.
    SceneObject* object = nullptr;
    // The receiving side's velocity minus the other side's: as they met, or as they part.
    Vector3 relativeVelocity;
    // The impulse the contact gave the receiving side during the step it began (zero when they part).
    Vector3 impulse;
    // Where they touch; empty when they part.
    std::vector<ContactPoint> contacts;
};

} // namespace engine
