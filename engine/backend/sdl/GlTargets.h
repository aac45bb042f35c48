#pragma once
// The off-screen framebuffers of one frame: the scene target (multisampled when asked), its
// resolved colour and depth, a half-size blurred copy for depth of field, two post-processing
// buffers and the finished picture.

#include "engine/backend/sdl/GlApi.h"

#include <algorithm>
#include <string>

namespace engine::gl {

// A framebuffer with one colour texture (and, for the scene, a depth texture).
struct ColorTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

class GlTargets {
public:
    explicit GlTargets(const GlApi& gl) : _gl(gl) {}
    ~GlTargets() { Release(); }
    GlTargets(const GlTargets&) = delete;
    GlTargets& operator=(const GlTargets&) = delete;

    // Makes the buffers match these sizes, sample count and scene range (re-created only when
    // they change); false with a reason when the framebuffers are incomplete. `highRange` keeps
    // scene colours above 1 (half floats); without it the scene is drawn in 8 bits.
    bool Ensure(int sceneWidth, int sceneHeight, int samples, bool highRange, int finalWidth, int finalHeight,
                std::string& error);
    // Deletes every buffer.
    void Release();

    // Where the scene is drawn: the multisampled buffer, or the resolved one without multisampling.
    GLuint SceneFramebuffer() const { return _samples > 1 ? _multisampled : _resolved.framebuffer; }
    // Copies the multisampled colour (and depth, when asked) into the resolved textures.
    void Resolve(bool depth) const;
    // The scene's colour and depth textures after Resolve.
    const ColorTarget& Resolved() const { return _resolved; }
    // The scene blurred at half its size, for depth of field to mix in (BlurWidth × BlurHeight).
    const ColorTarget& Blurred() const { return _blurred; }
    // The two buffers post-processing passes alternate between (scene size).
    const ColorTarget& Post(int index) const { return _post[index & 1]; }
    // The finished picture at the window's size.
    const ColorTarget& Final() const { return _final; }

    int SceneWidth() const { return _sceneWidth; }
    int SceneHeight() const { return _sceneHeight; }
    int BlurWidth() const { return std::max(1, _sceneWidth / 2); }
    int BlurHeight() const { return std::max(1, _sceneHeight / 2); }
    int FinalWidth() const { return _finalWidth; }
    int FinalHeight() const { return _finalHeight; }
    int Samples() const { return _samples; }
    // Whether the scene keeps colours above 1 (half floats) rather than 8 bits.
    bool HighRange() const { return _highRange; }

private:
    GLuint MakeTexture(GLint internalFormat, GLenum format, GLenum type, int width, int height, GLint filter);
    bool MakeColorTarget(ColorTarget& target, GLint internalFormat, int width, int height, bool depth,
                         std::string& error);
    void ReleaseTarget(ColorTarget& target);

    const GlApi& _gl;
    int _sceneWidth = 0;
    int _sceneHeight = 0;
    int _samples = 0;
    bool _highRange = false;
    int _finalWidth = 0;
    int _finalHeight = 0;
    GLuint _multisampled = 0;
    GLuint _multisampledColor = 0;
    GLuint _multisampledDepth = 0;
    ColorTarget _resolved;
    ColorTarget _blurred;
    ColorTarget _post[2];
    ColorTarget _final;
};

} // namespace engine::gl
