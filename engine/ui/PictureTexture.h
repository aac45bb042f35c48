#pragma once
// The UI's name for the renderer's picture-to-texture table (engine/render/PictureTexture.h),
// which materials share with it.

#include "engine/render/PictureTexture.h"

namespace engine::ui {

using render::TextureOfPicture;

} // namespace engine::ui
