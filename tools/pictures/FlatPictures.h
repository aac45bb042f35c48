#pragma once
// The pictures drawn rather than rendered: the fur textures (laid out on the cat's UVs: u runs
// round each part, with u 0.25 facing the belly, the face and the fronts of the legs, and
// v runs along the part), the tap areas' hint arrows and the coin icon. Deterministic: the
// same pixels on every machine. Used by the picture program.

#include "Canvas.h"

#include <string>
#include <vector>

namespace pictures {

// One flat picture: its address below the assets folder and how to draw it.
struct FlatPicture {
    std::string address;
    Canvas (*draw)();
};

// Every flat picture, fur textures first.
const std::vector<FlatPicture>& FlatPictures();
// The fur texture of this name ("Default", "Tabby", "Calico", "Tuxedo").
Canvas FurTexture(const std::string& name);

} // namespace pictures
