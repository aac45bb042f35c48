/*
 * Builds meshes from formulas: each shape fills a Builder with vertices and triangle indices,
 * through Quad, Disc, Lathe or its own loops, and Finish turns the arrays into a Mesh with one
 * submesh and bounds. A vertex is repeated wherever its normal or UV must differ, as at hard edges
 * and along the UV seam. Build picks a shape by name and fills in default segment counts. Shared
 * keeps Build's results in a locked table, the only state that outlives a call.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

// Every face is wound clockwise as seen from outside (see Mesh.cpp). Round shapes run their
// angle θ from +Z towards +X, so a point is (sin θ, ·, cos θ) and the seam sits on +Z.

namespace engine::render {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Collects the arrays of one submesh, then hands them to a mesh.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;

    // The returned index counts from the start of the whole builder, so parts added one after
    // another can share one triangle list.
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        vertices.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles.insert(triangles.end(), {a, b, c});
    }

    // A rectangle facing `normal`, `up` along its second side; the viewer's right is up × -normal.
    void Quad(const Vector3& center, const Vector3& normal, const Vector3& up, float halfRight,
              float halfUp) {
        // `normal` and `up` must be unit length and perpendicular, or the cross product no longer
        // has length 1 and the half sizes come out wrong. For a face towards -Z with up +Y this
        // gives +X.
        const Vector3 right = Vector3::Cross(up, -normal) * halfRight;
        const Vector3 upward = up * halfUp;
        // Four new corners per call keep the normals flat, because neighbouring faces share no
        // vertex.
        const std::uint32_t bl = Add(center - right - upward, normal, {0, 0});
        const std::uint32_t tl = Add(center - right + upward, normal, {0, 1});
        const std::uint32_t tr = Add(center + right + upward, normal, {1, 1});
        const std::uint32_t br = Add(center + right - upward, normal, {1, 0});
        Triangle(bl, tl, tr);
        Triangle(bl, tr, br);
    }

    // A flat disc at height y facing up or down, `segments` around.
    void Disc(float radius, float y, bool facingUp, int segments) {
        const Vector3 normal = facingUp ? Vector3::Up : Vector3::Down;
        const std::uint32_t center = Add({0, y, 0}, normal, {0.5f, 0.5f});
        // Taken after the centre is added, so it is the index of the first rim vertex even when
        // the builder already holds a side wall.
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < segments; ++i) {
            const float t = Tau * static_cast<float>(i) / static_cast<float>(segments);
            Add({radius * std::sin(t), y, radius * std::cos(t)}, normal,
                {0.5f + 0.5f * std::sin(t), 0.5f + 0.5f * std::cos(t)});
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i);
            // The modulo closes the circle on the first rim vertex. No duplicate seam vertex is
            // needed, since the UVs follow the position and not the angle: with 24 segments, i =
            // 23 joins rim vertices 23 and 0.
            const std::uint32_t b = first + static_cast<std::uint32_t>((i + 1) % segments);
            // Seen from above, growing θ runs clockwise.
            if (facingUp)
                Triangle(center, a, b);
            else
                Triangle(center, b, a);
        }
    }

    // Moves the arrays out, so it must be the last call on a builder.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetSubmeshCount(1);
        mesh->SetTriangles(0, std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

// One row of a lathed shape: the angle from the top pole and the height its centre is moved by.
struct Row {
    float polar;
    float lift;
};

// Spheres and capsules: rows of rings from the top pole down, joined by quads; the poles get one
// triangle per segment instead of a quad.
void Lathe(Builder& b, float radius, int segments, const std::vector<Row>& rows) {
    // Each ring has one vertex more than it has segments: the last repeats the first position with
    // u = 1 instead of 0, so the texture does not run backwards across the final segment.
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    const std::size_t last = rows.size() - 1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const float ring = std::sin(rows[k].polar);
        const float height = std::cos(rows[k].polar);
        for (int i = 0; i <= segments; ++i) {
            const float t = Tau * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 direction{ring * std::sin(t), height, ring * std::cos(t)};
            // The lift moves only the position. The normal stays the direction from the cap's own
            // centre, already unit length because sin² + cos² = 1.
            b.Add(direction * radius + Vector3{0, rows[k].lift, 0}, direction,
                  {static_cast<float>(i) / static_cast<float>(segments),
                   1.0f - static_cast<float>(k) / static_cast<float>(last)});
        }
    }
    for (std::uint32_t k = 0; k < last; ++k)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            // Growing θ is the outside viewer's left.
            const std::uint32_t tr = k * stride + i, tl = tr + 1;
            // The next ring down is one stride further on. With 4 segments the stride is 5, so k =
            // 1, i = 2 gives tr 7, tl 8, br 12 and bl 13.
            const std::uint32_t br = tr + stride, bl = br + 1;
            // In the first band tl and tr are both at the pole, and in the last bl and br are, so
            // the triangle using both would have no area. A sphere of 24 segments and 16 rings
            // thus has 2·24·16 - 2·24 = 720 triangles.
            if (k != 0) b.Triangle(bl, tl, tr);
            if (k + 1 != last) b.Triangle(bl, tr, br);
        }
}

int AtLeast(int value, int minimum) {
    return std::max(value, minimum);
}

} // namespace

std::shared_ptr<Mesh> Primitives::Box(const Vector3& size) {
    Builder b;
    // The last two arguments of each Quad are the half sizes along its right and its up. The ±X
    // faces therefore take z as their width, and the top and bottom, whose up lies along Z, take z
    // as their second side.
    const Vector3 h = size * 0.5f;
    b.Quad({h.x, 0, 0}, Vector3::Right, Vector3::Up, h.z, h.y);
    b.Quad({-h.x, 0, 0}, Vector3::Left, Vector3::Up, h.z, h.y);
    b.Quad({0, h.y, 0}, Vector3::Up, Vector3::Forward, h.x, h.z);
    b.Quad({0, -h.y, 0}, Vector3::Down, Vector3::Back, h.x, h.z);
    b.Quad({0, 0, h.z}, Vector3::Forward, Vector3::Up, h.x, h.y);
    b.Quad({0, 0, -h.z}, Vector3::Back, Vector3::Up, h.x, h.y);
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Primitives::Plane(float width, float depth, int segmentsX, int segmentsZ) {
    // At least one segment each way, since the counts are divisors below.
    segmentsX = AtLeast(segmentsX, 1);
    segmentsZ = AtLeast(segmentsZ, 1);
    Builder b;
    for (int z = 0; z <= segmentsZ; ++z)
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(segmentsX);
            const float v = static_cast<float>(z) / static_cast<float>(segmentsZ);
            b.Add({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::Up, {u, v});
        }
    const std::uint32_t stride = static_cast<std::uint32_t>(segmentsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(segmentsZ); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(segmentsX); ++x) {
            // Seen from above with +Z up the picture, +X is to the right.
            const std::uint32_t bl = z * stride + x, br = bl + 1, tl = bl + stride, tr = tl + 1;
            b.Triangle(bl, tl, tr);
            b.Triangle(bl, tr, br);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    const float top = height * 0.5f, bottom = -top;
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 out{std::sin(Tau * u), 0, std::cos(Tau * u)};
        // Bottom and top are added as a pair for each angle, so bottoms have even offsets from
        // `first` and tops odd ones. The index arithmetic below relies on this order.
        b.Add(out * radius + Vector3{0, bottom, 0}, out, {u, 0});
        b.Add(out * radius + Vector3{0, top, 0}, out, {u, 1});
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        // The next pair, two indices on, is to the left for an outside viewer because θ grows that
        // way.
        const std::uint32_t br = first + 2 * i, tr = br + 1, bl = br + 2, tl = br + 3;
        b.Triangle(bl, tl, tr);
        b.Triangle(bl, tr, br);
    }
    // The caps add their own rim vertices, as their normals point along Y while the side's point
    // outwards.
    b.Disc(radius, top, true, segments);
    b.Disc(radius, bottom, false, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    const float top = height * 0.5f, bottom = -top;
    // The side's normal leans up by the slope: radial part `height`, vertical part `radius`.
    auto sideNormal = [&](float t) {
        // Perpendicular to the slope: for radius 0.5 and height 1 the side runs (-0.5 out, 1 up)
        // and the normal is along (1 out, 0.5 up), whose dot product is 0.
        return Vector3{height * std::sin(t), radius, height * std::cos(t)}.Normalized();
    };
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add({radius * std::sin(Tau * u), bottom, radius * std::cos(Tau * u)}, sideNormal(Tau * u), {u, 0});
    }
    // One tip per segment, so each face gets its own normal at the tip.
    for (int i = 0; i < segments; ++i) {
        // The half step puts the tip's normal and u in the middle of its segment: with 4 segments,
        // tip 0 has u = 0.125, between base vertices at 0 and 0.25.
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const std::uint32_t tip = b.Add({0, top, 0}, sideNormal(Tau * u), {u, 1});
        const std::uint32_t br = first + static_cast<std::uint32_t>(i), bl = br + 1;
        b.Triangle(bl, tip, br);
    }
    b.Disc(radius, bottom, false, segments);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    segments = AtLeast(segments, 3);
    rings = AtLeast(rings, 2);
    std::vector<Row> rows;
    for (int k = 0; k <= rings; ++k)
        rows.push_back({std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(rings), 0.0f});
    Builder b;
    Lathe(b, radius, segments, rows);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    segments = AtLeast(segments, 3);
    // An even count puts a row exactly on the equator, where the caps are split: 5 becomes 6, with
    // the equator at k = 3.
    rings = AtLeast(rings + rings % 2, 2);
    // Half the length of the straight side. Height 2 with radius 0.5 gives 0.5, so the poles reach
    // ±1. A height below the diameter gives 0 and the shape is a sphere of that radius.
    const float lift = std::max(height * 0.5f - radius, 0.0f);
    // The equator row appears twice, once per cap: the band between them is the straight side.
    std::vector<Row> rows;
    for (int k = 0; k <= rings; ++k) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(rings);
        if (k <= rings / 2) rows.push_back({polar, lift});
        if (k >= rings / 2) rows.push_back({polar, -lift});
    }
    Builder b;
    Lathe(b, radius, segments, rows);
    return b.Finish("Capsule");
}

// Zero and negative segment counts both mean the defaults. Box ignores the count, and the round
// shapes ignore size.z.
std::shared_ptr<Mesh> Primitives::Build(std::string_view name, const Vector3& size, int segments) {
    const bool custom = segments > 0;
    if (name == "Box") return Box(size);
    if (name == "Plane") return Plane(size.x, size.z, custom ? segments : 1, custom ? segments : 1);
    if (name == "Cylinder") return Cylinder(size.x * 0.5f, size.y, custom ? segments : 24);
    if (name == "Cone") return Cone(size.x * 0.5f, size.y, custom ? segments : 24);
    // A custom count also sets the rings, so asking for 24 gives 12 rings while the default gives
    // 24 segments with 16 rings. Very small counts are raised by Sphere itself: 1 becomes 3
    // segments and 2 rings.
    if (name == "Sphere") return Sphere(size.x * 0.5f, custom ? segments : 24, custom ? segments / 2 : 16);
    if (name == "Capsule")
        return Capsule(size.x * 0.5f, size.y, custom ? segments : 24, custom ? segments / 2 : 16);
    return nullptr;
}

std::shared_ptr<Mesh> Primitives::Shared(std::string_view name, const Vector3& size, int segments) {
    using Key = std::tuple<std::string, float, float, float, int>;
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<Mesh>> cache;
    // Checked before the table is touched, so unknown names leave no null entries behind.
    if (!IsKnown(name)) return nullptr;
    // Held while building too, so two threads asking for the same new mesh get one object.
    std::lock_guard lock(mutex);
    // Sizes match only when exactly equal, and negative segment counts fold into 0 because Build
    // treats them alike. The table owns its meshes and drops none, so each distinct key costs
    // memory until the process ends.
    auto& mesh = cache[Key{std::string(name), size.x, size.y, size.z, std::max(segments, 0)}];
    if (!mesh) mesh = Build(name, size, segments);
    return mesh;
}

bool Primitives::IsKnown(std::string_view name) {
    // Must list the same names as Build: one missing here would make Shared return null for a
    // shape that Build can make.
    static constexpr std::array<std::string_view, 6> names{"Box",  "Plane",  "Cylinder",
                                                           "Cone", "Sphere", "Capsule"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace engine::render
