#pragma once
// The renderer's shader programs and the uniform locations it sets on them.

#include "engine/backend/sdl/GlApi.h"

#include <string>

namespace engine::gl {

// A program drawing scene geometry (lit, unlit, additive, outline).
struct SceneProgram {
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint model = -1;
    GLint normalMatrix = -1;
    GLint cameraPosition = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint fogColor = -1;
    GLint fog = -1; // start, end, enabled
    GLint color = -1;
    GLint baseMap = -1;
    GLint outlineWidth = -1;
};

// The full-screen pass for exposure and depth of field.
struct CompositeProgram {
    GLuint id = 0;
    GLint scene = -1;
    GLint depth = -1;
    GLint exposure = -1;
    GLint depthOfField = -1;
    GLint focus = -1; // focus distance, blur strength, near, far
    GLint blurred = -1;
    GLint sceneSize = -1; // width, height, 1 when the picture has the same size
};

// The half-size blurred copy of the scene that depth of field mixes in.
struct BlurProgram {
    GLuint id = 0;
    GLint texel = -1; // one pixel of the scene, in texture coordinates
};

// The full-screen glitch pass.
struct GlitchProgram {
    GLuint id = 0;
    GLint source = -1;
    GLint size = -1;
    GLint intensity = -1;
    GLint scanLines = -1;
    GLint pixelation = -1;
    GLint time = -1;
};

// The UI overlay: window-pixel triangles, texture × vertex colour, clipped to a rectangle.
struct OverlayProgram {
    GLuint id = 0;
    GLint projection = -1;
    GLint clip = -1; // left, bottom, right, top in GL window coordinates
    GLint texture = -1;
};

// Every program, compiled and linked together.
struct Programs {
    SceneProgram lit;
    SceneProgram unlit;
    SceneProgram additive; // unlit, fading out in fog by its corners' distance
    SceneProgram outline;
    CompositeProgram composite;
    BlurProgram blur;
    GlitchProgram glitch;
    OverlayProgram overlay;
};

// Builds every program; false with the compiler's or linker's message in `error`.
bool BuildPrograms(const GlApi& gl, Programs& out, std::string& error);
// Deletes the programs made by BuildPrograms.
void DeletePrograms(const GlApi& gl, Programs& programs);

} // namespace engine::gl
