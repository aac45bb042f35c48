#pragma once
// The six planes of what a camera sees, taken from its view-projection matrix, and the test the
// render system puts every drawn thing through before it goes into the frame: a software
// rasterizer transforms each vertex of a draw on one thread, visible or not, so what lies behind
// or beside the camera is best never sent. A value type made per frame on the main thread.

#include "engine/math/Bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine::render {

class ViewFrustum {
public:
    // A frustum that sees everything.
    ViewFrustum();
    // The frustum of this view-projection matrix (GL clip space, depth -1..1).
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // False only when the box `local`, placed by `model`, lies wholly outside one of the planes.
    // A box close to a corner may be kept although it is out of sight: it is drawn, never lost.
    bool Sees(const Bounds& local, const glm::mat4& model) const;
    // The same for a box already in world space.
    bool Sees(const Bounds& world) const;

private:
    // Left, right, bottom, top, near, far; each as (normal, offset) with the inside positive.
    std::array<glm::vec4, 6> _planes;
};

// The world box around the box `local` placed by `model` (rotation and scale included).
Bounds WorldBounds(const Bounds& local, const glm::mat4& model);

} // namespace engine::render
