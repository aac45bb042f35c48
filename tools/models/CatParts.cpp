// The cat's wearable parts, one small file each under "Parts/{Head,Face,Belt,Tail}/". Every part
// is built in the space of the attachment node it hangs from on the cat (see Cat.cpp), so a part
// instanced under that node needs no offset:
//   HeadAttach  on the crown of the head between the ears, +Y up out of the head;
//   FaceAttach  in front of the eyes (the eyes are at x ±0.07, z -0.08 from it);
//   BeltAttach  the middle of the body (the neck joins at y 0.1, z 0.22; the body is ~0.15 round);
//   TailAttach  just past the tail's tip; local +Z runs back down the tail.

#include "Props.h"
#include "Recipes.h"

#include <cmath>

namespace models {
namespace {

constexpr Color Line{0.2f, 0.1f, 0.07f};
constexpr float Width = 0.007f;

constexpr Color Gold{1.0f, 0.78f, 0.25f};
constexpr Color Cream{0.99f, 0.95f, 0.86f};

// A ring round the tail near its tip, where the tail is about 0.04 thick.
constexpr Vector3 TailBand{0.0f, 0.0f, 0.045f};

Model PartyHat() {
    Model m = Prop("PartyHat");
    const int paper = Paint(m, "Paper", {0.36f, 0.72f, 0.95f}, Line, Width);
    const int dots = Paint(m, "Dots", {1.0f, 0.86f, 0.3f}, Line, 0.0f);
    const int trim = Paint(m, "Trim", {0.98f, 0.45f, 0.62f}, Line, Width);
    const float r = 0.072f, h = 0.2f;
    std::vector<Geometry> spots;
    for (int i = 0; i < 9; ++i) {
        const float up = 0.035f + 0.045f * static_cast<float>(i % 3);
        const float angle = static_cast<float>(i) * 40.0f + static_cast<float>(i % 3) * 20.0f;
        const Vector3 out = Quaternion::AngleAxis(angle, Vector3::Up) * Vector3::Right;
        spots.push_back(Transformed(Sphere(0.011f, 6, 4),
                                    out * (r * (1.0f - up / h) + 0.002f) + Vector3{0.0f, up, 0.0f}));
    }
    const Quaternion lean = Tilt(10.0f, 90.0f);
    auto worn = [&](Geometry g) { return Transformed(std::move(g), {0.0f, -0.01f, 0.0f}, lean); };
    m.AddMesh(0, "PartyHat",
              {{paper, worn(Cone(r, h, 14))},
               {dots, worn(Merged(spots))},
               {trim, worn(Merged({Torus(r, 0.014f, 14, 6),
                                   Transformed(Sphere(0.026f, 8, 6), {0.0f, h + 0.012f, 0.0f})}))}});
    return m;
}

Model TopHat() {
    Model m = Prop("TopHat");
    const int felt = Paint(m, "Felt", {0.16f, 0.13f, 0.18f}, {0.05f, 0.04f, 0.06f}, Width);
    const int band = Paint(m, "Band", {0.85f, 0.22f, 0.28f}, Line, Width * 0.6f);
    const Quaternion lean = Tilt(8.0f, 0.0f);
    const Vector3 at{0.0f, -0.012f, 0.01f};
    Geometry crown =
        Lathe({{0.0f, 0.0f}, {0.06f, 0.0f}, {0.066f, 0.15f}, {0.066f, 0.15f}, {0.0f, 0.15f}}, Smooth(16));
    m.AddMesh(
        0, "TopHat",
        {{felt, Transformed(Merged({crown, Disc(0.1f, 0.014f, 18)}), at, lean)},
         {band, Transformed(Transformed(Cylinder(0.064f, 0.03f, 16), {0.0f, 0.016f, 0.0f}), at, lean)}});
    return m;
}

Model Crown() {
    Model m = Prop("Crown");
    const int gold = Paint(m, "Gold", Gold, {0.42f, 0.26f, 0.05f}, Width);
    const int ruby = Paint(m, "Ruby", {0.9f, 0.15f, 0.3f}, Line, 0.0f);
    const int sapphire = Paint(m, "Sapphire", {0.25f, 0.5f, 1.0f}, Line, 0.0f);
    const float r = 0.074f;
    Geometry band =
        Lathe({{r - 0.008f, 0.0f}, {r, 0.0f}, {r + 0.006f, 0.045f}, {r - 0.004f, 0.045f}, {r - 0.008f, 0.0f}},
              Smooth(18));
    std::vector<Geometry> points{std::move(band)}, rubies, blues;
    for (int i = 0; i < 5; ++i) {
        const float angle = 90.0f + 72.0f * static_cast<float>(i); // the first point faces forward
        const Vector3 out = Quaternion::AngleAxis(-angle, Vector3::Up) * Vector3::Right;
        const Vector3 base = out * (r + 0.001f) + Vector3{0.0f, 0.04f, 0.0f};
        points.push_back(Transformed(Cone(0.022f, 0.06f, 6), base, Tilt(10.0f, angle)));
        points.push_back(
            Transformed(Sphere(0.011f, 6, 4), base + out * 0.012f + Vector3{0.0f, 0.062f, 0.0f}));
        (i % 2 == 0 ? rubies : blues)
            .push_back(
                Ellipsoid(out * (r + 0.006f) + Vector3{0.0f, 0.022f, 0.0f}, {0.012f, 0.012f, 0.012f}, 6, 4));
    }
    const Vector3 at{0.0f, -0.008f, 0.0f};
    m.AddMesh(0, "Crown",
              {{gold, Transformed(Merged(points), at)},
               {ruby, Transformed(Merged(rubies), at)},
               {sapphire, Transformed(Merged(blues), at)}});
    return m;
}

Model Flower() {
    Model m = Prop("Flower");
    const int petal = Paint(m, "Petals", {0.99f, 0.55f, 0.72f}, Line, Width);
    const int heart = Paint(m, "Heart", {1.0f, 0.82f, 0.25f}, Line, Width * 0.6f);
    const int leaf = Paint(m, "Leaf", {0.42f, 0.78f, 0.36f}, Line, Width);
    std::vector<Geometry> petals;
    for (int i = 0; i < 6; ++i)
        petals.push_back(Transformed(Ellipsoid({0.036f, 0.0f, 0.0f}, {0.032f, 0.01f, 0.02f}, 8, 4),
                                     Vector3::Zero,
                                     Quaternion::AngleAxis(60.0f * static_cast<float>(i), Vector3::Up)));
    // Tucked over the right ear, tipped toward the front so it reads from the cave camera.
    const Vector3 at{0.07f, 0.012f, 0.03f};
    const Quaternion tip = Tilt(38.0f, 30.0f);
    m.AddMesh(0, "Flower",
              {{petal, Transformed(Merged(petals), at, tip)},
               {heart, Transformed(Sphere(0.02f, 8, 5), at + Vector3{0.0f, 0.004f, 0.0f}, tip)},
               {leaf, Transformed(Ellipsoid({-0.05f, -0.006f, -0.01f}, {0.04f, 0.007f, 0.018f}, 8, 4), at,
                                  tip * Quaternion::AngleAxis(30.0f, Vector3::Up))}});
    return m;
}

Model Beanie() {
    Model m = Prop("Beanie");
    const int knit = Paint(m, "Knit", {0.3f, 0.62f, 0.6f}, Line, Width);
    const int rib = Paint(m, "Rib", {0.96f, 0.92f, 0.82f}, Line, Width);
    // A dome that hugs the head's crown (the head is 0.19 wide, 0.165 deep), a folded rib round
    // its edge and a pompom on top.
    std::vector<Vector2> dome;
    for (int j = 0; j <= 6; ++j) {
        const float a = 1.5708f * static_cast<float>(j) / 6.0f;
        dome.push_back({j == 6 ? 0.0f : std::cos(a), std::sin(a)});
    }
    Geometry cap = Transformed(Lathe(dome, Smooth(16)), {0.0f, -0.045f, 0.0f}, Quaternion::Identity,
                               {0.145f, 0.12f, 0.13f});
    Geometry fold = Transformed(Torus(1.0f, 0.22f, 18, 6), {0.0f, -0.04f, 0.0f}, Quaternion::Identity,
                                {0.142f, 0.1f, 0.128f});
    m.AddMesh(0, "Beanie",
              {{knit, std::move(cap)},
               {rib, Merged({std::move(fold), Transformed(Sphere(0.035f, 10, 6), {0.0f, 0.088f, 0.0f})})}});
    return m;
}

// Glasses sit on the face 0.035 in front of the eyes; their arms run back into the head's sides.
constexpr float LensZ = -0.035f;

Geometry Frame(float lensRadius, float rim, float eyeX) {
    std::vector<Geometry> parts;
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Transformed(Torus(lensRadius, rim, 18, 6), {side * eyeX, 0.0f, LensZ}, FacingZ));
        parts.push_back(Transformed(Box({rim * 1.6f, rim * 1.6f, 0.1f}),
                                    {side * (eyeX + lensRadius), 0.0f, LensZ - 0.1f}));
    }
    const float gap = eyeX - lensRadius;
    parts.push_back(
        Transformed(Cylinder(rim * 0.9f, gap * 2.0f + 0.01f, 6), {-gap - 0.005f, 0.006f, LensZ}, FacingX));
    return Merged(parts);
}

Geometry Lenses(float radius, float eyeX, float depth) {
    std::vector<Geometry> lenses;
    for (float side : {-1.0f, 1.0f})
        lenses.push_back(
            Transformed(Disc(radius, depth, 16), {side * eyeX, 0.0f, LensZ - depth * 0.5f}, FacingZ));
    return Merged(lenses);
}

Model RoundGlasses() {
    Model m = Prop("RoundGlasses");
    const int frame = Paint(m, "Frame", {0.55f, 0.32f, 0.16f}, Line, Width * 0.7f);
    const int glass = Paint(m, "Glass", {0.75f, 0.9f, 1.0f, 0.35f}, Line, 0.0f, ShaderKind::Transparent);
    m.AddMesh(0, "RoundGlasses",
              {{frame, Frame(0.046f, 0.0065f, 0.07f)}, {glass, Lenses(0.044f, 0.07f, 0.004f)}});
    return m;
}

Model Sunglasses() {
    Model m = Prop("Sunglasses");
    const int frame = Paint(m, "Frame", {0.1f, 0.09f, 0.12f}, {0.03f, 0.02f, 0.04f}, Width * 0.7f);
    const int glass = Paint(m, "Lens", {0.12f, 0.1f, 0.2f}, {0.03f, 0.02f, 0.04f}, Width * 0.5f);
    const int shine = Paint(m, "Shine", {0.85f, 0.9f, 1.0f}, Line, 0.0f, ShaderKind::Unlit);
    std::vector<Geometry> glints;
    for (float side : {-1.0f, 1.0f})
        glints.push_back(
            Ellipsoid({side * 0.07f - 0.017f, 0.016f, LensZ + 0.006f}, {0.011f, 0.007f, 0.002f}, 6, 3));
    // Wide lenses squashed a little in height: cool, not owlish.
    Geometry lenses =
        Transformed(Lenses(0.05f, 0.072f, 0.01f), Vector3::Zero, Quaternion::Identity, {1.0f, 0.8f, 1.0f});
    Geometry bar = Transformed(Box({0.3f, 0.012f, 0.012f}), {0.0f, 0.036f, LensZ});
    m.AddMesh(0, "Sunglasses",
              {{frame, Merged({Frame(0.05f, 0.007f, 0.072f), std::move(bar)})},
               {glass, std::move(lenses)},
               {shine, Merged(glints)}});
    return m;
}

Model Monocle() {
    Model m = Prop("Monocle");
    const int gold = Paint(m, "Gold", Gold, {0.42f, 0.26f, 0.05f}, Width * 0.7f);
    const int glass = Paint(m, "Glass", {0.8f, 0.92f, 1.0f, 0.3f}, Line, 0.0f, ShaderKind::Transparent);
    const Vector3 eye{0.07f, 0.0f, LensZ};
    std::vector<Geometry> chain;
    // The chain droops from the rim's lower edge down and back toward the cheek.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        chain.push_back(
            Transformed(Sphere(0.005f, 5, 3),
                        eye + Vector3{0.04f + 0.05f * t, -0.035f - 0.07f * t + 0.04f * t * t, -0.04f * t}));
    }
    m.AddMesh(0, "Monocle",
              {{gold, Merged({Transformed(Torus(0.048f, 0.007f, 20, 6), eye, FacingZ), Merged(chain)})},
               {glass, Transformed(Disc(0.046f, 0.004f, 18), eye, FacingZ)}});
    return m;
}

Model Moustache() {
    Model m = Prop("Moustache");
    const int hair = Paint(m, "Hair", {0.27f, 0.16f, 0.1f}, {0.1f, 0.05f, 0.03f}, Width);
    // Two plump halves under the nose, each ending in an upturned curl.
    std::vector<Geometry> halves;
    for (float side : {-1.0f, 1.0f}) {
        const Quaternion droop = Quaternion::AngleAxis(-18.0f * side, Vector3::Forward);
        halves.push_back(Transformed(Ellipsoid({side * 0.035f, 0.0f, 0.0f}, {0.04f, 0.016f, 0.016f}, 10, 6),
                                     {0.0f, -0.066f, -0.028f}, droop));
        halves.push_back(Transformed(Ellipsoid(Vector3::Zero, {0.018f, 0.009f, 0.009f}, 8, 5),
                                     {side * 0.078f, -0.066f, -0.03f},
                                     Quaternion::AngleAxis(55.0f * side, Vector3::Forward)));
    }
    m.AddMesh(0, "Moustache", {{hair, Merged(halves)}});
    return m;
}

// The collar's ring round the neck: tipped forward with the neck, in front of the body's middle.
const Vector3 NeckRing{0.0f, 0.09f, 0.23f};
const Quaternion NeckTip = Quaternion::AngleAxis(58.0f, Vector3::Right);

Geometry AroundNeck(Geometry g) {
    return Transformed(std::move(g), NeckRing, NeckTip);
}

// Where the ring's front lowest point is, for the bell and the bandana's knot to hang from.
Vector3 NeckFront(float major) {
    return NeckRing + NeckTip * Vector3{0.0f, 0.0f, major};
}

Model CollarBell() {
    Model m = Prop("CollarBell");
    const int strap = Paint(m, "Strap", {0.86f, 0.2f, 0.26f}, Line, Width);
    const int gold = Paint(m, "Gold", Gold, {0.42f, 0.26f, 0.05f}, Width);
    const float major = 0.118f;
    Geometry band =
        Transformed(Torus(major, 0.016f, 24, 6), Vector3::Zero, Quaternion::Identity, {1.0f, 1.4f, 1.0f});
    m.AddMesh(0, "CollarBell",
              {{strap, AroundNeck(std::move(band))},
               {gold, Transformed(Bell(0.05f), NeckFront(major) + Vector3{0.0f, 0.0f, 0.012f})}});
    return m;
}

Model Bandana() {
    Model m = Prop("Bandana");
    const int cloth = Paint(m, "Cloth", {0.22f, 0.48f, 0.86f}, Line, Width);
    const int dots = Paint(m, "Dots", Cream, Line, 0.0f);
    const float major = 0.122f;
    const Vector3 knot = NeckFront(major);
    // A triangle of cloth over the chest, its top edge along the band and its point down: a
    // three-sided slab standing in the XY plane (its first corner turned to face down).
    LatheOptions triangle = Faceted(3, 0, 0.0f);
    triangle.startDegrees = 90.0f;
    const float r = 0.1f;
    Geometry flap = Transformed(Lathe({{0.0f, 0.0f}, {r, 0.0f}, {r, 0.014f}, {0.0f, 0.014f}}, triangle),
                                knot + Vector3{0.0f, -0.045f, 0.006f},
                                Quaternion::AngleAxis(-16.0f, Vector3::Right) * FacingZ);
    std::vector<Geometry> spots;
    for (const Vector3& p :
         {Vector3{-0.03f, -0.02f, 0.0f}, Vector3{0.03f, -0.02f, 0.0f}, Vector3{0.0f, -0.06f, 0.0f}})
        spots.push_back(Ellipsoid(knot + p + Vector3{0.0f, -0.01f, 0.024f - 0.22f * (p.y - 0.01f)},
                                  {0.011f, 0.011f, 0.004f}, 6, 3));
    m.AddMesh(0, "Bandana",
              {{cloth, Merged({AroundNeck(Transformed(Torus(major, 0.018f, 24, 6), Vector3::Zero,
                                                      Quaternion::Identity, {1.0f, 1.3f, 1.0f})),
                               std::move(flap)})},
               {dots, Merged(spots)}});
    return m;
}

Model Scarf() {
    Model m = Prop("Scarf");
    const int wool = Paint(m, "Wool", {0.95f, 0.45f, 0.2f}, Line, Width);
    const int stripe = Paint(m, "Stripe", Cream, Line, Width);
    const float major = 0.124f;
    // A fat wrap with a cream stripe, and one end hanging over the right shoulder with a fringe.
    Geometry wrap = AroundNeck(
        Transformed(Torus(major, 0.036f, 24, 8), Vector3::Zero, Quaternion::Identity, {1.0f, 1.3f, 1.0f}));
    Geometry band = AroundNeck(Transformed(Torus(major + 0.016f, 0.026f, 24, 6), Vector3::Zero,
                                           Quaternion::Identity, {1.0f, 0.7f, 1.0f}));
    const Vector3 top = NeckRing + NeckTip * Vector3{major * 0.7f, 0.0f, major * 0.7f};
    Geometry tail = Transformed(Box({0.075f, 0.15f, 0.026f}), top + Vector3{0.0f, -0.16f, 0.02f},
                                Quaternion::AngleAxis(8.0f, Vector3::Forward));
    std::vector<Geometry> fringe;
    for (int i = 0; i < 4; ++i)
        fringe.push_back(
            Transformed(Capsule(0.006f, 0.03f, 5, 1),
                        top + Vector3{-0.03f + 0.018f * static_cast<float>(i) + 0.01f, -0.19f, 0.02f},
                        Quaternion::AngleAxis(188.0f, Vector3::Forward)));
    m.AddMesh(0, "Scarf",
              {{wool, Merged({std::move(wrap), std::move(tail)})},
               {stripe, Merged({std::move(band), Merged(fringe)})}});
    return m;
}

Model BowTie() {
    Model m = Prop("BowTie");
    const int silk = Paint(m, "Silk", {0.16f, 0.62f, 0.56f}, Line, Width);
    const int knotPaint = Paint(m, "Knot", {0.1f, 0.42f, 0.4f}, Line, Width);
    const float major = 0.118f;
    // A thin band round the neck and two flat wings either side of a knot at its front, lying
    // flat against the chest (their thin side along the ring's outward direction there).
    const Vector3 knot = NeckFront(major) + NeckTip * Vector3{0.0f, 0.0f, 0.012f};
    std::vector<Geometry> wings;
    for (float side : {-1.0f, 1.0f})
        wings.push_back(Transformed(Ellipsoid(Vector3::Zero, {0.066f, 0.046f, 0.014f}, 10, 6),
                                    knot + Vector3{side * 0.062f, 0.0f, 0.0f},
                                    NeckTip * Quaternion::AngleAxis(side * 12.0f, Vector3::Forward)));
    m.AddMesh(
        0, "BowTie",
        {{silk, Merged({AroundNeck(Transformed(Torus(major, 0.007f, 24, 5), Vector3::Zero,
                                               Quaternion::Identity, {1.0f, 1.4f, 1.0f})),
                        Merged(wings)})},
         {knotPaint, Transformed(Ellipsoid(Vector3::Zero, {0.024f, 0.03f, 0.02f}, 8, 5), knot, NeckTip)}});
    return m;
}

Geometry TailRing(float major, float minor) {
    return Transformed(Torus(major, minor, 16, 6), TailBand, FacingZ);
}

Model Bow() {
    Model m = Prop("Bow");
    const int satin = Paint(m, "Satin", {0.98f, 0.42f, 0.6f}, Line, Width);
    // Two loops standing out to the sides of a knot on top of the tail, two short ends below them.
    const Vector3 knot = TailBand + Vector3{0.0f, 0.046f, 0.0f};
    std::vector<Geometry> parts{TailRing(0.04f, 0.009f), Transformed(Sphere(0.018f, 8, 5), knot)};
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Transformed(Torus(0.026f, 0.011f, 12, 6), knot + Vector3{side * 0.034f, 0.008f, 0.0f},
                                    FacingZ * Quaternion::Identity, {1.0f, 1.0f, 0.6f}));
        parts.push_back(Transformed(Ellipsoid(Vector3::Zero, {0.01f, 0.03f, 0.006f}, 6, 4),
                                    knot + Vector3{side * 0.018f, -0.028f, 0.01f},
                                    Quaternion::AngleAxis(side * 25.0f, Vector3::Forward)));
    }
    m.AddMesh(0, "Bow", {{satin, Merged(parts)}});
    return m;
}

Model Ribbon() {
    Model m = Prop("Ribbon");
    const int silk = Paint(m, "Silk", {0.55f, 0.4f, 0.9f}, Line, Width);
    const int edge = Paint(m, "Edge", {1.0f, 0.84f, 0.35f}, Line, Width * 0.6f);
    // Two long streamers that trail back down the tail in soft waves, overlapping flat beads so
    // they read as one band. Each bead is as thin as the silk: two rings are all its depth shows.
    std::vector<Geometry> streamers;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 12; ++i) {
            const float t = static_cast<float>(i) / 11.0f;
            const Vector3 at = TailBand + Vector3{side * (0.03f + 0.05f * t + 0.012f * std::sin(t * 9.0f)),
                                                  0.045f - 0.03f * t, 0.01f + 0.13f * t};
            streamers.push_back(
                Transformed(Ellipsoid(Vector3::Zero, {0.016f, 0.004f, 0.014f}, 6, 2), at,
                            Quaternion::AngleAxis(side * 30.0f * std::cos(t * 9.0f), Vector3::Forward)));
        }
    m.AddMesh(0, "Ribbon",
              {{silk, Merged({TailRing(0.04f, 0.011f), Merged(streamers)})},
               {edge, Transformed(Sphere(0.014f, 8, 5), TailBand + Vector3{0.0f, 0.05f, 0.0f})}});
    return m;
}

Model TailBell() {
    Model m = Prop("TailBell");
    const int strap = Paint(m, "Strap", {0.25f, 0.62f, 0.9f}, Line, Width);
    const int gold = Paint(m, "Gold", Gold, {0.42f, 0.26f, 0.05f}, Width);
    m.AddMesh(0, "TailBell",
              {{strap, TailRing(0.041f, 0.01f)},
               {gold, Transformed(Bell(0.055f), TailBand + Vector3{0.0f, -0.045f, 0.0f})}});
    return m;
}

Model Pompom() {
    Model m = Prop("Pompom");
    const int band = Paint(m, "Band", {0.9f, 0.3f, 0.45f}, Line, Width);
    const int wool = Paint(m, "Wool", {1.0f, 0.86f, 0.4f}, Line, Width);
    // A fluffy woollen ball over the tip, made of small tufts round a core, and a band a little
    // further down the tail where the ball leaves it bare.
    const Vector3 centre{0.0f, 0.0f, 0.012f};
    // It rides on the tail in every frame of a run: the tufts' bumps make the fluff, not their segments.
    std::vector<Geometry> tufts{Transformed(Sphere(0.038f, 10, 6), centre)};
    for (int i = 0; i < 10; ++i) {
        const float around = static_cast<float>(i) * 2.39996f; // the golden angle spreads them evenly
        const float up = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 10.0f;
        const float ring = std::sqrt(1.0f - up * up);
        const Vector3 out{ring * std::cos(around), up, ring * std::sin(around)};
        tufts.push_back(Transformed(Sphere(0.018f, 6, 4), centre + out * 0.032f));
    }
    m.AddMesh(0, "Pompom",
              {{band, Transformed(Torus(0.04f, 0.011f, 12, 5), {0.0f, 0.0f, 0.08f}, FacingZ)},
               {wool, Merged(tufts)}});
    return m;
}

} // namespace

std::vector<Recipe> CatPartRecipes() {
    return {
        {"Parts/Head/PartyHat.glb", PartyHat},     {"Parts/Head/TopHat.glb", TopHat},
        {"Parts/Head/Crown.glb", Crown},           {"Parts/Head/Flower.glb", Flower},
        {"Parts/Head/Beanie.glb", Beanie},         {"Parts/Face/RoundGlasses.glb", RoundGlasses},
        {"Parts/Face/Sunglasses.glb", Sunglasses}, {"Parts/Face/Monocle.glb", Monocle},
        {"Parts/Face/Moustache.glb", Moustache},   {"Parts/Belt/CollarBell.glb", CollarBell},
        {"Parts/Belt/Bandana.glb", Bandana},       {"Parts/Belt/Scarf.glb", Scarf},
        {"Parts/Belt/BowTie.glb", BowTie},         {"Parts/Tail/Bow.glb", Bow},
        {"Parts/Tail/Ribbon.glb", Ribbon},         {"Parts/Tail/TailBell.glb", TailBell},
        {"Parts/Tail/Pompom.glb", Pompom},
    };
}

} // namespace models
