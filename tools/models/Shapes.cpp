/*
 * Builds the primitives, nearly all by handing a profile of (radius, height) points to Lathe,
 * which spins it around the Y axis. Lathe makes positions, UVs, triangles and normals, and its
 * options add jitter, flat facets or a profile closed into a ring. Random values come only from
 * the seed in the options, so equal arguments give equal shapes.
 */
#include "Shapes.h"

#include "engine/math/RandomSequence.h"

#include <array>
#include <cmath>
#include <numbers>

namespace models {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Signed(engine::RandomSequence& random) {
    return random.NextUnitInclusive() * 2.0f - 1.0f;
}

} // namespace

LatheOptions Smooth(int segments) {
    LatheOptions options;
    options.segments = segments;
    return options;
}

// Radial jitter is a fraction of the radius, so 0.12 allows 0.88 to 1.12 times it; height jitter
// is an absolute distance.
LatheOptions Faceted(int segments, std::uint32_t seed, float radialJitter, float heightJitter) {
    LatheOptions options = Smooth(segments);
    options.seed = seed;
    options.radialJitter = radialJitter;
    options.heightJitter = heightJitter;
    options.faceted = true;
    return options;
}

// The direction of the profile decides the facing: a stretch going up faces away from the axis,
// one going down faces toward it. Reversing a profile turns the shape inside out.
Geometry Lathe(const std::vector<Vector2>& profile, const LatheOptions& options) {
    const int columns = std::max(3, options.segments);
    const int rows = static_cast<int>(profile.size());
    const auto cols = static_cast<std::size_t>(columns);
    Geometry out;
    // Fewer than two points span no surface; leaving here also protects front() and the division
    // by rows - 1 below.
    if (rows < 2) return out;

    // One jitter value per distinct vertex, so the seam column repeats the first one exactly.
    engine::RandomSequence random(options.seed);
    std::vector<float> radial(cols * static_cast<std::size_t>(rows), 1.0f);
    std::vector<float> lift(radial.size(), 0.0f);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const std::size_t at = static_cast<std::size_t>(j) * cols + static_cast<std::size_t>(i);
            radial[at] = 1.0f + options.radialJitter * Signed(random);
            const float y = profile[static_cast<std::size_t>(j)].y;
            // Compares heights, not row numbers, so the rim of a flat base stays level along with
            // its centre.
            const bool end = y == profile.front().y || y == profile.back().y;
            lift[at] = (end && options.flatEnds) ? 0.0f : options.heightJitter * Signed(random);
            // A point listed twice is a hard edge, not a step: both rows move as one.
            if (j > 0 && profile[static_cast<std::size_t>(j)] == profile[static_cast<std::size_t>(j - 1)]) {
                radial[at] = radial[at - cols];
                lift[at] = lift[at - cols];
            }
        }
    if (options.closed)
        for (int i = 0; i < columns; ++i) {
            // The last row of a closed profile is the first ring again and takes its jitter, so
            // the two ends meet without a gap.
            const std::size_t last = static_cast<std::size_t>(rows - 1) * cols + static_cast<std::size_t>(i);
            radial[last] = radial[static_cast<std::size_t>(i)];
            lift[last] = lift[static_cast<std::size_t>(i)];
        }

    // Maps an emitted vertex to its slot in `sums`. With 8 columns, column 8 shares the slot of
    // column 0, so lighting runs smoothly over the seam. Points listed twice keep separate slots,
    // and that is what makes the edge hard.
    auto key = [&](int i, int j) -> std::size_t {
        if (options.closed && j == rows - 1) j = 0;
        if (profile[static_cast<std::size_t>(j)].x == 0.0f) i = 0; // a pole shares one normal
        return static_cast<std::size_t>(j) * cols + static_cast<std::size_t>(i % columns);
    };
    for (int j = 0; j < rows; ++j) {
        const Vector2 point = profile[static_cast<std::size_t>(j)];
        // One column more than the segments: the last repeats the first position but carries u =
        // 1, so a texture does not run backwards across the seam.
        for (int i = 0; i <= columns; ++i) {
            const float angle = (options.startDegrees / 180.0f + 2.0f * static_cast<float>(i) / columns) * Pi;
            const std::size_t at = key(i, j);
            const float r = point.x * radial[at];
            out.positions.push_back({r * std::cos(angle), point.y + lift[at], r * std::sin(angle)});
            out.uvs.push_back({static_cast<float>(i) / columns, static_cast<float>(j) / (rows - 1)});
        }
    }

    // Face vectors are added unnormalised, so larger triangles weigh more in a vertex's normal.
    std::vector<Vector3> sums(cols * static_cast<std::size_t>(rows));
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const std::uint32_t a = static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + stride, c = b + 1, d = a + 1;
            for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
                const Vector3 face =
                    Vector3::Cross(out.positions[q] - out.positions[p], out.positions[r] - out.positions[p]);
                // The limit is on the squared cross product, so a triangle is dropped when its
                // area is below about 5e-8.
                if (face.SqrMagnitude() < 1e-14f) continue; // the thin edge of a pole or a crease
                out.indices.insert(out.indices.end(), {p, q, r});
                for (std::uint32_t v : {p, q, r})
                    sums[key(static_cast<int>(v % stride), static_cast<int>(v / stride))] += face;
            }
        }
    for (std::size_t v = 0; v < out.positions.size(); ++v)
        out.normals.push_back(
            sums[key(static_cast<int>(v % stride), static_cast<int>(v / stride))].Normalized());
    return options.faceted ? FlatShaded(out) : out;
}

Geometry Sphere(float radius, int segments, int rings) {
    std::vector<Vector2> profile;
    for (int j = 0; j <= rings; ++j) {
        // Runs from -90 to 90 degrees, bottom to top. The pole radii are set to exactly 0 below,
        // because Lathe tests for 0 and a rounded cosine would miss it.
        const float a = -Pi / 2.0f + Pi * static_cast<float>(j) / rings;
        profile.push_back({j == 0 || j == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
    }
    return Lathe(profile, Smooth(segments));
}

Geometry Ellipsoid(const Vector3& centre, const Vector3& radii, int segments, int rings) {
    return Transformed(Sphere(1.0f, segments, rings), centre, Quaternion::Identity, radii);
}

Geometry Capsule(float radius, float height, int segments, int capRings) {
    std::vector<Vector2> profile;
    // A height under two radii leaves no straight part, and the result is still two radii tall:
    // radius 1 and height 1.5 give 2.
    const float straight = std::max(0.0f, height - 2.0f * radius);
    for (int half = 0; half < 2; ++half)
        for (int j = 0; j <= capRings; ++j) {
            const float a = Pi / 2.0f * static_cast<float>(j) / capRings; // 0 at the pole
            const float r = (half == 0 ? (j == 0 ? 0.0f : std::sin(a)) : std::cos(a)) * radius;
            const float y =
                half == 0 ? radius - std::cos(a) * radius : radius + straight + std::sin(a) * radius;
            profile.push_back({half == 1 && j == capRings ? 0.0f : r, y});
        }
    return Lathe(profile, Smooth(segments));
}

Geometry Cone(float radius, float height, int segments, float tipRadius) {
    // The rim is listed twice to keep a hard edge between base and side.
    std::vector<Vector2> profile{{0.0f, 0.0f}, {radius, 0.0f}, {radius, 0.0f}};
    if (tipRadius > 0.0f) {
        const float y = height - tipRadius;
        // The radius of the slope at that height: radius 1, height 2 and tip 0.5 give 0.25 at y
        // 1.5. The next point, 0.125 at 1.85, lies outside the straight slope and rounds the tip.
        const float r = tipRadius * radius / height;
        profile.push_back({r, y});
        profile.push_back({r * 0.5f, y + tipRadius * 0.7f});
    }
    profile.push_back({0.0f, height});
    return Lathe(profile, Smooth(segments));
}

Geometry Cylinder(float radius, float height, int segments) {
    return Lathe(
        {{0.0f, 0.0f}, {radius, 0.0f}, {radius, 0.0f}, {radius, height}, {radius, height}, {0.0f, height}},
        Smooth(segments));
}

Geometry Box(const Vector3& size) {
    LatheOptions options = Faceted(4, 0, 0.0f);
    options.startDegrees = 45.0f;
    // Half the diagonal of a unit square. With the 45 degree start the corners fall at 0.5 either
    // way in x and z, so the box is centred there and stands on y 0.
    const float r = std::sqrt(0.5f);
    const Geometry unit = Lathe({{0.0f, 0.0f}, {r, 0.0f}, {r, 1.0f}, {0.0f, 1.0f}}, options);
    return Transformed(unit, Vector3::Zero, Quaternion::Identity, size);
}

Geometry Crystal(float radius, float height, int sides, float tipFraction, std::uint32_t seed) {
    const LatheOptions options = Faceted(sides, seed, 0.12f);
    // The height where the sides end and the point begins: height 2 with a tip fraction of 0.3
    // gives 1.4.
    const float shoulder = height * (1.0f - tipFraction);
    return Lathe({{0.0f, 0.0f}, {radius * 0.85f, 0.0f}, {radius, shoulder}, {0.0f, height}}, options);
}

Geometry Torus(float major, float minor, int segments, int sides) {
    std::vector<Vector2> profile;
    // Includes both 0 and the full turn, as `closed` expects the last row to repeat the first.
    // `major` should exceed `minor` so the tube stays clear of the axis.
    for (int j = 0; j <= sides; ++j) {
        const float a = 2.0f * Pi * static_cast<float>(j) / sides;
        profile.push_back({major + minor * std::cos(a), minor * std::sin(a)});
    }
    LatheOptions options = Smooth(segments);
    options.closed = true;
    return Lathe(profile, options);
}

Geometry Rock(float radius, float height, int segments, int rings, std::uint32_t seed, float jitter,
              bool flatTop, bool openBase) {
    // Straight sides with a rounded shoulder; a flat top keeps a rim so the shoulder stays crisp.
    std::vector<Vector2> profile{{0.0f, 0.0f}, {radius * 0.9f, 0.0f}};
    // Without the centre point the profile starts at the rim, so no bottom cap is made.
    if (openBase) profile.erase(profile.begin());
    for (int j = 1; j < rings; ++j) {
        const float t = static_cast<float>(j) / rings;
        // The fourth power keeps the sides nearly straight until close to the top: 0.98 at half
        // height, 0.77 at nine tenths.
        const float bulge = 1.0f - 0.35f * t * t * t * t;
        profile.push_back({radius * bulge, height * t});
    }
    if (flatTop) {
        profile.push_back({radius * 0.62f, height});
        profile.push_back({0.0f, height});
    } else {
        profile.push_back({radius * 0.35f, height * 0.97f});
        profile.push_back({0.0f, height});
    }
    // Height jitter is scaled to the ring spacing: height 3, 6 rings and jitter 0.2 give 0.05
    // against a spacing of 0.5, so rings do not cross.
    return Lathe(profile,
                 Faceted(segments, seed, jitter, jitter * height / static_cast<float>(rings) * 0.5f));
}

// The axis is horizontal and at right angles to the lean. Toward 0 tips the top to +X and toward
// 90 to +Z, the same angles Lathe uses for its columns.
Quaternion Tilt(float degrees, float towardDegrees) {
    const float t = towardDegrees * Pi / 180.0f;
    return Quaternion::AngleAxis(degrees, {std::sin(t), 0.0f, -std::cos(t)});
}

} // namespace models
