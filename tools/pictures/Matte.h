#pragma once
// Turns two renders of the same shot, one over black and one over white, into a picture with a
// transparent background: where the two agree the model covers the pixel, where they differ by
// the whole range it is background, and anything between is a soft or see-through edge. Then
// a soft outline round the whole silhouette, as the shop's cards show their items.

#include "Canvas.h"

#include "engine/render/RenderFrame.h"

namespace pictures {

// The shot without its background; rows from the top. The images must be the same size.
Canvas Matte(const engine::render::Image& overBlack, const engine::render::Image& overWhite);
// Lays an outline `width` pixels wide, softened by as much again, under the picture's silhouette.
void SoftOutline(Canvas& picture, float width, const Color& color);

} // namespace pictures
