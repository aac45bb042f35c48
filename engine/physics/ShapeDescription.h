#pragma once
// The geometry a collider asks for, in its object's local space and before scaling. The
// physics system compares descriptions from step to step and rebuilds a shape only when
// its description (or its object's scale) changed.

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace engine::physics {

// Which local axis a capsule's length lies along; content writes the integer.
enum class CapsuleAxis {
    X = 0,
    Y = 1,
    Z = 2,
};

enum class ShapeKind {
    None, // nothing to collide with (a hull without a mesh)
    Box,
    Sphere,
    Capsule,
    ConvexHull,
};

struct ShapeDescription {
    ShapeKind kind = ShapeKind::None;
    // Box: full size and centre.
    Vector3 size;
    Vector3 center;
    // Sphere and capsule: radius; capsule: full height including both caps, and its axis.
    float radius = 0.0f;
    float height = 0.0f;
    CapsuleAxis axis = CapsuleAxis::Y;
    // Convex hull: the mesh whose vertices it wraps, and the mesh's version when described.
    std::shared_ptr<const render::Mesh> mesh;
    std::uint64_t meshVersion = 0;

    // Exactly the same geometry (floats compared exactly: any edit counts as a change).
    bool SameAs(const ShapeDescription& other) const;
};

} // namespace engine::physics
