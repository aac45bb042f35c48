// The ginger cat: about 0.9 long and 0.75 tall, feet at the origin, facing +Z. Rigid parts only,
// so clips turn and scale nodes: legs swing from pivots at their tops, the tail's five segments
// each hang from the one before, eyelids scale down over the eyes for blinks.
// Level of detail: the run shows the cat about a tenth of the screen high, the cave and portrait
// cameras bigger; smooth normals and the outline keep it soft, so segments go where the silhouette
// is (head, body, eyes) and the small round parts get few.

#include "CatClips.h"
#include "Recipes.h"
#include "Shapes.h"

#include "engine/math/Perlin.h"
#include "engine/math/Scalar.h"

#include <cmath>

namespace models {
namespace {

constexpr Color FurColor{0.95f, 0.56f, 0.24f};
constexpr Color WhiteColor{0.99f, 0.95f, 0.89f};
constexpr Color PinkColor{0.98f, 0.6f, 0.66f};
constexpr Color EyeColor{0.1f, 0.07f, 0.09f};
constexpr Color OutlineColor{0.22f, 0.11f, 0.06f};
constexpr float Outline = 0.012f;

// A profile along +Y turned to lie along +Z (the body, the tail's segments).
const Quaternion AlongZ = Quaternion::AngleAxis(90.0f, Vector3::Right);
const Quaternion AlongBack = Quaternion::AngleAxis(-90.0f, Vector3::Right);

float Ramp(float from, float to, float value) {
    const float t = engine::math::Clamp01((value - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

struct Materials {
    int fur, white, pink, eye;
};

// The body as a solid of revolution along Z, back at z -0.30, chest at +0.30: a little fuller at
// the chest and the hips than at the waist.
Geometry BodyShape() {
    const std::vector<Vector2> profile{{0.0f, 0.0f},    {0.08f, 0.012f}, {0.125f, 0.045f}, {0.146f, 0.095f},
                                       {0.152f, 0.16f}, {0.146f, 0.26f}, {0.146f, 0.36f},  {0.154f, 0.45f},
                                       {0.146f, 0.52f}, {0.12f, 0.568f}, {0.075f, 0.594f}, {0.0f, 0.6f}};
    LatheOptions options = Smooth(12);
    return Transformed(Lathe(profile, options), {0.0f, 0.0f, -0.3f}, AlongZ, {1.0f, 1.0f, 1.1f});
}

// Breathing, in the body's own space: the ribcage swells forward and down, the belly below the
// middle, and the fluff everywhere a little unevenly. Full weight moves at most 0.048, so the
// 60 % the idle uses stays within 0.03.
void AddBreathing(MeshDef& body) {
    body.targetNames = {"Breathe", "Belly", "Fluff"};
    for (Submesh& submesh : body.submeshes) {
        const Geometry& base = submesh.geometry;
        const std::vector<Vector3> baseNormals = SmoothNormals(base);
        for (int target = 0; target < 3; ++target) {
            Geometry moved = base;
            std::vector<Vector3> deltas;
            for (std::size_t v = 0; v < base.positions.size(); ++v) {
                const Vector3& p = base.positions[v];
                float amount = 0.0f;
                if (target == 0) amount = 0.048f * Ramp(-0.08f, 0.14f, p.z) * Ramp(0.09f, -0.05f, p.y);
                if (target == 1)
                    amount =
                        0.048f * Ramp(0.0f, -0.13f, p.y) * (1.0f - Ramp(0.1f, 0.3f, std::fabs(p.z + 0.02f)));
                if (target == 2)
                    amount = 0.022f +
                             0.012f * engine::Perlin::Noise(p.x * 23.0f + p.z * 17.0f, p.y * 23.0f + 7.0f);
                deltas.push_back(base.normals[v] * amount);
                moved.positions[v] = p + deltas.back();
            }
            const std::vector<Vector3> movedNormals = SmoothNormals(moved);
            std::vector<Vector3> normalDeltas;
            for (std::size_t v = 0; v < base.positions.size(); ++v)
                normalDeltas.push_back(movedNormals[v] - baseNormals[v]);
            submesh.positionDeltas.push_back(std::move(deltas));
            submesh.normalDeltas.push_back(std::move(normalDeltas));
        }
    }
}

void AddLeg(Model& cat, int body, const Materials& m, const char* name, const Vector3& pivot) {
    const int leg = cat.AddNode(name, body, pivot);
    const float length = 0.24f;
    Geometry fur = Transformed(Capsule(0.054f, length + 0.05f, 7, 2), {0.0f, -length, 0.0f});
    // The sock ends in a paw that reaches a little forward.
    Geometry sock = Transformed(Capsule(0.059f, 0.1f, 7, 2), {0.0f, -length, 0.012f}, Quaternion::Identity,
                                {1.0f, 1.0f, 1.15f});
    cat.AddMesh(leg, name, {{m.fur, std::move(fur)}, {m.white, std::move(sock)}});
}

void AddTail(Model& cat, int body, const Materials& m) {
    // Each segment points back along -Z from its pivot; the bends add up to a tail held high with
    // its tip curling forward.
    const float bends[5] = {45.0f, 14.0f, 12.0f, 10.0f, 12.0f};
    const float length = 0.085f;
    int parent = body;
    Vector3 at{0.0f, 0.05f, -0.27f};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Tail" + std::to_string(i + 1);
        const int segment = cat.AddNode(name, parent, at, Quaternion::AngleAxis(bends[i], Vector3::Right));
        const float radius = 0.046f - 0.003f * static_cast<float>(i);
        Geometry fur =
            Transformed(Capsule(radius, length + 2.0f * radius, 7, 2), {0.0f, 0.0f, radius}, AlongBack);
        std::vector<std::pair<int, Geometry>> parts{{m.fur, std::move(fur)}};
        if (i == 4) {
            Geometry tip = Transformed(Capsule(radius + 0.004f, 0.07f + radius, 7, 2),
                                       {0.0f, 0.0f, -length + 0.045f}, AlongBack);
            parts.push_back({m.white, std::move(tip)});
        }
        cat.AddMesh(segment, name, std::move(parts));
        parent = segment;
        at = {0.0f, 0.0f, -length};
    }
    cat.AddNode("TailAttach", parent, {0.0f, 0.0f, -length - 0.03f});
}

void AddEye(Model& cat, int head, const Materials& m, const char* name, const char* lid, float side) {
    const int eye = cat.AddNode(name, head, {0.07f * side, 0.012f, 0.13f},
                                Quaternion::AngleAxis(14.0f * side, Vector3::Up));
    Geometry ball = Ellipsoid(Vector3::Zero, {0.044f, 0.054f, 0.03f}, 10, 5);
    Geometry shine =
        Merged({Ellipsoid({-0.012f * side + 0.004f, 0.02f, 0.026f}, {0.014f, 0.016f, 0.008f}, 6, 3),
                Ellipsoid({0.014f * side, -0.018f, 0.027f}, {0.006f, 0.006f, 0.004f}, 5, 2)});
    cat.AddMesh(eye, name, {{m.eye, std::move(ball)}, {m.white, std::move(shine)}});
    // The lid hangs from a pivot above and behind the eye; at full height it covers the eye, at
    // rest it is squashed flat and drawn back inside the brow, where even its outline stays out
    // of sight; a blink scales it to (1, 1, 1).
    const int eyelid =
        cat.AddNode(lid, eye, {0.0f, 0.048f, -0.036f}, Quaternion::Identity, {1.0f, 0.02f, 0.3f});
    cat.AddMesh(eyelid, lid, {{m.fur, Ellipsoid({0.0f, -0.048f, 0.036f}, {0.05f, 0.06f, 0.046f}, 8, 5)}});
}

void AddEar(Model& cat, int head, const Materials& m, const char* name, float side) {
    const Quaternion outward =
        Tilt(24.0f, side > 0.0f ? 0.0f : 180.0f) * Quaternion::AngleAxis(-10.0f * side, Vector3::Up);
    const int ear = cat.AddNode(name, head, {0.098f * side, 0.1f, -0.02f}, outward);
    Geometry outer =
        Transformed(Cone(0.078f, 0.14f, 8, 0.02f), Vector3::Zero, Quaternion::Identity, {1.0f, 1.0f, 0.55f});
    Geometry inner = Transformed(Cone(0.052f, 0.1f, 6, 0.015f), {0.0f, 0.012f, 0.018f}, Quaternion::Identity,
                                 {1.0f, 1.0f, 0.35f});
    cat.AddMesh(ear, name, {{m.fur, std::move(outer)}, {m.pink, std::move(inner)}});
}

void AddWhiskers(Model& cat, int head, const Materials& m, const char* name, float side) {
    const int whiskers = cat.AddNode(name, head, {0.07f * side, -0.05f, 0.135f});
    std::vector<Geometry> strands;
    for (int i = 0; i < 3; ++i) {
        const float fan = (static_cast<float>(i) - 1.0f) * 13.0f;
        // A thin box pointing out sideways, swept a little back and fanned up and down.
        const Quaternion turn = Quaternion::AngleAxis(-18.0f * side, Vector3::Up) *
                                Quaternion::AngleAxis(fan * side, Vector3::Forward);
        Geometry strand = Transformed(Box({0.006f, 0.16f, 0.006f}), Vector3::Zero,
                                      Quaternion::AngleAxis(-90.0f * side, Vector3::Forward));
        strands.push_back(Transformed(std::move(strand), Vector3::Zero, turn));
    }
    cat.AddMesh(whiskers, name, {{m.white, Merged(strands)}});
}

void AddHead(Model& cat, int body, const Materials& m) {
    const int neck = cat.AddNode("Neck", body, {0.0f, 0.1f, 0.22f});
    const int head = cat.AddNode("Head", neck, {0.0f, 0.1f, 0.085f});
    // The head keeps its segments: the portrait camera looks at it from close by.
    Geometry skull = Merged({Ellipsoid(Vector3::Zero, {0.19f, 0.162f, 0.165f}, 16, 10),
                             // Cheek tufts widen the face below the eyes.
                             Ellipsoid({-0.105f, -0.055f, 0.04f}, {0.09f, 0.078f, 0.095f}, 8, 5),
                             Ellipsoid({0.105f, -0.055f, 0.04f}, {0.09f, 0.078f, 0.095f}, 8, 5)});
    cat.AddMesh(head, "Head", {{m.fur, std::move(skull)}});

    const int muzzle = cat.AddNode("Muzzle", head, {0.0f, -0.062f, 0.126f});
    cat.AddMesh(muzzle, "Muzzle",
                {{m.white, Merged({Ellipsoid({-0.036f, 0.0f, 0.0f}, {0.05f, 0.04f, 0.042f}, 7, 4),
                                   Ellipsoid({0.036f, 0.0f, 0.0f}, {0.05f, 0.04f, 0.042f}, 7, 4),
                                   Ellipsoid({0.0f, -0.03f, -0.004f}, {0.036f, 0.028f, 0.032f}, 6, 3)})}});
    const int nose = cat.AddNode("Nose", head, {0.0f, -0.032f, 0.166f});
    cat.AddMesh(nose, "Nose", {{m.pink, Ellipsoid(Vector3::Zero, {0.024f, 0.016f, 0.014f}, 6, 4)}});

    AddEye(cat, head, m, "EyeLeft", "EyelidLeft", -1.0f);
    AddEye(cat, head, m, "EyeRight", "EyelidRight", 1.0f);
    AddEar(cat, head, m, "EarLeft", -1.0f);
    AddEar(cat, head, m, "EarRight", 1.0f);
    AddWhiskers(cat, head, m, "WhiskersLeft", -1.0f);
    AddWhiskers(cat, head, m, "WhiskersRight", 1.0f);
    cat.AddNode("HeadAttach", head, {0.0f, 0.162f, -0.01f});
    cat.AddNode("FaceAttach", head, {0.0f, 0.012f, 0.21f});
}

} // namespace

Model MakeCat() {
    Model cat;
    cat.name = "Cat";
    Materials m{};
    m.fur = cat.AddMaterial({"Fur", ShaderKind::Lit, FurColor, OutlineColor, Outline});
    m.white = cat.AddMaterial({"White", ShaderKind::Lit, WhiteColor, OutlineColor, Outline});
    m.pink = cat.AddMaterial({"Pink", ShaderKind::Lit, PinkColor, OutlineColor, Outline * 0.6f});
    m.eye = cat.AddMaterial({"Eye", ShaderKind::Lit, EyeColor, OutlineColor, Outline * 0.5f});

    const int root = cat.AddNode("Cat", -1);
    const int model = cat.AddNode("Model", root);
    const int body = cat.AddNode("Body", model, {0.0f, 0.27f, 0.0f});
    Geometry chest = Ellipsoid({0.0f, -0.035f, 0.19f}, {0.108f, 0.112f, 0.1f}, 8, 5);
    const int bodyMesh = cat.AddMesh(body, "Body", {{m.fur, BodyShape()}, {m.white, std::move(chest)}});
    AddBreathing(cat.meshes[static_cast<std::size_t>(bodyMesh)]);
    cat.AddNode("BeltAttach", body, Vector3::Zero);

    AddHead(cat, body, m);
    AddLeg(cat, body, m, "LegFrontLeft", {-0.085f, -0.03f, 0.17f});
    AddLeg(cat, body, m, "LegFrontRight", {0.085f, -0.03f, 0.17f});
    AddLeg(cat, body, m, "LegBackLeft", {-0.088f, -0.03f, -0.18f});
    AddLeg(cat, body, m, "LegBackRight", {0.088f, -0.03f, -0.18f});
    AddTail(cat, body, m);
    AddCatClips(cat);
    return cat;
}

} // namespace models
