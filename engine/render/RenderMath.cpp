#include "engine/render/RenderMath.h"

#include "engine/core/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::render {

namespace {

glm::mat4 Rotation(const Quaternion& q) {
    // glm takes w first; the matrix is the same rotation as Quaternion * Vector3.
    return glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}

} // namespace

glm::mat4 ModelMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 m = Rotation(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

glm::mat4 ModelMatrix(const Transform& transform) {
    return ModelMatrix(transform.Position(), transform.Rotation(), transform.LossyScale());
}

glm::mat4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
    // The inverse of a rotation is its transpose; then the Z flip into GL's right-handed view space.
    const glm::mat4 inverseRotation = glm::transpose(Rotation(rotation));
    const glm::mat4 toCamera =
        inverseRotation * glm::translate(glm::mat4(1.0f), glm::vec3(-position.x, -position.y, -position.z));
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * toCamera;
}

glm::mat4 PerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

} // namespace engine::render
