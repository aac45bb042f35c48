#include "engine/physics/BoxCollider.h"

#include "engine/reflect/Reflect.h"

namespace engine::physics {

ENGINE_REFLECT(BoxCollider, "Engine.Physics.BoxCollider", Collider) {
    type.Field("size", &BoxCollider::size);
    type.Field("center", &BoxCollider::center);
}

ShapeDescription BoxCollider::Describe() const {
    ShapeDescription d;
    d.kind = ShapeKind::Box;
    d.size = size;
    d.center = center;
    return d;
}

} // namespace engine::physics
