#pragma once
// A perspective camera. Of the enabled cameras on active objects, the one with the highest depth
// draws the frame (the first enabled on a tie). Screen points are in window pixels
// from the lower-left corner; their z is the distance in front of the camera along its forward axis.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}

namespace engine::render {

class Camera : public Component {
    ENGINE_TYPE_NAME("Engine.Render.Camera")
public:
    // Vertical field of view in degrees (editor-set).
    float fieldOfView = 60.0f;
    // Near and far clipping distances (editor-set).
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
    // What the frame is cleared to (editor-set).
    Color clearColor{0.1f, 0.1f, 0.12f, 1.0f};
    // The highest depth among the enabled cameras draws (editor-set).
    float depth = 0.0f;
    // Whether the dynamic-resolution resize shrinks this camera's target (editor-set).
    bool allowDynamicResolution = false;

    // The camera that draws: the highest-depth enabled one on an active object, or null.
    static Camera* Drawing(const World& world);

    void EnableStep() override;
    void DisableStep() override;

    // A world point as a screen point of a width×height picture.
    Vector3 WorldToScreenPoint(const Vector3& world, int width, int height) const;
    // The same on the screen's current size.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at a screen point (z: distance in front of the camera) of a width×height picture.
    Vector3 ScreenToWorldPoint(const Vector3& screen, int width, int height) const;
    // The same on the screen's current size.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
};

} // namespace engine::render
