#include "engine/physics/SphereCollider.h"

#include "engine/reflect/Reflect.h"

namespace engine::physics {

ENGINE_REFLECT(SphereCollider, "Engine.Physics.SphereCollider", Collider) {
    type.Field("radius", &SphereCollider::radius);
}

ShapeDescription SphereCollider::Describe() const {
    ShapeDescription d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    return d;
}

} // namespace engine::physics
