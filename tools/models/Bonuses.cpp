// The run's bonuses, one file each under "Bonuses/", and the butterfly. A bonus is small (about
// 0.3 across) with its origin at its centre, so its holder floats it about 0.4 above the walking
// surface and spins it round Y; each reads from both sides, since the run camera sees its back.
// The butterfly faces +Z with two wing nodes that its "Flap" clip beats.

#include "Props.h"
#include "Recipes.h"

#include <cmath>
#include <numbers>

namespace models {
namespace {

constexpr Color Line{0.24f, 0.13f, 0.06f};
constexpr float Width = 0.011f;
constexpr Color Gold{1.0f, 0.79f, 0.22f};
constexpr Color GoldDeep{0.92f, 0.6f, 0.14f};
constexpr Color Shine{1.0f, 0.97f, 0.85f};

// A paw print in relief on both faces of a disc standing in the XY plane.
Geometry PawPrint(float size, float depth) {
    std::vector<Geometry> pads;
    for (float face : {-1.0f, 1.0f}) {
        const float z = face * depth;
        pads.push_back(
            Ellipsoid({0.0f, -size * 0.25f, z}, {size * 0.42f, size * 0.34f, size * 0.12f}, 10, 5));
        for (int i = 0; i < 4; ++i) {
            const float a = (-57.0f + 38.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
            pads.push_back(
                Ellipsoid({size * 0.62f * std::sin(a), size * 0.28f + size * 0.3f * std::cos(a), z},
                          {size * 0.15f, size * 0.18f, size * 0.1f}, 8, 4));
        }
    }
    return Merged(pads);
}

// A coin standing up in the XY plane, centred on `at`.
std::vector<std::pair<int, Geometry>> CoinParts(int gold, int deep, const Vector3& at, float radius) {
    const float thick = radius * 0.22f;
    Geometry disc = Transformed(Disc(radius, thick, 24), at + Vector3{0.0f, 0.0f, -thick * 0.5f}, FacingZ);
    Geometry rim = Merged({Transformed(Torus(radius * 0.86f, radius * 0.05f, 24, 5),
                                       at + Vector3{0.0f, 0.0f, thick * 0.5f}, FacingZ),
                           Transformed(Torus(radius * 0.86f, radius * 0.05f, 24, 5),
                                       at + Vector3{0.0f, 0.0f, -thick * 0.5f}, FacingZ)});
    Geometry paw = Transformed(PawPrint(radius * 0.55f, thick * 0.5f), at);
    return {{gold, std::move(disc)}, {deep, Merged({std::move(rim), std::move(paw)})}};
}

Model Coin() {
    Model m = Prop("Coin");
    const int gold = Paint(m, "Gold", Gold, Line, Width);
    const int deep = Paint(m, "GoldDeep", GoldDeep, Line, 0.0f);
    m.AddMesh(0, "Coin", CoinParts(gold, deep, Vector3::Zero, 0.15f));
    return m;
}

Model DoubleCoin() {
    Model m = Prop("DoubleCoin");
    const int gold = Paint(m, "Gold", Gold, Line, Width);
    const int deep = Paint(m, "GoldDeep", GoldDeep, Line, 0.0f);
    const int sparkle = Paint(m, "Sparkle", Shine, Line, 0.0f, ShaderKind::Unlit);
    // Two coins fanned one behind the other, and a four-point sparkle at the corner.
    auto parts = CoinParts(gold, deep, {-0.06f, -0.03f, -0.03f}, 0.13f);
    for (auto& part : CoinParts(gold, deep, {0.06f, 0.04f, 0.03f}, 0.13f))
        parts[static_cast<std::size_t>(part.first == gold ? 0 : 1)].second.Append(part.second);
    std::vector<Geometry> star;
    for (int i = 0; i < 4; ++i)
        star.push_back(Transformed(Ellipsoid({0.0f, 0.035f, 0.0f}, {0.01f, 0.035f, 0.01f}, 6, 4),
                                   {0.17f, 0.16f, 0.05f},
                                   Quaternion::AngleAxis(90.0f * static_cast<float>(i), Vector3::Forward)));
    parts.push_back({sparkle, Merged(star)});
    m.AddMesh(0, "DoubleCoin", std::move(parts));
    return m;
}

// A fish-shaped treat standing in the XY plane, facing +X.
Geometry Treat(float length) {
    Geometry body = Ellipsoid(Vector3::Zero, {length * 0.5f, length * 0.3f, length * 0.16f}, 14, 8);
    Geometry tail = Transformed(Cone(length * 0.24f, length * 0.3f, 8), {-length * 0.42f, 0.0f, 0.0f},
                                Quaternion::AngleAxis(90.0f, Vector3::Forward), {1.0f, 1.0f, 0.4f});
    return Merged({std::move(body), std::move(tail)});
}

Model Stamina() {
    Model m = Prop("Stamina");
    const int fish = Paint(m, "Fish", {0.35f, 0.85f, 0.55f}, {0.07f, 0.25f, 0.15f}, Width);
    const int fins = Paint(m, "Fins", {0.85f, 1.0f, 0.8f}, Line, 0.0f);
    const int eye = Paint(m, "Eye", {0.08f, 0.08f, 0.1f}, Line, 0.0f);
    const float l = 0.32f;
    std::vector<Geometry> eyes, stripes;
    for (float face : {-1.0f, 1.0f}) {
        eyes.push_back(Ellipsoid({l * 0.28f, l * 0.05f, face * l * 0.12f}, {0.016f, 0.016f, 0.008f}, 6, 4));
        for (int i = 0; i < 2; ++i)
            stripes.push_back(
                Ellipsoid({-l * 0.02f - l * 0.13f * static_cast<float>(i), 0.0f, face * l * 0.11f},
                          {0.012f, l * 0.2f, 0.012f}, 6, 4));
    }
    m.AddMesh(0, "Stamina",
              {{fish, Treat(l)},
               {fins, Merged({Transformed(Cone(l * 0.16f, l * 0.16f, 8), {l * 0.02f, l * 0.24f, 0.0f},
                                          Quaternion::AngleAxis(20.0f, Vector3::Forward), {1.4f, 1.0f, 0.3f}),
                              Merged(stripes)})},
               {eye, Merged(eyes)}});
    return m;
}

Model StaminaPause() {
    Model m = Prop("StaminaPause");
    const int frame = Paint(m, "Frame", {0.55f, 0.34f, 0.2f}, Line, Width);
    const int glass = Paint(m, "Glass", {0.75f, 0.92f, 1.0f, 0.4f}, Line, 0.0f, ShaderKind::Transparent);
    const int sand = Paint(m, "Sand", {0.35f, 0.75f, 1.0f}, Line, 0.0f, ShaderKind::Unlit);
    // An hourglass: time held still while it lasts.
    const float h = 0.15f;
    Geometry bulbs = Lathe({{0.0f, -h},
                            {0.08f, -h},
                            {0.085f, -h * 0.6f},
                            {0.05f, -h * 0.2f},
                            {0.012f, 0.0f},
                            {0.05f, h * 0.2f},
                            {0.085f, h * 0.6f},
                            {0.08f, h},
                            {0.0f, h}},
                           Smooth(16));
    std::vector<Geometry> wood{Transformed(Disc(0.11f, 0.03f, 16), {0.0f, h, 0.0f}),
                               Transformed(Disc(0.11f, 0.03f, 16), {0.0f, -h - 0.03f, 0.0f})};
    for (int i = 0; i < 3; ++i) {
        const Vector3 out =
            Quaternion::AngleAxis(120.0f * static_cast<float>(i) + 90.0f, Vector3::Up) * Vector3::Right;
        wood.push_back(Transformed(Cylinder(0.012f, 2.0f * h, 6), out * 0.095f + Vector3{0.0f, -h, 0.0f}));
    }
    Geometry grains = Merged(
        {Lathe({{0.0f, -h + 0.005f}, {0.075f, -h + 0.005f}, {0.06f, -h * 0.45f}, {0.0f, -h * 0.3f}},
               Smooth(14)),
         Lathe({{0.0f, h * 0.15f}, {0.04f, h * 0.25f}, {0.05f, h * 0.4f}, {0.0f, h * 0.4f}}, Smooth(12))});
    m.AddMesh(0, "StaminaPause",
              {{frame, Merged(wood)}, {sand, std::move(grains)}, {glass, std::move(bulbs)}});
    return m;
}

// A white wing, fanned from the root at the origin out toward +X (flip X for the other side).
Geometry Wing(float span, float side) {
    std::vector<Geometry> feathers;
    for (int i = 0; i < 3; ++i) {
        const float t = static_cast<float>(i);
        feathers.push_back(
            Transformed(Ellipsoid({span * (0.32f + 0.08f * t), 0.0f, 0.0f},
                                  {span * (0.36f - 0.05f * t), span * 0.12f, span * 0.05f}, 10, 5),
                        {0.0f, span * (0.1f - 0.12f * t), 0.0f},
                        Quaternion::AngleAxis(25.0f - 18.0f * t, Vector3::Forward)));
    }
    return Transformed(Merged(feathers), Vector3::Zero, Quaternion::Identity, {side, 1.0f, 1.0f});
}

Model JumpOnWrongBlock() {
    Model m = Prop("JumpOnWrongBlock");
    const int cloud = Paint(m, "Cloud", {0.97f, 0.97f, 1.0f}, {0.25f, 0.3f, 0.5f}, Width);
    const int wing = Paint(m, "Wing", {0.8f, 0.9f, 1.0f}, {0.25f, 0.3f, 0.5f}, Width);
    const int paw = Paint(m, "Paw", {0.45f, 0.6f, 1.0f}, Line, 0.0f);
    // A winged cloud with a paw print: one safe step onto thin air.
    Geometry puff = Merged({Ellipsoid({0.0f, 0.0f, 0.0f}, {0.11f, 0.09f, 0.08f}, 12, 7),
                            Ellipsoid({-0.09f, -0.025f, 0.0f}, {0.075f, 0.06f, 0.065f}, 10, 6),
                            Ellipsoid({0.09f, -0.025f, 0.0f}, {0.075f, 0.06f, 0.065f}, 10, 6),
                            Ellipsoid({0.0f, -0.05f, 0.0f}, {0.14f, 0.045f, 0.07f}, 12, 6)});
    m.AddMesh(0, "JumpOnWrongBlock",
              {{cloud, std::move(puff)},
               {wing, Merged({Transformed(Wing(0.16f, 1.0f), {0.13f, 0.03f, -0.01f}),
                              Transformed(Wing(0.16f, -1.0f), {-0.13f, 0.03f, -0.01f})})},
               {paw, Transformed(PawPrint(0.06f, 0.075f), {0.0f, -0.005f, 0.0f})}});
    return m;
}

Model ExtraLife() {
    Model m = Prop("ExtraLife");
    const int heart = Paint(m, "Heart", {0.95f, 0.22f, 0.32f}, {0.35f, 0.05f, 0.1f}, Width);
    const int shine = Paint(m, "Shine", Shine, Line, 0.0f, ShaderKind::Unlit);
    // Two lobes and a smooth point below them, thick enough to read edge-on while it spins.
    const float r = 0.085f;
    Geometry lobes = Merged({Ellipsoid({-0.066f, 0.04f, 0.0f}, {r, r, r * 0.62f}, 16, 10),
                             Ellipsoid({0.066f, 0.04f, 0.0f}, {r, r, r * 0.62f}, 16, 10)});
    Geometry point = Transformed(Cone(1.0f, 1.0f, 20, 0.12f), {0.0f, 0.03f, 0.0f},
                                 Quaternion::AngleAxis(180.0f, Vector3::Forward), {0.142f, 0.19f, 0.05f});
    std::vector<Geometry> glints;
    for (float face : {-1.0f, 1.0f})
        glints.push_back(Ellipsoid({-0.075f, 0.075f, face * r * 0.58f}, {0.022f, 0.014f, 0.006f}, 6, 3));
    m.AddMesh(0, "ExtraLife",
              {{heart, Merged({std::move(lobes), std::move(point)})}, {shine, Merged(glints)}});
    return m;
}

// Butterfly: a body along Z and two wings hinged on it; "Flap" beats them up and down.
Model Butterfly() {
    Model m = Prop("Butterfly");
    const int body = Paint(m, "Body", {0.25f, 0.16f, 0.22f}, {0.1f, 0.05f, 0.08f}, 0.004f);
    const int wingColor = Paint(m, "Wing", {0.55f, 0.78f, 1.0f}, {0.12f, 0.16f, 0.4f}, 0.004f);
    const int spots = Paint(m, "Spots", {1.0f, 0.85f, 0.45f}, Line, 0.0f, ShaderKind::Unlit);
    const int root = 0;
    const int thorax = m.AddNode("Body", root);
    // A few centimetres across and always near the cat: a handful of facets per part is all it shows.
    Geometry torso = Merged({Ellipsoid(Vector3::Zero, {0.012f, 0.012f, 0.05f}, 8, 5),
                             Transformed(Sphere(0.014f, 6, 4), {0.0f, 0.004f, 0.055f})});
    std::vector<Geometry> antennae;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 from{side * 0.005f, 0.01f, 0.062f};
        const Vector3 reach = Vector3{side * 0.022f, 0.045f, 0.09f} - from;
        antennae.push_back(Transformed(Cone(0.0025f, reach.Magnitude(), 4), from,
                                       Quaternion::FacingRotation(reach) * FacingZ));
        antennae.push_back(Transformed(Sphere(0.006f, 5, 3), {side * 0.023f, 0.047f, 0.092f}));
    }
    m.AddMesh(thorax, "Body", {{body, Merged({std::move(torso), Merged(antennae)})}});
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0.0f ? "WingLeft" : "WingRight";
        const int hinge = m.AddNode(name, thorax, {side * 0.008f, 0.006f, 0.0f});
        // The wings are thin as paper: two rings make the flat lens, the segments its outline.
        Geometry fore = Ellipsoid({side * 0.045f, 0.0f, 0.022f}, {0.045f, 0.003f, 0.035f}, 12, 2);
        Geometry hind = Ellipsoid({side * 0.035f, 0.0f, -0.025f}, {0.034f, 0.003f, 0.028f}, 10, 2);
        Geometry dots =
            Merged({Ellipsoid({side * 0.06f, 0.0035f, 0.03f}, {0.011f, 0.0015f, 0.011f}, 6, 2),
                    Ellipsoid({side * 0.06f, -0.0035f, 0.03f}, {0.011f, 0.0015f, 0.011f}, 6, 2),
                    Ellipsoid({side * 0.04f, 0.0035f, -0.03f}, {0.008f, 0.0015f, 0.008f}, 6, 2),
                    Ellipsoid({side * 0.04f, -0.0035f, -0.03f}, {0.008f, 0.0015f, 0.008f}, 6, 2)});
        m.AddMesh(hinge, name,
                  {{wingColor, Merged({std::move(fore), std::move(hind)})}, {spots, std::move(dots)}});
    }
    // A quick beat: the wings snap up, drift down a little slower, and the body bobs against them.
    Clip flap{"Flap", {}};
    const std::vector<float> times{0.0f, 0.08f, 0.2f, 0.28f};
    const std::vector<float> lift{-25.0f, 65.0f, -25.0f, -25.0f};
    for (float side : {-1.0f, 1.0f}) {
        Channel wing;
        wing.node = m.FindNode(side < 0.0f ? "WingLeft" : "WingRight");
        wing.property = Channel::Property::Rotation;
        wing.times = times;
        for (float degrees : lift)
            wing.rotations.push_back(Quaternion::AngleAxis(side * degrees, Vector3::Forward));
        flap.channels.push_back(std::move(wing));
    }
    Channel bob;
    bob.node = thorax;
    bob.property = Channel::Property::Translation;
    bob.times = times;
    bob.vectors = {{0.0f, 0.0f, 0.0f}, {0.0f, -0.008f, 0.0f}, {0.0f, 0.006f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    flap.channels.push_back(std::move(bob));
    m.clips.push_back(std::move(flap));
    return m;
}

} // namespace

std::vector<Recipe> BonusRecipes() {
    return {{"Bonuses/Coin.glb", Coin},
            {"Bonuses/DoubleCoin.glb", DoubleCoin},
            {"Bonuses/Stamina.glb", Stamina},
            {"Bonuses/StaminaPause.glb", StaminaPause},
            {"Bonuses/JumpOnWrongBlock.glb", JumpOnWrongBlock},
            {"Bonuses/ExtraLife.glb", ExtraLife},
            {"Butterfly.glb", Butterfly}};
}

} // namespace models
