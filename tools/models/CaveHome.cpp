// The cave the cat lives in, behind block 0: a floor whose top is the walking surface at y 4.0
// from z -16 to z -0.5, a rock vault closing it on every side but the mouth (faces inward), a rim
// round the mouth, stalactites, three glowing crystal clusters, two pillars framing the opening
// at z -1, and five empty slots where the home's decorations stand.

#include "Recipes.h"
#include "Shapes.h"

#include "engine/math/RandomSequence.h"

#include <cmath>

namespace models {
namespace {

constexpr float Floor = 4.0f;
constexpr float Mouth = -0.5f;
constexpr float Back = -16.0f;
// The vault is an ellipsoid round (0, Floor, VaultCentre) cut open at the mouth.
constexpr float VaultCentre = -6.0f;
constexpr float VaultLength = 10.0f;
constexpr float VaultWidth = 7.2f;
constexpr float VaultHeight = 5.6f;

constexpr Color RockColor{0.66f, 0.46f, 0.36f};
constexpr Color FloorColor{0.44f, 0.3f, 0.24f};
constexpr Color RockOutline{0.16f, 0.08f, 0.07f};

// The vault's half-size across at a depth z, as a fraction of its widest.
float VaultFraction(float z) {
    const float d = (z - VaultCentre) / VaultLength;
    return std::sqrt(std::max(0.0f, 1.0f - d * d));
}

// How high the vault's ceiling stands over the floor at (x, z).
float CeilingAt(float x, float z) {
    const float f = VaultFraction(z);
    const float across = x / (VaultWidth * std::max(f, 0.05f));
    return Floor + VaultHeight * f * std::sqrt(std::max(0.0f, 1.0f - across * across));
}

// A profile swept round the Z axis from the mouth back to the closed end, turned inward.
Geometry Vault() {
    // Rows evenly spaced round the ellipse rather than along Z, so the back wall gets as many as
    // the sides and does not close in one fan.
    std::vector<Vector2> profile;
    const int rows = 11;
    const float front = std::acos((Mouth - VaultCentre) / VaultLength);
    for (int j = 0; j <= rows; ++j) {
        const float v = front + (3.14159265f - front) * static_cast<float>(j) / rows;
        const float z = VaultCentre + VaultLength * std::cos(v);
        profile.push_back({j == rows ? 0.0f : std::sin(v), Mouth - z});
    }
    LatheOptions options = Faceted(22, 11, 0.07f, 0.2f);
    // The lathe's +Y becomes -Z (into the cave); its +Z becomes +Y.
    const Quaternion intoCave = Quaternion::AngleAxis(-90.0f, Vector3::Right);
    Geometry shell =
        Transformed(Lathe(profile, options), {0.0f, Floor, Mouth}, intoCave, {VaultWidth, 1.0f, VaultHeight});
    return Flipped(std::move(shell));
}

// A thick jittered ring round the mouth, so the opening has an edge to read against the dark.
Geometry MouthRim() {
    LatheOptions options = Faceted(20, 12, 0.04f);
    options.closed = true;
    const float f = VaultFraction(Mouth);
    std::vector<Vector2> ring;
    for (int j = 0; j <= 5; ++j) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(j) / 5.0f;
        ring.push_back({1.0f + 0.09f * std::cos(a), 0.09f * std::sin(a) * 7.0f});
    }
    const Quaternion facingOut = Quaternion::AngleAxis(-90.0f, Vector3::Right);
    return Transformed(Lathe(ring, options), {0.0f, Floor, Mouth - 0.1f}, facingOut,
                       {VaultWidth * f, 1.0f, VaultHeight * f});
}

Geometry FloorSlab() {
    // Flat on top from the mouth to the back wall; the sides sink under the vault.
    LatheOptions options = Faceted(26, 13, 0.02f);
    Geometry slab = Lathe({{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 2.3f}, {1.0f, 2.5f}, {0.0f, 2.5f}}, options);
    const float halfLength = (Mouth - Back) / 2.0f;
    return Transformed(std::move(slab), {0.0f, Floor - 2.5f, (Mouth + Back) / 2.0f}, Quaternion::Identity,
                       {VaultWidth * 1.02f, 1.0f, halfLength});
}

Geometry Pillar(std::uint32_t seed) {
    // Wide at the foot and the head, waisted between, reaching from below the floor into the vault.
    const std::vector<Vector2> profile{{0.0f, 0.0f},  {1.05f, 0.0f}, {0.9f, 1.2f},
                                       {0.62f, 2.6f}, {0.55f, 3.6f}, {0.66f, 4.6f},
                                       {0.95f, 5.6f}, {1.2f, 6.2f},  {0.0f, 6.4f}};
    LatheOptions options = Faceted(8, seed, 0.12f, 0.15f);
    return Transformed(Lathe(profile, options), Vector3::Zero, Quaternion::Identity, {0.75f, 1.0f, 0.75f});
}

Geometry Stalactites() {
    std::vector<Geometry> spikes;
    engine::RandomSequence random(14);
    const Vector2 places[] = {{-3.6f, -13.0f}, {-1.2f, -14.2f}, {2.0f, -13.6f}, {4.4f, -11.0f},
                              {-4.8f, -9.0f},  {5.0f, -6.4f},   {-2.6f, -6.0f}, {1.6f, -5.2f},
                              {-4.4f, -3.4f},  {3.6f, -2.6f},   {0.4f, -12.0f}, {-0.8f, -7.6f}};
    for (const Vector2& p : places) {
        const float length = 0.7f + 1.1f * random.NextUnitInclusive();
        const float radius = 0.18f + 0.14f * random.NextUnitInclusive();
        LatheOptions options = Faceted(6, random.NextBits(), 0.15f);
        Geometry spike =
            Lathe({{0.0f, 0.0f}, {radius, 0.0f}, {radius * 0.6f, length * 0.45f}, {0.0f, length}}, options);
        // Hung point down, its root sunk into the ceiling.
        const float root = CeilingAt(p.x, p.y) + 0.35f;
        spikes.push_back(
            Transformed(std::move(spike), {p.x, root, p.y}, Quaternion::AngleAxis(180.0f, Vector3::Forward)));
    }
    return Merged(spikes);
}

// Crystals growing from one spot, tilted apart; `halo` gives the soft glow shell round each.
Geometry CrystalCluster(std::uint32_t seed, float size, float halo) {
    std::vector<Geometry> crystals;
    engine::RandomSequence random(seed);
    for (int i = 0; i < 6; ++i) {
        const float height = size * (0.45f + 0.8f * random.NextUnitInclusive()) * (i == 0 ? 1.4f : 1.0f);
        const float radius = height * 0.16f;
        const float toward = 60.0f * static_cast<float>(i) + 25.0f * random.NextUnitInclusive();
        const float tilt = i == 0 ? 5.0f : 25.0f + 25.0f * random.NextUnitInclusive();
        const float out = i == 0 ? 0.0f : size * 0.18f;
        const float a = toward * 3.14159265f / 180.0f;
        Geometry crystal = Crystal(radius * halo, height * (halo > 1.0f ? 1.08f : 1.0f), 6, 0.3f, seed + i);
        crystals.push_back(Transformed(std::move(crystal), {out * std::cos(a), -0.1f, out * std::sin(a)},
                                       Tilt(tilt, toward)));
    }
    return Merged(crystals);
}

Geometry Boulders() {
    // Rubble along the foot of the walls, so the floor meets them in a jumble rather than a seam.
    std::vector<Geometry> rocks;
    engine::RandomSequence random(15);
    for (int i = 0; i < 14; ++i) {
        const float z = Back + 1.5f + 13.0f * static_cast<float>(i) / 13.0f;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (VaultWidth * VaultFraction(z) * 0.86f - 0.3f * random.NextUnitInclusive());
        const float r = 0.35f + 0.45f * random.NextUnitInclusive();
        Geometry rock = Rock(r, r * 1.2f, 6, 2, random.NextBits(), 0.2f, false);
        rocks.push_back(
            Transformed(std::move(rock), {x, Floor - 0.2f, z}, Tilt(12.0f, 90.0f * static_cast<float>(i))));
    }
    // A heap against the back wall, over the point where the vault closes: x, z and size.
    const Vector3 heap[] = {{-0.8f, -15.6f, 0.8f}, {0.7f, -15.5f, 0.7f}, {0.0f, -16.0f, 1.1f}};
    for (const Vector3& h : heap) {
        Geometry rock = Rock(h.z, h.z * 1.3f, 7, 3, random.NextBits(), 0.18f, false);
        rocks.push_back(Transformed(std::move(rock), {h.x, Floor - 0.3f, h.y}, Tilt(8.0f, 40.0f * h.x)));
    }
    return Merged(rocks);
}

} // namespace

Model MakeCaveHome() {
    Model cave;
    cave.name = "CaveHome";
    const int rock = cave.AddMaterial({"CaveRock", ShaderKind::Lit, RockColor, RockOutline, 0.04f});
    const int ground = cave.AddMaterial({"CaveFloor", ShaderKind::Lit, FloorColor, RockOutline, 0.04f});
    struct Glow {
        const char* name;
        Color color;
        Vector3 at;
        float size;
    };
    const Glow glows[] = {{"CrystalCyan", {0.45f, 0.95f, 1.0f}, {-3.4f, Floor, -1.4f}, 1.2f},
                          {"CrystalAmber", {1.0f, 0.74f, 0.3f}, {3.3f, Floor, -2.0f}, 0.9f},
                          {"CrystalViolet", {0.85f, 0.55f, 1.0f}, {-1.5f, Floor, -15.0f}, 0.9f}};

    const int root = cave.AddNode("CaveHome", -1);
    cave.AddMesh(cave.AddNode("Floor", root), "Floor", {{ground, FloorSlab()}});
    cave.AddMesh(cave.AddNode("Vault", root), "Vault", {{rock, Vault()}});
    cave.AddMesh(cave.AddNode("MouthRim", root), "MouthRim", {{rock, MouthRim()}});
    cave.AddMesh(cave.AddNode("Rubble", root), "Rubble", {{rock, Boulders()}});
    cave.AddMesh(cave.AddNode("Stalactites", root), "Stalactites", {{rock, Stalactites()}});
    for (int side = 0; side < 2; ++side) {
        const char* name = side == 0 ? "PillarLeft" : "PillarRight";
        const float x = side == 0 ? -3.7f : 3.7f;
        const int pillar = cave.AddNode(name, root, {x, Floor - 1.2f, -1.0f});
        cave.AddMesh(pillar, name, {{rock, Pillar(20u + static_cast<std::uint32_t>(side))}});
    }
    std::uint32_t seed = 30;
    for (const Glow& glow : glows) {
        const int crystal = cave.AddMaterial({glow.name, ShaderKind::Unlit, glow.color, RockOutline, 0.0f});
        const Color soft{glow.color.r * 0.35f, glow.color.g * 0.35f, glow.color.b * 0.35f, 1.0f};
        const int halo = cave.AddMaterial(
            {std::string(glow.name) + "Glow", ShaderKind::Additive, soft, RockOutline, 0.0f});
        const std::string name = std::string("Cluster") + (glow.name + 7);
        const int node = cave.AddNode(
            name, root, glow.at, Quaternion::AngleAxis(static_cast<float>(seed * 37u % 360u), Vector3::Up));
        cave.AddMesh(node, name,
                     {{crystal, CrystalCluster(seed, glow.size, 1.0f)},
                      {halo, CrystalCluster(seed, glow.size, 1.6f)}});
        seed += 7;
    }
    // Where the bed, lamp, plant, scratching post and fish bowl stand: the cave camera looks from
    // behind the cat's place at (0, 4.1, -9.8) toward the mouth, and a portrait screen shows little
    // to the sides, so the slots fan out in depth on both sides of the cat's walk out (x -1..1),
    // the tall ones furthest back, each seen whole.
    const int slots = cave.AddNode("DecorationSlots", root);
    cave.AddNode("Slot_Bed", slots, {-1.7f, Floor, -5.0f});
    cave.AddNode("Slot_Lamp", slots, {-1.3f, Floor, -8.2f});
    cave.AddNode("Slot_Plant", slots, {1.1f, Floor, -9.0f});
    cave.AddNode("Slot_ScratchingPost", slots, {1.5f, Floor, -5.6f});
    cave.AddNode("Slot_FishBowl", slots, {-0.6f, Floor, -10.8f});
    return cave;
}

} // namespace models
