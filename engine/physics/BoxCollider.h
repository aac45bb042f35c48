#pragma once
// A box collider, axis-aligned in its object's local space.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

class BoxCollider : public Collider {
    ENGINE_TYPE_NAME("Engine.Physics.BoxCollider")
public:
    // Full size along the local axes, before the object's scale (editor-set).
    Vector3 size = Vector3::One;
    // Centre in local space (editor-set).
    Vector3 center = Vector3::Zero;

    // A box of `size` around `center`.
    ShapeDescription Describe() const override;
};

} // namespace engine::physics
