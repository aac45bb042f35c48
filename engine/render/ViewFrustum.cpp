#include "engine/render/ViewFrustum.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine::render {

ViewFrustum::ViewFrustum() {
    // Planes no point lies outside of.
    _planes.fill(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
    // A clip-space point is inside when -w <= x, y, z <= w; each bound is a plane in world space
    // made of the matrix's fourth row plus or minus another row.
    const glm::mat4 m = glm::transpose(viewProjection);
    _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& plane : _planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) plane /= length;
    }
}

bool ViewFrustum::Sees(const Bounds& world) const {
    const glm::vec3 center(world.center.x, world.center.y, world.center.z);
    const glm::vec3 extents(world.extents.x, world.extents.y, world.extents.z);
    for (const glm::vec4& plane : _planes) {
        const glm::vec3 normal(plane);
        // How far the box reaches toward the plane's inside from its centre.
        const float reach = glm::dot(extents, glm::abs(normal));
        if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

bool ViewFrustum::Sees(const Bounds& local, const glm::mat4& model) const {
    return Sees(WorldBounds(local, model));
}

Bounds WorldBounds(const Bounds& local, const glm::mat4& model) {
    const glm::vec4 center = model * glm::vec4(local.center.x, local.center.y, local.center.z, 1.0f);
    // Each world axis gathers the local half-sizes through the absolute rotation-scale part.
    const glm::vec3 extents = glm::abs(glm::vec3(model[0])) * local.extents.x +
                              glm::abs(glm::vec3(model[1])) * local.extents.y +
                              glm::abs(glm::vec3(model[2])) * local.extents.z;
    Bounds world;
    world.center = {center.x, center.y, center.z};
    world.extents = {extents.x, extents.y, extents.z};
    return world;
}

} // namespace engine::render
