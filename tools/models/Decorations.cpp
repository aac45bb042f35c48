// The cave home's decorations, one file each under "Decorations/": a root named after the
// decoration with three level objects "Level1", "Level2", "Level3" under it, each a whole piece
// on its own (the game shows one level at a time), every level visibly richer than the one
// before. Origins on the floor, fronts toward +Z (the cave camera looks down -Z at them); each
// fits the floor space of its slot in CaveHome.cpp (about 1.2 units across).

#include "Props.h"
#include "Recipes.h"

#include <cmath>

namespace models {
namespace {

constexpr Color Line{0.2f, 0.11f, 0.07f};
constexpr float Width = 0.016f;

constexpr Color Wood{0.62f, 0.4f, 0.24f};
constexpr Color DarkWood{0.42f, 0.26f, 0.16f};
constexpr Color Cushion{0.86f, 0.36f, 0.38f};
constexpr Color CushionLight{0.99f, 0.86f, 0.72f};
constexpr Color Wicker{0.86f, 0.66f, 0.38f};
constexpr Color Stone{0.55f, 0.5f, 0.52f};
constexpr Color Glow{1.0f, 0.84f, 0.45f};
constexpr Color CrystalGlow{0.5f, 0.95f, 1.0f};
constexpr Color Leaf{0.36f, 0.7f, 0.3f};
constexpr Color LeafLight{0.55f, 0.85f, 0.4f};
constexpr Color Terracotta{0.82f, 0.44f, 0.28f};
constexpr Color Rope{0.88f, 0.76f, 0.54f};
constexpr Color Water{0.55f, 0.88f, 1.0f, 0.22f};
constexpr Color Fish{1.0f, 0.55f, 0.15f};
constexpr Color Gold{1.0f, 0.78f, 0.25f};

// One level's pieces: a material per colour, made once per file.
struct Kit {
    Model& model;
    std::vector<std::pair<Color, int>> made;
    int operator()(const Color& color, ShaderKind shader = ShaderKind::Lit) {
        for (const auto& [c, index] : made)
            if (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) return index;
        const bool glows = shader == ShaderKind::Unlit || shader == ShaderKind::Additive;
        const int index = Paint(model, "Mat" + std::to_string(made.size()), color, Line,
                                glows || color.a < 1.0f ? 0.0f : Width, shader);
        made.push_back({color, index});
        return index;
    }
};

using Parts = std::vector<std::pair<int, Geometry>>;

void Level(Model& model, int level, Parts parts) {
    const std::string name = "Level" + std::to_string(level);
    const int node = model.AddNode(name, 0);
    model.AddMesh(node, model.name + "_" + name, std::move(parts));
}

// A plump round cushion lying on y `at`.
Geometry Pillow(float radius, float height, float at) {
    return Ellipsoid({0.0f, at + height * 0.5f, 0.0f}, {radius, height * 0.5f, radius * 0.88f}, 18, 8);
}

// A little ball of yarn with a loose thread.
Geometry YarnBall(const Vector3& at, float radius) {
    return Merged({Transformed(Sphere(radius, 10, 7), at + Vector3{0.0f, radius, 0.0f}),
                   Transformed(Torus(radius * 0.8f, radius * 0.12f, 12, 4), at + Vector3{0.0f, radius, 0.0f},
                               Tilt(40.0f, 30.0f)),
                   Transformed(Torus(radius * 0.85f, radius * 0.12f, 12, 4), at + Vector3{0.0f, radius, 0.0f},
                               Tilt(60.0f, 150.0f))});
}

Model Bed() {
    Model m = Prop("Bed");
    Kit paint{m, {}};
    // A cushion on the floor.
    Level(m, 1,
          {{paint(Cushion), Pillow(0.42f, 0.14f, 0.0f)},
           {paint(CushionLight), Transformed(Torus(0.38f, 0.05f, 20, 6), {0.0f, 0.1f, 0.0f},
                                             Quaternion::Identity, {1.0f, 1.0f, 0.88f})}});
    // A wicker basket round a cushion, a yarn ball beside it.
    const Geometry basket =
        Transformed(Bowl(0.5f, 0.26f, 0.05f, 22), Vector3::Zero, Quaternion::Identity, {1.0f, 1.0f, 0.88f});
    const Geometry rim = Transformed(Torus(0.46f, 0.05f, 24, 6), {0.0f, 0.26f, 0.0f}, Quaternion::Identity,
                                     {1.0f, 1.0f, 0.88f});
    Level(m, 2,
          {{paint(Wicker), Merged({basket, rim})},
           {paint(Cushion), Pillow(0.4f, 0.16f, 0.04f)},
           {paint({0.4f, 0.6f, 0.95f}), YarnBall({0.55f, 0.0f, 0.3f}, 0.08f)}});
    // A four-poster cat bed: a raised frame, a thick mattress, a pillow, a canopy with a pennant.
    std::vector<Geometry> frame{Transformed(Box({1.1f, 0.14f, 0.9f}), {0.0f, 0.08f, 0.0f})};
    std::vector<Geometry> posts;
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.4f, 0.4f}) {
            frame.push_back(Transformed(Cylinder(0.045f, 0.08f, 8), {x, 0.0f, z}));
            posts.push_back(Transformed(Cylinder(0.03f, 0.95f, 8), {x, 0.2f, z}));
            posts.push_back(Transformed(Sphere(0.05f, 8, 5), {x, 1.17f, z}));
        }
    Geometry canopy = Transformed(Cone(0.78f, 0.3f, 4, 0.0f), {0.0f, 1.12f, 0.0f},
                                  Quaternion::AngleAxis(45.0f, Vector3::Up), {1.0f, 1.0f, 0.84f});
    Level(m, 3,
          {{paint(DarkWood), Merged({Merged(frame), Merged(posts)})},
           {paint(CushionLight), Transformed(Box({1.0f, 0.12f, 0.82f}), {0.0f, 0.22f, 0.0f})},
           {paint(Cushion), Merged({Pillow(0.38f, 0.16f, 0.32f), std::move(canopy)})},
           {paint({0.55f, 0.35f, 0.75f}),
            Transformed(Ellipsoid(Vector3::Zero, {0.22f, 0.07f, 0.12f}, 12, 6), {0.0f, 0.38f, -0.28f})},
           {paint(Gold), Merged({Transformed(Sphere(0.06f, 8, 5), {0.0f, 1.44f, 0.0f}),
                                 YarnBall({0.7f, 0.0f, 0.45f}, 0.08f)})}});
    return m;
}

Geometry Flame(const Vector3& at, float size) {
    return Transformed(
        Lathe({{0.0f, 0.0f}, {size * 0.45f, size * 0.3f}, {size * 0.3f, size * 0.7f}, {0.0f, size * 1.3f}},
              Smooth(8)),
        at);
}

Model Lamp() {
    Model m = Prop("Lamp");
    Kit paint{m, {}};
    const int glow = paint(Glow, ShaderKind::Unlit);
    // A candle stub on a flat stone.
    Level(m, 1,
          {{paint(Stone), Rock(0.22f, 0.1f, 8, 3, 11, 0.08f, true)},
           {paint(CushionLight), Transformed(Cylinder(0.06f, 0.22f, 10), {0.0f, 0.1f, 0.0f})},
           {glow, Flame({0.0f, 0.33f, 0.0f}, 0.08f)}});
    // A lantern: a wooden base and roof round a glowing core, a handle on top.
    std::vector<Geometry> lantern{
        Transformed(Box({0.34f, 0.06f, 0.34f}), Vector3::Zero),
        Transformed(Cone(0.27f, 0.16f, 4), {0.0f, 0.5f, 0.0f}, Quaternion::AngleAxis(45.0f, Vector3::Up)),
        Transformed(Torus(0.07f, 0.014f, 12, 5), {0.0f, 0.7f, 0.0f}, FacingZ)};
    for (float x : {-0.14f, 0.14f})
        for (float z : {-0.14f, 0.14f})
            lantern.push_back(Transformed(Box({0.035f, 0.46f, 0.035f}), {x, 0.05f, z}));
    Level(m, 2,
          {{paint(DarkWood), Merged(lantern)},
           {glow, Transformed(Box({0.24f, 0.4f, 0.24f}), {0.0f, 0.07f, 0.0f})},
           {paint(Stone), Transformed(Rock(0.3f, 0.06f, 9, 2, 5, 0.06f, true), {0.0f, -0.02f, 0.0f})}});
    // A standing lamp: a curved iron post, a fringed shade, a glowing crystal cluster at its foot.
    std::vector<Geometry> post{Disc(0.26f, 0.05f, 16),
                               Transformed(Cylinder(0.03f, 1.25f, 8), {0.0f, 0.04f, 0.0f})};
    Geometry shade = Transformed(
        Lathe({{0.32f, 0.0f}, {0.2f, 0.3f}, {0.2f, 0.3f}, {0.0f, 0.32f}}, Smooth(18)), {0.0f, 1.12f, 0.0f});
    std::vector<Geometry> tassels;
    for (int i = 0; i < 12; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(30.0f * static_cast<float>(i), Vector3::Up) * Vector3::Right;
        tassels.push_back(Transformed(Sphere(0.025f, 6, 4), out * 0.32f + Vector3{0.0f, 1.1f, 0.0f}));
    }
    std::vector<Geometry> crystals;
    for (int i = 0; i < 4; ++i) {
        const float a = 50.0f + 35.0f * static_cast<float>(i);
        const Vector3 out = Quaternion::AngleAxis(-a, Vector3::Up) * Vector3::Right;
        crystals.push_back(
            Transformed(Crystal(0.06f, 0.3f - 0.05f * static_cast<float>(i % 2), 6, 0.35f, 20u + i),
                        out * 0.36f, Tilt(22.0f, a)));
    }
    Level(m, 3,
          {{paint({0.25f, 0.22f, 0.26f}), Merged(post)},
           {paint({0.98f, 0.74f, 0.4f}), std::move(shade)},
           {paint(Cushion), Merged(tassels)},
           {glow, Transformed(Sphere(0.13f, 12, 8), {0.0f, 1.16f, 0.0f})},
           {paint(CrystalGlow, ShaderKind::Unlit), Merged(crystals)}});
    return m;
}

// A pot standing on the floor, with a lip.
Geometry Pot(float radius, float height) {
    return Lathe({{0.0f, 0.0f},
                  {radius * 0.72f, 0.0f},
                  {radius * 0.92f, height * 0.8f},
                  {radius, height * 0.8f},
                  {radius, height},
                  {radius, height},
                  {0.0f, height * 0.97f}},
                 Smooth(16));
}

// A leaf springing from `at`, leaning out toward `toward` degrees round Y by `lean`.
Geometry LeafAt(const Vector3& at, float length, float lean, float toward) {
    return Transformed(
        Ellipsoid({0.0f, length * 0.5f, 0.0f}, {length * 0.22f, length * 0.5f, length * 0.05f}, 8, 6), at,
        Quaternion::AngleAxis(-toward, Vector3::Up) * Quaternion::AngleAxis(lean, Vector3::Forward) *
            Quaternion::AngleAxis(90.0f, Vector3::Up));
}

Geometry Blossom(const Vector3& at, float size) {
    std::vector<Geometry> petals;
    for (int i = 0; i < 5; ++i)
        petals.push_back(Transformed(Ellipsoid({size, 0.0f, 0.0f}, {size, size * 0.3f, size * 0.6f}, 8, 4),
                                     at,
                                     Quaternion::AngleAxis(72.0f * static_cast<float>(i), Vector3::Up) *
                                         Quaternion::AngleAxis(15.0f, Vector3::Forward)));
    return Merged(petals);
}

Model Plant() {
    Model m = Prop("Plant");
    Kit paint{m, {}};
    const int pot = paint(Terracotta);
    const int soil = paint({0.32f, 0.2f, 0.14f});
    // A sprout: two leaves in a small pot.
    Level(m, 1,
          {{pot, Pot(0.14f, 0.2f)},
           {soil, Transformed(Disc(0.12f, 0.02f, 12), {0.0f, 0.17f, 0.0f})},
           {paint(LeafLight), Merged({LeafAt({0.0f, 0.18f, 0.0f}, 0.14f, 40.0f, 0.0f),
                                      LeafAt({0.0f, 0.18f, 0.0f}, 0.12f, 40.0f, 180.0f)})}});
    // A leafy bush in a bigger pot.
    std::vector<Geometry> bush;
    for (int i = 0; i < 9; ++i)
        bush.push_back(LeafAt({0.0f, 0.3f, 0.0f}, 0.3f + 0.06f * static_cast<float>(i % 3),
                              18.0f + 12.0f * static_cast<float>(i % 3), 40.0f * static_cast<float>(i)));
    Level(m, 2,
          {{pot, Pot(0.22f, 0.32f)},
           {soil, Transformed(Disc(0.2f, 0.02f, 14), {0.0f, 0.29f, 0.0f})},
           {paint(Leaf), Merged(bush)}});
    // A flowering shrub in a glazed pot, with a ring of pebbles.
    std::vector<Geometry> leaves, flowers, hearts, pebbles;
    for (int i = 0; i < 14; ++i)
        leaves.push_back(LeafAt({0.0f, 0.4f, 0.0f}, 0.36f + 0.07f * static_cast<float>(i % 3),
                                14.0f + 11.0f * static_cast<float>(i % 4), 26.0f * static_cast<float>(i)));
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i) + 20.0f;
        const Vector3 out = Quaternion::AngleAxis(-a, Vector3::Up) * Vector3::Right;
        const Vector3 at = out * (0.2f + 0.06f * static_cast<float>(i % 2)) +
                           Vector3{0.0f, 0.72f + 0.1f * static_cast<float>(i % 3), 0.0f};
        flowers.push_back(Blossom(at, 0.05f));
        hearts.push_back(Transformed(Sphere(0.026f, 6, 4), at + Vector3{0.0f, 0.012f, 0.0f}));
    }
    for (int i = 0; i < 10; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(36.0f * static_cast<float>(i), Vector3::Up) * Vector3::Right;
        pebbles.push_back(Transformed(Rock(0.05f, 0.04f, 5, 2, 40u + i, 0.15f, false), out * 0.38f));
    }
    Level(m, 3,
          {{paint({0.3f, 0.55f, 0.72f}),
            Merged({Pot(0.27f, 0.42f), Transformed(Torus(0.27f, 0.03f, 18, 6), {0.0f, 0.42f, 0.0f})})},
           {soil, Transformed(Disc(0.25f, 0.02f, 14), {0.0f, 0.39f, 0.0f})},
           {paint(Leaf), Merged(leaves)},
           {paint({1.0f, 0.62f, 0.78f}), Merged(flowers)},
           {paint({1.0f, 0.88f, 0.35f}), Merged(hearts)},
           {paint(Stone), Merged(pebbles)}});
    return m;
}

// A sisal-wrapped post: a tube with a ridge every few centimetres.
Geometry RopePost(const Vector3& at, float radius, float height) {
    std::vector<Geometry> parts{Transformed(Cylinder(radius, height, 12), at)};
    for (float y = 0.06f; y < height - 0.02f; y += 0.07f)
        parts.push_back(Transformed(Torus(radius, 0.012f, 12, 4), at + Vector3{0.0f, y, 0.0f}));
    return Merged(parts);
}

// A felt ball dangling on a string from `from`.
Geometry Dangle(const Vector3& from, float length) {
    return Merged({Beads(from, from + Vector3{0.0f, -length, 0.0f}, 8, 0.008f),
                   Transformed(Sphere(0.05f, 8, 6), from + Vector3{0.0f, -length - 0.05f, 0.0f})});
}

Model ScratchingPost() {
    Model m = Prop("ScratchingPost");
    Kit paint{m, {}};
    const int carpet = paint({0.55f, 0.42f, 0.66f});
    const int rope = paint(Rope);
    // One post on a square base.
    Level(m, 1,
          {{carpet, Transformed(Box({0.5f, 0.06f, 0.5f}), Vector3::Zero)},
           {rope, RopePost({0.0f, 0.06f, 0.0f}, 0.07f, 0.6f)},
           {paint(DarkWood), Transformed(Cylinder(0.09f, 0.03f, 12), {0.0f, 0.66f, 0.0f})}});
    // A taller post with a round perch and a dangling toy.
    Level(m, 2,
          {{carpet,
            Merged({Transformed(Box({0.62f, 0.07f, 0.62f}), Vector3::Zero),
                    Transformed(Disc(0.26f, 0.07f, 16), {0.0f, 0.9f, 0.0f}), Pillow(0.2f, 0.06f, 0.96f)})},
           {rope, RopePost({0.0f, 0.07f, 0.0f}, 0.08f, 0.83f)},
           {paint(Cushion), Dangle({0.2f, 0.9f, 0.1f}, 0.3f)}});
    // A cat tree: two posts, a hideout box, two perches, toys.
    Geometry box = Transformed(Box({0.42f, 0.36f, 0.42f}), {-0.22f, 0.08f, 0.0f});
    Geometry door = Transformed(Disc(0.12f, 0.02f, 14), {-0.22f, 0.24f, 0.205f}, FacingZ);
    Level(m, 3,
          {{carpet,
            Merged({Transformed(Box({0.95f, 0.08f, 0.68f}), Vector3::Zero), std::move(box),
                    Transformed(Disc(0.24f, 0.06f, 16), {0.22f, 0.8f, 0.0f}),
                    Transformed(Disc(0.26f, 0.07f, 16), {-0.18f, 1.28f, 0.0f}), Pillow(0.2f, 0.07f, 1.35f)})},
           {paint({0.2f, 0.12f, 0.18f}), std::move(door)},
           {rope, Merged({RopePost({0.22f, 0.08f, 0.0f}, 0.075f, 0.72f),
                          RopePost({-0.18f, 0.44f, 0.0f}, 0.075f, 0.84f)})},
           {paint(Cushion), Dangle({0.4f, 0.8f, 0.1f}, 0.28f)},
           {paint({0.4f, 0.6f, 0.95f}),
            Merged({Dangle({-0.4f, 1.28f, 0.08f}, 0.34f), YarnBall({0.35f, 0.08f, 0.3f}, 0.07f)})}});
    return m;
}

// A goldfish: a plump body, a tail fin, facing +X.
Geometry Goldfish(const Vector3& at, float size, float heading) {
    return Transformed(
        Merged({Ellipsoid(Vector3::Zero, {size, size * 0.6f, size * 0.4f}, 10, 6),
                Transformed(Cone(size * 0.55f, size * 0.7f, 6), {-size * 0.8f, 0.0f, 0.0f},
                            Quaternion::AngleAxis(-90.0f, Vector3::Forward), {1.0f, 1.0f, 0.3f})}),
        at, Quaternion::AngleAxis(heading, Vector3::Up));
}

// A round glass bowl of `radius`, its water and its rim, standing on y `at`.
Parts GlassBowl(Kit& paint, float radius, float at) {
    std::vector<Vector2> glass;
    for (int j = 0; j <= 8; ++j) {
        const float a = -1.35f + 2.2f * static_cast<float>(j) / 8.0f;
        glass.push_back({radius * std::cos(a), at + radius * (1.0f + std::sin(a)) * 0.9f});
    }
    glass.front().x *= 0.6f;
    glass.insert(glass.begin(), {0.0f, glass.front().y});
    const float top = glass.back().y;
    return {{paint({0.85f, 0.97f, 1.0f, 0.14f}, ShaderKind::Transparent), Lathe(glass, Smooth(20))},
            {paint(Water, ShaderKind::Transparent),
             Transformed(Sphere(radius * 0.94f, 18, 10), {0.0f, at + radius * 0.9f, 0.0f},
                         Quaternion::Identity, {1.0f, 0.78f, 1.0f})},
            {paint({0.7f, 0.9f, 1.0f}),
             Transformed(Torus(radius * std::cos(0.85f), 0.018f, 20, 5), {0.0f, top, 0.0f})}};
}

Model FishBowl() {
    Model m = Prop("FishBowl");
    Kit paint{m, {}};
    const int fish = paint(Fish);
    // A small bowl on the floor with one fish.
    Parts one = GlassBowl(paint, 0.2f, 0.0f);
    one.push_back({fish, Goldfish({0.0f, 0.16f, 0.0f}, 0.06f, -20.0f)});
    Level(m, 1, std::move(one));
    // A bigger bowl on a wooden stool: two fish and pebbles.
    Parts two = GlassBowl(paint, 0.26f, 0.36f);
    two.push_back({paint(DarkWood), Merged({Transformed(Cylinder(0.22f, 0.05f, 14), {0.0f, 0.31f, 0.0f}),
                                            Transformed(Cylinder(0.035f, 0.31f, 8), {0.13f, 0.0f, 0.08f}),
                                            Transformed(Cylinder(0.035f, 0.31f, 8), {-0.13f, 0.0f, 0.08f}),
                                            Transformed(Cylinder(0.035f, 0.31f, 8), {0.0f, 0.0f, -0.15f})})});
    two.push_back({fish, Merged({Goldfish({0.05f, 0.6f, 0.04f}, 0.06f, -30.0f),
                                 Goldfish({-0.08f, 0.52f, -0.05f}, 0.05f, 160.0f)})});
    two.push_back({paint(Stone), Transformed(Disc(0.16f, 0.04f, 10), {0.0f, 0.39f, 0.0f})});
    Level(m, 2, std::move(two));
    // A grand bowl on a carved table: a little castle, weed, three fish.
    Parts three = GlassBowl(paint, 0.34f, 0.5f);
    three.push_back({paint(Wood), Merged({Transformed(Disc(0.42f, 0.06f, 18), {0.0f, 0.44f, 0.0f}),
                                          Transformed(Cylinder(0.07f, 0.44f, 10), Vector3::Zero),
                                          Transformed(Disc(0.24f, 0.05f, 14), Vector3::Zero)})});
    three.push_back({fish, Merged({Goldfish({0.1f, 0.86f, 0.08f}, 0.065f, -30.0f),
                                   Goldfish({-0.12f, 0.74f, 0.05f}, 0.055f, 150.0f),
                                   Goldfish({0.02f, 0.98f, -0.1f}, 0.05f, 60.0f)})});
    three.push_back(
        {paint({0.86f, 0.8f, 0.7f}), Merged({Transformed(Box({0.12f, 0.12f, 0.12f}), {-0.08f, 0.56f, -0.08f}),
                                             Transformed(Cone(0.06f, 0.1f, 4), {-0.08f, 0.68f, -0.08f}),
                                             Transformed(Disc(0.26f, 0.03f, 14), {0.0f, 0.53f, 0.0f})})});
    three.push_back({paint(Leaf), Merged({LeafAt({0.14f, 0.55f, -0.06f}, 0.26f, 8.0f, 30.0f),
                                          LeafAt({0.16f, 0.55f, -0.02f}, 0.2f, -14.0f, 100.0f)})});
    three.push_back({paint(Gold), Transformed(Sphere(0.03f, 8, 5), {-0.08f, 0.8f, -0.08f})});
    Level(m, 3, std::move(three));
    return m;
}

} // namespace

std::vector<Recipe> DecorationRecipes() {
    return {{"Decorations/Bed.glb", Bed},
            {"Decorations/Lamp.glb", Lamp},
            {"Decorations/Plant.glb", Plant},
            {"Decorations/ScratchingPost.glb", ScratchingPost},
            {"Decorations/FishBowl.glb", FishBowl}};
}

} // namespace models
