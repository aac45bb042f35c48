#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"
#include "engine/render/Screen.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine::render {

ENGINE_REFLECT(Camera, "Engine.Render.Camera", Component) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("clearColor", &Camera::clearColor);
    type.Field("depth", &Camera::depth);
    type.Field("allowDynamicResolution", &Camera::allowDynamicResolution);
}

Camera* Camera::Drawing(const World&) {
    // Only running cameras are on the list, so this costs one pass over the cameras, not the scene.
    return RenderLists::Running().cameras.Best(
        [](const Camera& camera, const Camera& best) { return camera.depth > best.depth; });
}

void Camera::EnableStep() {
    RenderLists::Running().cameras.Add(*this);
}

void Camera::DisableStep() {
    RenderLists::Running().cameras.Remove(*this);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, int width, int height) const {
    const Transform& transform = GetTransform();
    // Worked in the camera's own left-handed space, which needs no handedness change.
    const Vector3 local = transform.Rotation().Inverse() * (world - transform.Position());
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (local.z == 0.0f) return {0.0f, 0.0f, 0.0f};
    const float ndcX = local.x / (local.z * halfHeight * aspect);
    const float ndcY = local.y / (local.z * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(width),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(height), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Screen& screen = Screen::Current();
    return WorldToScreenPoint(world, screen.Width(), screen.Height());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen, int width, int height) const {
    const Transform& transform = GetTransform();
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float ndcX = screen.x / static_cast<float>(width) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(height) * 2.0f - 1.0f;
    const Vector3 local{ndcX * screen.z * halfHeight * aspect, ndcY * screen.z * halfHeight, screen.z};
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Screen& current = Screen::Current();
    return ScreenToWorldPoint(screen, current.Width(), current.Height());
}

} // namespace engine::render
