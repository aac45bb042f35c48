#pragma once
// The decals projected onto the cave's floor and the path: one picture per text language, each
// under Textures/Decals/<language>/, so a decal follows the language the player picked. Drawn in
// code with the interface's font; deterministic. Used by the picture program.

#include "FlatPictures.h"

#include <vector>

namespace pictures {

// Every decal picture, English and Russian.
const std::vector<FlatPicture>& DecalPictures();

} // namespace pictures
