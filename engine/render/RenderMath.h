#pragma once
// The matrices the renderer hands its device. World data (model matrices, positions, the light's
// direction) stay in the engine's left-handed space, Y up, +Z forward. Only the view matrix
// changes handedness: it negates Z after moving into the camera's space, so the camera looks down
// -Z as GL expects, and the projection is GL's right-handed one with depth -1..1. A reflection
// keeps on-screen winding, so triangles wound clockwise seen from the front (see Mesh.cpp) stay
// clockwise on screen: the GL device uses glFrontFace(GL_CW).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <glm/mat4x4.hpp>

namespace engine {
class Transform;
}

namespace engine::render {

// Position, then rotation, then scale: local points to world points.
glm::mat4 ModelMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// The object's world pose with its lossy scale.
glm::mat4 ModelMatrix(const Transform& transform);
// World to the camera's GL view space (looking down -Z).
glm::mat4 ViewMatrix(const Vector3& position, const Quaternion& rotation);
// GL's perspective projection; field of view vertical, in degrees.
glm::mat4 PerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane);

} // namespace engine::render
