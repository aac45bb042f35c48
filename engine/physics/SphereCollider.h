#pragma once
// A sphere collider around its object's origin. A non-uniform scale takes its largest axis.

#include "engine/physics/Collider.h"

namespace engine::physics {

class SphereCollider : public Collider {
    ENGINE_TYPE_NAME("Engine.Physics.SphereCollider")
public:
    // Radius before the object's scale (editor-set).
    float radius = 0.5f;

    // A sphere of `radius`.
    ShapeDescription Describe() const override;
};

} // namespace engine::physics
