#pragma once
// Writes a generated model as glTF 2.0 binary (.glb) through tinygltf's writer. The same model
// gives the same bytes on every run: no dates, no generator version, float data as raw IEEE
// bits, and JSON written from sorted maps.
//
// Coordinates: glTF is right-handed, Y up, a model's front facing +Z; the engine is left-handed,
// Y up, +Z forward. The model is built in engine coordinates and written mirrored in X: a point
// or normal (x, y, z) becomes (-x, y, z), so does a translation and a morph delta; a rotation
// quaternion (x, y, z, w) becomes (x, -y, -z, w); every triangle's winding is reversed so its
// front stays its front; texture v becomes 1 - v (glTF's images start at the top). Clips' keys
// follow the same rules; their morph weights go from the engine's percent to glTF's fractions.
// The engine's importer applies the inverse of each.

#include "Model.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace models {

// The .glb bytes of a model.
std::vector<std::uint8_t> GlbBytes(const Model& model);
// Writes the model to `path` (folders made as needed); false with a reason in `error`.
bool WriteGlb(const Model& model, const std::filesystem::path& path, std::string& error);

} // namespace models
