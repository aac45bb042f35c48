#pragma once
// Procedural meshes: boxes, planes, cylinders, cones, spheres and capsules, centred on the
// origin, with normals, one UV set, one submesh and bounds. Content names them ("Box", ...).

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace engine::render {

class Primitives {
public:
    // A box of the given full size.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::One);
    // A flat grid in the XZ plane facing +Y, width along X, depth along Z, with segments per side.
    static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f, int segmentsX = 1,
                                       int segmentsZ = 1);
    // An upright cylinder with flat caps, `segments` around (at least 3).
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // An upright cone, tip at the top, base at the bottom.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // A sphere of `segments` around and `rings` from pole to pole (at least 2).
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // An upright capsule of full height `height` (at least 2×radius); `rings` over both caps, even.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                         int rings = 16);

    // A new primitive by name, sized to fit `size` (round ones: diameter size.x, height size.y;
    // a plane: size.x by size.z); segments 0 takes the default. Null for an unknown name.
    static std::shared_ptr<Mesh> Build(std::string_view name, const Vector3& size, int segments = 0);
    // One mesh per name, size and segment count for the whole process, shared by everyone who
    // asks; null for an unknown name. Whoever changes it changes it for all.
    static std::shared_ptr<Mesh> Shared(std::string_view name, const Vector3& size = Vector3::One,
                                        int segments = 0);
    // True for "Box", "Plane", "Cylinder", "Cone", "Sphere" and "Capsule".
    static bool IsKnown(std::string_view name);
};

} // namespace engine::render
