#pragma once
// What the small prop recipes (cat parts, decorations, bonuses, the butterfly) share: a model
// named after its file with one root node, materials made in one line, and the few shapes they
// keep needing that are not plain primitives. Called by the recipes only; single-threaded.

#include "Model.h"
#include "Shapes.h"

#include <string>
#include <vector>

namespace models {

// The profile turned from +Y onto +Z (rings facing forward, discs standing up, tubes lying along Z).
extern const Quaternion FacingZ;
// The profile turned from +Y onto +X (tubes lying across).
extern const Quaternion FacingX;

// A model with its root node, both named `name`.
Model Prop(const std::string& name);
// Adds a material; an outline width of 0 leaves it without an outline.
int Paint(Model& model, const std::string& name, const Color& color, const Color& outline, float width,
          ShaderKind shader = ShaderKind::Lit);
// A flat disc of `radius` and `thickness` lying on y 0 (a coin standing up when turned by FacingZ).
Geometry Disc(float radius, float thickness, int segments);
// A bowl: an open-topped shell from y 0 to `height`, `wall` thick, widest at `radius`.
Geometry Bowl(float radius, float height, float wall, int segments);
// A small bell: a round body with a flared lip, hanging from a loop at y 0 down to -size.
Geometry Bell(float size);
// Small spheres along a line, a chain or a row of beads.
Geometry Beads(const Vector3& from, const Vector3& to, int count, float radius);

} // namespace models
