#pragma once
// The scene's ambient light and distance fog. The first enabled one on an active object is used;
// without one the renderer keeps its defaults (fog off).

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::render {

class SceneLighting : public Component {
    ENGINE_TYPE_NAME("Engine.Render.SceneLighting")
public:
    // Light that reaches every surface from everywhere (editor-set).
    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};
    // Distance fog on or off (editor-set).
    bool fog = false;
    // The colour surfaces fade to (editor-set).
    Color fogColor{0.5f, 0.5f, 0.55f, 1.0f};
    // Where the fog begins and where it hides everything, in world units from the camera (editor-set).
    float fogStart = 10.0f;
    float fogEnd = 60.0f;

    void EnableStep() override;
    void DisableStep() override;
};

} // namespace engine::render
