#pragma once
// The physics world of one engine world, on Bullet. Each fixed step it brings the simulation
// up to date with the scene (new, changed and gone colliders and bodies; kinematic bodies and
// moved static colliders take their transforms), steps it once by the fixed step, writes the
// dynamic bodies' poses back, and then runs the contact steps on the components of both sides:
// trigger begin/end when either collider is a trigger, collision begin/end otherwise.
//
// Which pairs report: a trigger reports every collider it overlaps (static ones too); two
// solid colliders report only when at least one of them belongs to a rigid body.
//
// Contact steps go to enabled components of active objects whose destruction was not asked
// for. When a collider leaves the simulation (disabled, its object switched off or destroyed)
// the contacts it had end at once: the end steps run inside that call, the leaving collider
// still alive, on whichever side may still receive them.
//
// Main thread only.

#include "engine/core/World.h"

#include <cstddef>
#include <memory>

namespace engine {
class Collider;
}

namespace engine::physics {

class RigidBody;

class PhysicsSystem : public WorldSystem {
public:
    // Joins the world's loop and takes in the colliders and bodies already running in it.
    explicit PhysicsSystem(World& world);
    // Leaves the world's loop; no contact steps are run.
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics system of this world, or null.
    static PhysicsSystem* Of(const World& world);

    // One simulation step of fixedStep seconds, then the contact steps.
    void OnPhysicsStep(World& world, float fixedStep) override;
    // Lets go of the object's colliders and bodies (their contacts end).
    void OnObjectDestroyed(World& world, SceneObject& object) override;

    // Takes a running collider into the simulation from the next step on.
    void AddCollider(Collider& collider);
    // Takes a collider out now; its contacts end.
    void RemoveCollider(Collider& collider);
    // Takes a running rigid body into the simulation from the next step on.
    void AddBody(RigidBody& body);
    // Takes a body out now; its collider stays, as a static one.
    void RemoveBody(RigidBody& body);
    // Drops a collider or body that is being freed, without contact steps.
    void Forget(Component& component);

    // Colliders taken in.
    std::size_t ColliderCount() const;
    // Contacts going on now (pairs whose begin has run and whose end has not).
    std::size_t ContactCount() const;

private:
    struct State;
    World& _world;
    std::unique_ptr<State> _state;
};

} // namespace engine::physics
