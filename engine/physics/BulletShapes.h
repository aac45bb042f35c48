#pragma once
// Builds Bullet collision shapes from collider descriptions (physics module only).

#include "engine/math/Vector3.h"
#include "engine/physics/ShapeDescription.h"

#include <memory>
#include <string>

class btCollisionShape;

namespace engine::physics {

// A shape and, when the geometry sits off the object's origin, the inner shape it wraps.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> inner;
    // Where a hull's middle lies from the object's origin (scaled); `inner` is then the hull
    // built around that point, which a body takes as its centre of mass.
    Vector3 centre;

    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();
};

// The shape for a description at the object's world scale; no shape, with the reason in
// `problem`, when there is nothing to collide with.
BuiltShape BuildShape(const ShapeDescription& description, const Vector3& scale, std::string& problem);

} // namespace engine::physics
