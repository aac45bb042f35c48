/*
 * Gives the small recipes a root node, materials and a few composite shapes. The shapes are
 * profiles handed to Lathe or primitives moved into place and merged, each returned as one
 * Geometry.
 */
#include "Props.h"

namespace models {

const Quaternion FacingZ = Quaternion::AngleAxis(90.0f, Vector3::Right);
const Quaternion FacingX = Quaternion::AngleAxis(-90.0f, Vector3::Forward);

Model Prop(const std::string& name) {
    Model model;
    model.name = name;
    model.AddNode(name, -1);
    return model;
}

int Paint(Model& model, const std::string& name, const Color& color, const Color& outline, float width,
          ShaderKind shader) {
    return model.AddMaterial({name, shader, color, outline, width});
}

Geometry Disc(float radius, float thickness, int segments) {
    // A soft bevel on both faces, so the rim catches the light like a minted coin.
    const float bevel = thickness * 0.35f;
    // With a thickness of 0.1 the bevel is 0.035, which leaves a straight rim from 0.035 to 0.065.
    // The radius must be larger than the bevel.
    return Lathe({{0.0f, 0.0f},
                  {radius - bevel, 0.0f},
                  {radius, bevel},
                  {radius, thickness - bevel},
                  {radius - bevel, thickness},
                  {0.0f, thickness}},
                 Smooth(segments));
}

Geometry Bowl(float radius, float height, float wall, int segments) {
    const float inner = radius - wall;
    // The profile climbs the outside and comes back down the inside, so one lathe makes both
    // surfaces. `wall` must be less than `radius`.
    return Lathe({{0.0f, 0.0f},
                  {radius * 0.6f, 0.0f},
                  {radius, height * 0.45f},
                  {radius * 0.9f, height},
                  {inner * 0.9f, height},
                  {inner, height * 0.45f},
                  {inner * 0.6f, wall},
                  {0.0f, wall}},
                 Smooth(segments));
}

Geometry Bell(float size) {
    const float r = size * 0.5f;
    Geometry body = Lathe({{0.0f, -size},
                           {r * 1.05f, -size},
                           {r * 1.1f, -size * 0.88f},
                           {r * 0.9f, -size * 0.7f},
                           {r * 0.82f, -size * 0.4f},
                           {r * 0.55f, -size * 0.18f},
                           {0.0f, -size * 0.12f}},
                          Smooth(12));
    // Stands upright and sinks into the body: at size 1 it reaches down to -0.245, below the
    // body's top at -0.12.
    Geometry loop =
        Transformed(Torus(size * 0.12f, size * 0.045f, 8, 5), {0.0f, -size * 0.08f, 0.0f}, FacingZ);
    // At size 1 it spans -1.18 to -0.86, so it shows below the closed base at -1.
    Geometry clapper = Sphere(size * 0.16f, 6, 4);
    return Merged({std::move(body), std::move(loop), Transformed(clapper, {0.0f, -size * 1.02f, 0.0f})});
}

Geometry Beads(const Vector3& from, const Vector3& to, int count, float radius) {
    std::vector<Geometry> beads;
    for (int i = 0; i < count; ++i) {
        // A single bead sits at `from`, which avoids dividing by zero. Five beads give 0, 0.25,
        // 0.5, 0.75 and 1, both ends included.
        const float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
        beads.push_back(Transformed(Sphere(radius, 6, 4), from + (to - from) * t));
    }
    return Merged(beads);
}

} // namespace models
