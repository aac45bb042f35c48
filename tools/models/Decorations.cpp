// The cave home's decorations, one file each under "Decorations/": a root named after the
// decoration with three level objects "Level1", "Level2", "Level3" under it. The levels stack:
// the game shows the first n level objects at level n, so Level2 holds only what level 2 adds to
// Level1 and Level3 what it adds to both. Origins on the floor, fronts toward +Z (the cave places
// each turned toward its camera); each fits the floor space of its slot in CaveHome.cpp (about
// 1.2 units across).

#include "Props.h"
#include "Recipes.h"

#include <cmath>

namespace models {
namespace {

constexpr Color Line{0.2f, 0.11f, 0.07f};
constexpr float Width = 0.016f;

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
constexpr Color Water{0.6f, 0.9f, 1.0f, 0.36f};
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
    // A wicker basket round a cushion.
    const Geometry basket =
        Transformed(Bowl(0.5f, 0.26f, 0.05f, 22), Vector3::Zero, Quaternion::Identity, {1.0f, 1.0f, 0.88f});
    const Geometry rim = Transformed(Torus(0.46f, 0.05f, 24, 6), {0.0f, 0.26f, 0.0f}, Quaternion::Identity,
                                     {1.0f, 1.0f, 0.88f});
    Level(m, 1, {{paint(Wicker), Merged({basket, rim})}, {paint(Cushion), Pillow(0.4f, 0.16f, 0.04f)}});
    // A soft blanket over the back of the rim, a pillow and a yarn ball beside the basket.
    Level(m, 2,
          {{paint(CushionLight),
            Merged({Transformed(Ellipsoid(Vector3::Zero, {0.4f, 0.07f, 0.14f}, 14, 6), {0.0f, 0.27f, -0.34f},
                                Quaternion::AngleAxis(-18.0f, Vector3::Right)),
                    Transformed(Torus(0.38f, 0.05f, 20, 6), {0.0f, 0.2f, 0.0f}, Quaternion::Identity,
                                {1.0f, 1.0f, 0.88f})})},
           {paint({0.55f, 0.35f, 0.75f}),
            Transformed(Ellipsoid(Vector3::Zero, {0.2f, 0.07f, 0.11f}, 12, 6), {0.0f, 0.3f, -0.2f})},
           {paint({0.4f, 0.6f, 0.95f}), YarnBall({0.62f, 0.0f, 0.3f}, 0.08f)}});
    // A canopy on four posts over the basket, a pennant on top and a second yarn ball.
    std::vector<Geometry> posts;
    for (float x : {-0.52f, 0.52f})
        for (float z : {-0.44f, 0.44f}) {
            posts.push_back(Transformed(Cylinder(0.032f, 1.12f, 8), {x, 0.0f, z}));
            posts.push_back(Transformed(Sphere(0.05f, 8, 5), {x, 1.14f, z}));
        }
    Geometry canopy = Transformed(Cone(0.8f, 0.32f, 4, 0.0f), {0.0f, 1.1f, 0.0f},
                                  Quaternion::AngleAxis(45.0f, Vector3::Up), {1.0f, 1.0f, 0.84f});
    Level(m, 3,
          {{paint(DarkWood), Merged(posts)},
           {paint(Cushion), std::move(canopy)},
           {paint(Gold), Merged({Transformed(Sphere(0.06f, 8, 5), {0.0f, 1.44f, 0.0f}),
                                 YarnBall({-0.66f, 0.0f, 0.36f}, 0.07f)})}});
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
          {{paint(Stone), Rock(0.24f, 0.1f, 8, 3, 11, 0.08f, true)},
           {paint(CushionLight), Transformed(Cylinder(0.06f, 0.22f, 10), {0.0f, 0.1f, 0.0f})},
           {glow, Flame({0.0f, 0.33f, 0.0f}, 0.08f)}});
    // A lantern round the candle: four corner posts, a roof and a handle on top.
    std::vector<Geometry> lantern{
        Transformed(Box({0.36f, 0.04f, 0.36f}), {0.0f, 0.08f, 0.0f}),
        Transformed(Box({0.36f, 0.04f, 0.36f}), {0.0f, 0.56f, 0.0f}),
        Transformed(Cone(0.28f, 0.16f, 4), {0.0f, 0.6f, 0.0f}, Quaternion::AngleAxis(45.0f, Vector3::Up)),
        Transformed(Torus(0.07f, 0.014f, 12, 5), {0.0f, 0.82f, 0.0f}, FacingZ)};
    for (float x : {-0.16f, 0.16f})
        for (float z : {-0.16f, 0.16f})
            lantern.push_back(Transformed(Box({0.035f, 0.48f, 0.035f}), {x, 0.1f, z}));
    Level(m, 2, {{paint(DarkWood), Merged(lantern)}});
    // Glowing crystals at the lantern's foot and tassels round its roof.
    std::vector<Geometry> tassels;
    for (int i = 0; i < 8; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(45.0f * static_cast<float>(i) + 22.5f, Vector3::Up) * Vector3::Right;
        tassels.push_back(Transformed(Sphere(0.025f, 6, 4), out * 0.27f + Vector3{0.0f, 0.56f, 0.0f}));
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
          {{paint(Cushion), Merged(tassels)},
           {paint(CrystalGlow, ShaderKind::Unlit), Merged(crystals)},
           {glow, Transformed(Sphere(0.05f, 10, 6), {0.0f, 0.9f, 0.0f})}});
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
    // A sprout: two leaves in a pot of soil.
    Level(m, 1,
          {{paint(Terracotta), Pot(0.24f, 0.34f)},
           {paint({0.32f, 0.2f, 0.14f}), Transformed(Disc(0.22f, 0.02f, 14), {0.0f, 0.31f, 0.0f})},
           {paint(LeafLight), Merged({LeafAt({0.0f, 0.32f, 0.0f}, 0.16f, 40.0f, 0.0f),
                                      LeafAt({0.0f, 0.32f, 0.0f}, 0.14f, 40.0f, 180.0f)})}});
    // The sprout grows into a leafy bush.
    std::vector<Geometry> bush;
    for (int i = 0; i < 12; ++i)
        bush.push_back(LeafAt({0.0f, 0.32f, 0.0f}, 0.32f + 0.07f * static_cast<float>(i % 3),
                              16.0f + 11.0f * static_cast<float>(i % 4),
                              30.0f * static_cast<float>(i) + 15.0f));
    Level(m, 2, {{paint(Leaf), Merged(bush)}});
    // It flowers, and pebbles ring the pot.
    std::vector<Geometry> flowers, hearts, pebbles;
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i) + 20.0f;
        const Vector3 out = Quaternion::AngleAxis(-a, Vector3::Up) * Vector3::Right;
        const Vector3 at = out * (0.2f + 0.06f * static_cast<float>(i % 2)) +
                           Vector3{0.0f, 0.66f + 0.08f * static_cast<float>(i % 3), 0.0f};
        flowers.push_back(Blossom(at, 0.05f));
        hearts.push_back(Transformed(Sphere(0.026f, 6, 4), at + Vector3{0.0f, 0.012f, 0.0f}));
    }
    for (int i = 0; i < 10; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(36.0f * static_cast<float>(i), Vector3::Up) * Vector3::Right;
        pebbles.push_back(Transformed(Rock(0.05f, 0.04f, 5, 2, 40u + i, 0.15f, false), out * 0.36f));
    }
    Level(m, 3,
          {{paint({1.0f, 0.62f, 0.78f}), Merged(flowers)},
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
          {{carpet, Transformed(Box({0.62f, 0.07f, 0.62f}), Vector3::Zero)},
           {rope, RopePost({0.0f, 0.07f, 0.0f}, 0.08f, 0.6f)},
           {paint(DarkWood), Transformed(Cylinder(0.1f, 0.03f, 12), {0.0f, 0.67f, 0.0f})}});
    // The post grows taller, with a round perch on top and a dangling toy.
    Level(m, 2,
          {{carpet,
            Merged({Transformed(Disc(0.26f, 0.07f, 16), {0.0f, 0.9f, 0.0f}), Pillow(0.2f, 0.06f, 0.96f)})},
           {rope, RopePost({0.0f, 0.7f, 0.0f}, 0.08f, 0.2f)},
           {paint(Cushion), Dangle({0.2f, 0.9f, 0.1f}, 0.3f)}});
    // A hideout box beside it with a second, higher perch, and toys: a cat tree.
    Geometry box = Transformed(Box({0.42f, 0.4f, 0.42f}), {0.52f, 0.0f, 0.0f});
    Geometry door = Transformed(Disc(0.12f, 0.02f, 14), {0.52f, 0.18f, 0.205f}, FacingZ);
    Level(m, 3,
          {{carpet, Merged({std::move(box), Transformed(Disc(0.24f, 0.06f, 16), {0.52f, 1.26f, 0.0f}),
                            Transformed(Pillow(0.18f, 0.07f, 0.0f), {0.52f, 1.32f, 0.0f})})},
           {paint({0.2f, 0.12f, 0.18f}), std::move(door)},
           {rope, RopePost({0.52f, 0.4f, 0.0f}, 0.07f, 0.86f)},
           {paint({0.4f, 0.6f, 0.95f}),
            Merged({Dangle({0.72f, 1.26f, 0.08f}, 0.34f), YarnBall({-0.2f, 0.07f, 0.22f}, 0.07f)})}});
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
    // A round bowl on the floor with one fish.
    Parts one = GlassBowl(paint, 0.3f, 0.0f);
    one.push_back({fish, Goldfish({0.04f, 0.26f, 0.03f}, 0.065f, -25.0f)});
    Level(m, 1, std::move(one));
    // Pebbles on the bottom, water weed and a second fish.
    Level(m, 2,
          {{paint(Stone), Transformed(Disc(0.18f, 0.03f, 12), {0.0f, 0.05f, 0.0f})},
           {paint(Leaf), Merged({LeafAt({0.12f, 0.06f, -0.06f}, 0.24f, 8.0f, 30.0f),
                                 LeafAt({0.14f, 0.06f, -0.02f}, 0.18f, -14.0f, 100.0f)})},
           {fish, Goldfish({-0.1f, 0.36f, -0.05f}, 0.055f, 150.0f)}});
    // A little castle, a third fish and a ring of shells round the bowl's foot.
    std::vector<Geometry> shells;
    for (int i = 0; i < 9; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(40.0f * static_cast<float>(i), Vector3::Up) * Vector3::Right;
        shells.push_back(Transformed(Rock(0.045f, 0.035f, 5, 2, 60u + i, 0.15f, false), out * 0.34f));
    }
    Level(
        m, 3,
        {{paint({0.86f, 0.8f, 0.7f}), Merged({Transformed(Box({0.1f, 0.12f, 0.1f}), {-0.08f, 0.06f, -0.08f}),
                                              Transformed(Cone(0.055f, 0.09f, 4), {-0.08f, 0.18f, -0.08f})})},
         {paint(Gold), Transformed(Sphere(0.025f, 8, 5), {-0.08f, 0.29f, -0.08f})},
         {fish, Goldfish({0.02f, 0.44f, -0.1f}, 0.05f, 60.0f)},
         {paint({1.0f, 0.78f, 0.7f}), Merged(shells)}});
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
