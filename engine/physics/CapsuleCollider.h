#pragma once
// A capsule collider around its object's origin: a cylinder with half-sphere caps.

#include "engine/physics/Collider.h"

namespace engine::physics {

class CapsuleCollider : public Collider {
    ENGINE_TYPE_NAME("Engine.Physics.CapsuleCollider")
public:
    // Radius of the caps and the cylinder (editor-set).
    float radius = 0.5f;
    // Full length from cap tip to cap tip; never shorter than the two caps (editor-set).
    float height = 2.0f;
    // The local axis the length lies along (editor-set).
    CapsuleAxis axis = CapsuleAxis::Y;

    // A capsule of `radius` and `height` along `axis`.
    ShapeDescription Describe() const override;
};

} // namespace engine::physics
