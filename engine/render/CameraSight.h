#pragma once
// What the drawing camera can show this frame, for the render system to cull by: its frustum out
// to the far plane, cut short at the fog's end where the fog hides everything beyond. Additive
// surfaces fade to nothing in fog, so their sight always ends there, as does that of outlines;
// every other surface turns fog-coloured, which hides it only against a background of that colour. Made per
// frame on the main thread from the frame's camera, fog and size.

#include "engine/render/RenderFrame.h"
#include "engine/render/ViewFrustum.h"

namespace engine::render {

class Material;

class CameraSight {
public:
    // Sees everything: without a camera nothing is drawn, so nothing is culled either.
    CameraSight() = default;
    // The sight of a camera with this vertical field of view (degrees) over the frame's camera view,
    // fog and size.
    CameraSight(const RenderFrame& frame, float fieldOfView);

    // False when `material`'s surfaces inside the world box `world` cannot show.
    bool Sees(const Bounds& world, const Material& material) const;
    // False when no surface inside the world box can show, whatever its material.
    bool SeesAny(const Bounds& world) const { return _frustum.Sees(world); }
    // False when an outline around what lies inside the world box cannot show: past the fog's end
    // it takes the fog's colour as the surface does, so it could only widen a fog-coloured
    // silhouette by less than a pixel.
    bool SeesOutline(const Bounds& world) const { return _fogged.Sees(world); }

private:
    ViewFrustum _frustum;
    ViewFrustum _fogged; // out to the fog's end, whatever the background
};

} // namespace engine::render
