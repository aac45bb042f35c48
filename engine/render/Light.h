#pragma once
// A light as scenes describe it. Data only: the renderer reads it when it draws, so it loads and
// runs headless too. It shines along its object's forward axis (+Z).

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::render {

// How a light reaches the scene; content writes the integer.
enum class LightKind {
    Directional = 0, // parallel rays from far away, everywhere at once
    Point = 1,       // from the object's position in every direction, up to the range
    Spot = 2,        // from the object's position in a cone, up to the range
};

class Light : public Component {
    ENGINE_TYPE_NAME("Engine.Render.Light")
public:
    // Directional, point or spot (editor-set).
    LightKind kind = LightKind::Directional;
    // The light's colour (editor-set).
    Color color = Color::White;
    // The factor the colour is multiplied by (editor-set).
    float intensity = 1.0f;
    // Point and spot: the distance in world units where the light has faded out (editor-set).
    float range = 10.0f;
    // Spot: the full angle of the cone, in degrees (editor-set).
    float spotAngle = 30.0f;

    void EnableStep() override;
    void DisableStep() override;
};

} // namespace engine::render
