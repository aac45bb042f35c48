#pragma once
// Base of every collider: a volume of its object that the physics system simulates. The
// first solid collider on an object with a rigid body is that body's shape; every other
// collider is static and follows its object's transform when code (or a body) moves it.
// Colliders of one body (its object and the objects below it) never meet each other. A
// trigger stops nothing: it only reports what enters and leaves it.

#include "engine/core/Component.h"
#include "engine/physics/ShapeDescription.h"

#include <string>

namespace engine {

namespace physics {
class RigidBody;
}

class Collider : public Component {
    ENGINE_TYPE_NAME("Engine.Physics.Collider")
public:
    ~Collider() override;

    // Reports overlaps instead of colliding (editor-set; code may switch it at any time).
    bool trigger = false;

    // True while the collider is a trigger.
    bool IsTrigger() const { return trigger; }
    // Makes the collider a trigger or a solid from the next physics step on.
    void SetTrigger(bool isTrigger) { trigger = isTrigger; }
    // The rigid body on the same object, or null.
    physics::RigidBody* AttachedBody() const;
    // The object the collider belongs to.
    SceneObject& AttachedObject() const { return Owner(); }
    // The tag of that object.
    const std::string& Tag() const;

    // The geometry wanted now; the physics system reads it before every step.
    virtual physics::ShapeDescription Describe() const = 0;

    // Joins the physics system of its world.
    void EnableStep() override;
    // Leaves the physics system; its contacts end.
    void DisableStep() override;
};

} // namespace engine
