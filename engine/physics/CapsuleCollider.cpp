#include "engine/physics/CapsuleCollider.h"

#include "engine/reflect/Reflect.h"

namespace engine::physics {

ENGINE_REFLECT(CapsuleCollider, "Engine.Physics.CapsuleCollider", Collider) {
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
}

ShapeDescription CapsuleCollider::Describe() const {
    ShapeDescription d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.axis = axis;
    return d;
}

} // namespace engine::physics
