#pragma once
// Turns the bytes of a glTF 2.0 binary file (.glb) into a model (ModelAsset.h), mapping the
// file's right-handed coordinates to the engine's left-handed ones: a position or normal
// (x, y, z) becomes (-x, y, z), a rotation (x, y, z, w) becomes (x, -y, -z, w), triangles are
// wound the other way and texture rows are counted from the bottom. A model's front stays +Z.
// Nothing in the file is trusted: every index, count, stride and range is checked before it is
// read. What the game does not use (skins, cameras, lights, sparse accessors, extensions) is
// named in one warning line per file. Any thread; touches no shared state but the log.

#include "engine/render/ModelAsset.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::render {

// Reads the file; throws std::runtime_error "label: reason" when it is damaged or unusable.
// label names the file in that text and in the warning line.
ModelData ImportModel(std::span<const std::uint8_t> bytes, const std::string& label);

} // namespace engine::render
