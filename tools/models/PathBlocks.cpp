// The run path's pieces for two biomes. Every platform is a column from y -6 to a flat top at
// y 4.0 (its object stands at y 0, so the top is the walking surface), about 1.1 wide in X and
// 0.9 deep in Z. Walls are clusters of rocks 5 to 10 high standing from y -6, their front (+Z)
// turned to the lane by the path's yaw. Decorations have their origin on the walking surface and
// keep below it within reach of the lane's centre: they hang from or jut out of the column's
// sides, which the path's extra 90-degree turn puts beside the lane rather than across it.
// Level of detail: a run frame holds about fifty of these pieces, each drawn twice (the outline),
// and every camera looks at them from above, out of the dark below: so no piece has an underside,
// slabs have no tops where the slab above covers them, and the rock is cut in as few rows as keep
// its silhouette lumpy.

#include "Recipes.h"
#include "Shapes.h"

#include <cmath>
#include <tuple>

namespace models {
namespace {

constexpr float Top = 4.0f;
constexpr float Bottom = -6.0f;
constexpr float HalfWidth = 0.55f;
constexpr float HalfDepth = 0.45f;

struct BiomeStyle {
    const char* name;
    Color rock;
    Color outline;
    Color glow;     // platform decorations
    Color wallGlow; // wall decorations
    std::uint32_t seed;
    int sides;       // columns round a rock: few for crystal-cut basalt, more for worn sandstone
    float roughness; // radial jitter
};

struct Materials {
    int rock, glow, wallGlow;
};

// A column profile, radius 1 at the top: narrowing into the dark below, with a lip under the
// walking surface so the top reads as a slab.
Geometry Column(const BiomeStyle& style, std::uint32_t seed, float scale) {
    const std::vector<Vector2> profile{{0.62f, Bottom},      {0.76f, -1.4f}, {0.9f, 2.2f},
                                       {1.04f, Top - 0.18f}, {0.93f, Top},   {0.0f, Top}};
    LatheOptions options = Faceted(style.sides, seed, style.roughness, 0.12f);
    // The walking top spans the lane's width and depth: a multiple of four sides puts a corner on
    // each axis; any other count is turned so that its corners straddle them.
    options.startDegrees = style.sides % 4 == 0 ? 0.0f : 90.0f / static_cast<float>(style.sides);
    return Transformed(Lathe(profile, options), Vector3::Zero, Quaternion::Identity,
                       {HalfWidth * scale, 1.0f, HalfDepth * scale});
}

Geometry Slabs(const BiomeStyle& style) {
    std::vector<Geometry> pieces;
    // The walking slab on top, then smaller ones leaning out a little, then the stem into the dark.
    struct Slab {
        float bottom, top, scale, dx, dz, turn;
    };
    const Slab slabs[] = {{3.35f, Top, 1.05f, 0.0f, 0.0f, 0.0f},
                          {2.45f, 3.4f, 0.9f, 0.06f, -0.03f, 25.0f},
                          {1.2f, 2.5f, 0.82f, -0.05f, 0.04f, -15.0f},
                          {-0.2f, 1.25f, 0.76f, 0.03f, 0.0f, 35.0f}};
    std::uint32_t seed = style.seed + 40;
    for (const Slab& s : slabs) {
        const float h = s.top - s.bottom;
        const LatheOptions options = Faceted(style.sides + 1, seed++, style.roughness, 0.06f);
        // Each slab's top lies inside the wider one above it; only the walking slab shows its top.
        std::vector<Vector2> profile{{0.9f, 0.0f}, {1.0f, h * 0.45f}, {0.93f, h}};
        if (&s == &slabs[0]) profile.push_back({0.0f, h});
        Geometry slab = Lathe(profile, options);
        pieces.push_back(Transformed(std::move(slab), {s.dx, s.bottom, s.dz},
                                     Quaternion::AngleAxis(s.turn, Vector3::Up),
                                     {HalfWidth * s.scale, 1.0f, HalfDepth * s.scale}));
    }
    Geometry stem = Rock(1.0f, -0.1f - Bottom, style.sides, 2, seed, style.roughness, true, true);
    pieces.push_back(Transformed(std::move(stem), {0.0f, Bottom, 0.0f}, Quaternion::Identity,
                                 {HalfWidth * 0.66f, 1.0f, HalfDepth * 0.7f}));
    return Merged(pieces);
}

Geometry BoulderColumn(const BiomeStyle& style) {
    Geometry column = Column(style, style.seed + 60, 1.0f);
    // Boulders wedged against the side, well below the top.
    LatheOptions options = Faceted(7, style.seed + 61, 0.18f, 0.05f);
    const std::vector<Vector2> round{{0.0f, -1.0f}, {0.7f, -0.7f}, {1.0f, 0.0f}, {0.7f, 0.7f}, {0.0f, 1.0f}};
    Geometry big =
        Transformed(Lathe(round, options), {0.42f, 2.55f, 0.08f}, Tilt(20.0f, 30.0f), {0.42f, 0.38f, 0.4f});
    options.seed += 1;
    Geometry small =
        Transformed(Lathe(round, options), {-0.36f, 1.4f, -0.16f}, Tilt(15.0f, 200.0f), {0.3f, 0.26f, 0.3f});
    return Merged({column, big, small});
}

// One rock of a wall: where it stands (x along the path once turned, z its depth) and how high.
struct WallRock {
    float x, z, height;
};

// A cluster of rocks spread along X (the path's direction once turned), bases at y -6.
Geometry WallCluster(const BiomeStyle& style, std::uint32_t seed, const std::vector<WallRock>& rocks,
                     bool pointed) {
    std::vector<Geometry> pieces;
    for (const WallRock& rock : rocks) {
        const float radius = 0.35f + 0.05f * rock.height;
        Geometry piece = Rock(radius, rock.height, style.sides, 3, seed++, style.roughness, !pointed, true);
        const float lean = pointed ? 6.0f : 3.0f;
        pieces.push_back(Transformed(std::move(piece), {rock.x, Bottom, rock.z},
                                     Tilt(lean, static_cast<float>(seed % 360u)), {1.0f, 1.0f, 0.85f}));
    }
    return Merged(pieces);
}

Geometry Spikes(const std::vector<Vector3>& at, const std::vector<Vector2>& sizes,
                const std::vector<Quaternion>& turns, int sides, std::uint32_t seed) {
    std::vector<Geometry> pieces;
    for (std::size_t i = 0; i < at.size(); ++i)
        pieces.push_back(
            Transformed(Crystal(sizes[i].x, sizes[i].y, sides, 0.35f, seed + static_cast<std::uint32_t>(i)),
                        at[i], turns[i]));
    return Merged(pieces);
}

// Decorations below: origin on the walking surface, everything under y 0 inside the column's reach.
Geometry SideCrystals(std::uint32_t seed) {
    return Spikes(
        {{0.1f, -0.45f, 0.46f}, {-0.22f, -0.8f, 0.47f}, {0.3f, -1.05f, 0.44f}, {0.0f, -1.4f, 0.42f}},
        {{0.09f, 0.55f}, {0.07f, 0.42f}, {0.06f, 0.36f}, {0.07f, 0.4f}},
        {Tilt(62.0f, 95.0f), Tilt(72.0f, 70.0f), Tilt(58.0f, 110.0f), Tilt(80.0f, 90.0f)}, 5, seed);
}

Geometry ShelfMushrooms(int segments) {
    std::vector<Geometry> caps;
    const Vector3 places[] = {{-0.15f, -0.35f, 0.47f}, {0.18f, -0.62f, 0.46f}, {-0.05f, -0.95f, 0.44f}};
    const float sizes[] = {0.2f, 0.15f, 0.12f};
    for (int i = 0; i < 3; ++i) {
        const float r = sizes[i];
        // A half-dome cap growing out of the rock, its flat underside level.
        const std::vector<Vector2> profile{
            {0.0f, 0.0f},          {r, 0.0f},        {r, 0.0f}, {r * 0.9f, r * 0.25f},
            {r * 0.55f, r * 0.4f}, {0.0f, r * 0.45f}};
        LatheOptions options = Smooth(segments);
        options.seed = 90u + static_cast<std::uint32_t>(i);
        options.radialJitter = 0.06f;
        caps.push_back(
            Transformed(Lathe(profile, options), places[i], Quaternion::Identity, {1.0f, 1.0f, 0.8f}));
    }
    return Merged(caps);
}

Geometry HangingMoss() {
    // Strands hanging from the top edge of the column's side, tapering to points.
    std::vector<Geometry> strands;
    const float along[] = {-0.38f, -0.22f, -0.08f, 0.05f, 0.2f, 0.34f};
    const float lengths[] = {0.6f, 1.1f, 0.75f, 1.3f, 0.55f, 0.9f};
    for (int i = 0; i < 6; ++i) {
        Geometry strand = Cone(0.05f, lengths[i], 4);
        strands.push_back(Transformed(
            std::move(strand), {along[i], -0.04f, 0.49f},
            Quaternion::AngleAxis(180.0f + 4.0f * static_cast<float>(i % 3) - 4.0f, Vector3::Forward)));
    }
    // A mossy pad along the edge that the strands hang from.
    strands.push_back(Transformed(Box({0.86f, 0.12f, 0.08f}), {0.0f, -0.16f, 0.49f}));
    return Merged(strands);
}

Geometry GlowCaps() {
    // Tiny mushrooms on little shelves of rock low on the side.
    std::vector<Geometry> parts;
    const Vector3 places[] = {
        {-0.2f, -0.7f, 0.5f}, {-0.08f, -0.74f, 0.52f}, {0.22f, -1.2f, 0.48f}, {0.3f, -1.16f, 0.5f}};
    const float sizes[] = {0.07f, 0.05f, 0.06f, 0.045f};
    for (int i = 0; i < 4; ++i) {
        const float r = sizes[i];
        parts.push_back(Transformed(Cylinder(r * 0.3f, r * 1.3f, 4), places[i]));
        parts.push_back(Transformed(Sphere(r, 6, 3), places[i] + Vector3{0.0f, r * 1.3f, 0.0f},
                                    Quaternion::Identity, {1.0f, 0.55f, 1.0f}));
    }
    return Merged(parts);
}

// Wall decorations stand on their own base, which the path lifts to the wall's top or side.
Geometry Lantern() {
    // Unlit and high on the wall: only the silhouette shows, so few segments do.
    Geometry post = Cylinder(0.05f, 0.7f, 4);
    Geometry orb = Transformed(Sphere(0.2f, 7, 4), {0.0f, 0.9f, 0.0f});
    Geometry rim = Transformed(Torus(0.24f, 0.035f, 8, 3), {0.0f, 0.9f, 0.0f});
    Geometry cap = Transformed(Cone(0.2f, 0.16f, 7), {0.0f, 1.08f, 0.0f});
    return Merged({post, orb, rim, cap});
}

Geometry CrystalCluster(std::uint32_t seed, float size) {
    return Spikes({{0.0f, -0.1f, 0.0f},
                   {0.22f, -0.1f, 0.1f},
                   {-0.2f, -0.1f, 0.08f},
                   {0.06f, -0.1f, -0.2f},
                   {-0.1f, -0.1f, 0.25f}},
                  {{0.2f * size, 1.3f * size},
                   {0.14f * size, 0.8f * size},
                   {0.13f * size, 0.7f * size},
                   {0.12f * size, 0.6f * size},
                   {0.1f * size, 0.5f * size}},
                  {Quaternion::Identity, Tilt(28.0f, 20.0f), Tilt(32.0f, 160.0f), Tilt(30.0f, 270.0f),
                   Tilt(36.0f, 100.0f)},
                  6, seed);
}

Model MakeBiome(const BiomeStyle& style, bool crystalline) {
    Model model;
    model.name = style.name;
    const std::string name = style.name;
    Materials m{};
    m.rock = model.AddMaterial({name + "Rock", ShaderKind::Lit, style.rock, style.outline, 0.03f});
    m.glow = model.AddMaterial({name + "Glow", ShaderKind::Unlit, style.glow, style.outline, 0.0f});
    m.wallGlow =
        model.AddMaterial({name + "WallGlow", ShaderKind::Unlit, style.wallGlow, style.outline, 0.0f});
    const int root = model.AddNode(name, -1);

    std::vector<std::tuple<std::string, int, Geometry>> pieces;
    pieces.emplace_back("Platform_Column", m.rock, Column(style, style.seed + 1, 1.0f));
    pieces.emplace_back("Platform_Slabs", m.rock, Slabs(style));
    pieces.emplace_back("Platform_Boulder", m.rock, BoulderColumn(style));
    const std::uint32_t s = style.seed + 100;
    pieces.emplace_back("Wall_Tall", m.rock,
                        WallCluster(style, s,
                                    {{-0.6f, -0.3f, 9.5f}, {0.35f, -0.1f, 7.5f}, {0.9f, 0.2f, 5.2f}},
                                    !crystalline));
    pieces.emplace_back(
        "Wall_Mixed", m.rock,
        WallCluster(style, s + 10,
                    {{-0.9f, 0.1f, 5.5f}, {-0.3f, -0.4f, 8.8f}, {0.4f, -0.2f, 10.0f}, {1.0f, 0.2f, 6.2f}},
                    !crystalline));
    pieces.emplace_back("Wall_Low", m.rock,
                        WallCluster(style, s + 20,
                                    {{-1.0f, 0.0f, 6.0f},
                                     {-0.45f, -0.35f, 7.2f},
                                     {0.1f, 0.15f, 5.0f},
                                     {0.55f, -0.3f, 8.0f},
                                     {1.05f, 0.1f, 5.4f}},
                                    crystalline));
    if (crystalline) {
        pieces.emplace_back("Deco_SideCrystals", m.glow, SideCrystals(style.seed + 200));
        pieces.emplace_back("Deco_HangingMoss", m.glow, HangingMoss());
        pieces.emplace_back("Deco_GlowCaps", m.glow, GlowCaps());
        pieces.emplace_back("WallDeco_CrystalCluster", m.wallGlow, CrystalCluster(style.seed + 220, 1.0f));
        pieces.emplace_back("WallDeco_CrystalSpire", m.wallGlow, CrystalCluster(style.seed + 230, 1.6f));
    } else {
        pieces.emplace_back("Deco_ShelfMushrooms", m.glow, ShelfMushrooms(7));
        pieces.emplace_back("Deco_HangingMoss", m.glow, HangingMoss());
        pieces.emplace_back("Deco_SideCrystals", m.glow, SideCrystals(style.seed + 200));
        pieces.emplace_back("WallDeco_Lantern", m.wallGlow, Lantern());
        pieces.emplace_back("WallDeco_Crystals", m.wallGlow, CrystalCluster(style.seed + 220, 1.1f));
    }
    // Laid out in a row so a viewer shows every piece once; the path places them itself.
    float x = 0.0f;
    for (auto& [meshName, material, geometry] : pieces) {
        const bool decoration = meshName.rfind("Deco_", 0) == 0 || meshName.rfind("WallDeco_", 0) == 0;
        const int node = model.AddNode(meshName, root, {x, decoration ? Top : 0.0f, 0.0f});
        model.AddMesh(node, meshName, {{material, std::move(geometry)}});
        x += 2.5f;
    }
    return model;
}

} // namespace

Model MakeAmberGrotto() {
    return MakeBiome({"AmberGrotto",
                      {0.8f, 0.56f, 0.34f},
                      {0.2f, 0.1f, 0.05f},
                      {1.0f, 0.72f, 0.28f},
                      {1.0f, 0.62f, 0.2f},
                      1000u,
                      8,
                      0.1f},
                     false);
}

Model MakeCrystalHollow() {
    return MakeBiome({"CrystalHollow",
                      {0.38f, 0.45f, 0.62f},
                      {0.05f, 0.07f, 0.2f},
                      {0.45f, 0.95f, 1.0f},
                      {0.55f, 0.85f, 1.0f},
                      2000u,
                      6,
                      0.07f},
                     true);
}

} // namespace models
