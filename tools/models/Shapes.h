#pragma once
// The primitives every model is composed of. Each is a surface of revolution about +Y (a profile
// swept round), which gives spheres, capsules, cones, boxes, crystals, rocks and tori from one
// piece of code, with seeded jitter for anything made of rock. All in engine coordinates, centred
// on the Y axis, faces outward (Flipped() turns them in).

#include "Model.h"

#include <cstdint>
#include <vector>

namespace models {

struct LatheOptions {
    int segments = 12;         // columns round the axis
    float startDegrees = 0.0f; // angle of the first column, from +X toward +Z
    std::uint32_t seed = 0;    // jitter's seed
    float radialJitter = 0.0f; // each vertex's distance from the axis varies by up to this fraction
    float heightJitter = 0.0f; // and its height by up to this many units (inner rows only)
    bool flatEnds = true;      // rows at the first or last height keep it: a walkable top stays flat
    bool closed = false;       // the profile's last point meets its first (a torus)
    bool faceted = false;      // flat-shaded triangles instead of smooth normals
};

// Smooth shading, no jitter.
LatheOptions Smooth(int segments);
// Rock's look: faceted, jittered by this seed.
LatheOptions Faceted(int segments, std::uint32_t seed, float radialJitter, float heightJitter = 0.0f);

// Sweeps `profile` (radius, height), listed from the bottom up, round the Y axis. A radius of 0 closes
// the surface there; a point listed twice makes a hard edge.
Geometry Lathe(const std::vector<Vector2>& profile, const LatheOptions& options);

// A sphere of `rings` bands.
Geometry Sphere(float radius, int segments, int rings);
// An ellipsoid with these half-axes, centred at `centre`.
Geometry Ellipsoid(const Vector3& centre, const Vector3& radii, int segments, int rings);
// An upright capsule of full height `height`, base at y 0.
Geometry Capsule(float radius, float height, int segments, int capRings);
// A cone standing on its base at y 0, with a rounded-off tip when `tipRadius` is above 0.
Geometry Cone(float radius, float height, int segments, float tipRadius = 0.0f);
// An upright cylinder from y 0 to `height`, capped.
Geometry Cylinder(float radius, float height, int segments);
// A box of this full size standing on y 0, faceted.
Geometry Box(const Vector3& size);
// A crystal: a faceted prism with a pointed tip, base at y 0.
Geometry Crystal(float radius, float height, int sides, float tipFraction, std::uint32_t seed);
// A ring about the Y axis: `major` to the tube's centre line, `minor` the tube's radius.
Geometry Torus(float major, float minor, int segments, int sides);
// A lumpy faceted rock from y 0 to `height`, widest at `radius`; `flatTop` keeps its top at `height`.
// `openBase` leaves out the underside, for rocks standing from the dark that no camera sees from below.
Geometry Rock(float radius, float height, int segments, int rings, std::uint32_t seed, float jitter,
              bool flatTop, bool openBase = false);

// A rotation that tips the Y axis by `degrees` toward the direction `towardDegrees` round Y
// (0 toward +X, 90 toward +Z): for leaning spikes, ears and crystals.
Quaternion Tilt(float degrees, float towardDegrees);

} // namespace models
