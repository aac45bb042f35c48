/*
 * Allocates the off-screen framebuffers a frame is drawn through and frees them again. Ensure is
 * the entry point: when a size, the sample count or the range changes, it releases everything and
 * rebuilds each target through MakeColorTarget, which takes its textures from MakeTexture and
 * checks the result with Complete. Resolve then copies a multisampled scene into plain textures
 * that later passes can sample. The stored sizes and sample count double as the record of what
 * exists, so Release zeroes them together with the GL names.
 */
#include "engine/backend/sdl/GlTargets.h"

namespace engine::gl {

namespace {

// Checks whichever framebuffer is bound to GL_FRAMEBUFFER, so call it straight after the
// attachments are made; `what` only names the target in the message.
bool Complete(const GlApi& gl, const char* what, std::string& error) {
    GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    error = std::string("the ") + what + " framebuffer is incomplete (status " + std::to_string(status) + ")";
    return false;
}

} // namespace

// Leaves the new texture bound to GL_TEXTURE_2D. Only level 0 gets storage, so `filter` must be a
// non-mipmap one, or the texture would be incomplete when sampled.
GLuint GlTargets::MakeTexture(GLint internalFormat, GLenum format, GLenum type, int width, int height,
                              GLint filter) {
    GLuint texture = 0;
    _gl.GenTextures(1, &texture);
    _gl.BindTexture(GL_TEXTURE_2D, texture);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without clamping, a filter reading past one edge would pick up colour from the opposite
    // edge.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool GlTargets::MakeColorTarget(ColorTarget& target, GLint internalFormat, int width, int height, bool depth,
                                std::string& error) {
    // No pixels are uploaded, but GL still wants a type that fits the format: bytes for GL_RGBA8,
    // half floats for the GL_RGBA16F scene.
    const GLenum type = internalFormat == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
    target.color = MakeTexture(internalFormat, GL_RGBA, type, width, height, GL_LINEAR);
    _gl.GenFramebuffers(1, &target.framebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    // Depth is a texture rather than a renderbuffer so a shader can read it; nearest filtering
    // avoids mixing the depths of separate surfaces.
    if (depth) {
        target.depth =
            MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, width, height, GL_NEAREST);
        _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
    }
    return Complete(_gl, depth ? "scene" : "post-processing", error);
}

bool GlTargets::Ensure(int sceneWidth, int sceneHeight, int samples, bool highRange, int finalWidth,
                       int finalHeight, std::string& error) {
    if (sceneWidth == _sceneWidth && sceneHeight == _sceneHeight && samples == _samples &&
        highRange == _highRange && finalWidth == _finalWidth && finalHeight == _finalHeight)
        return true;
    // Release resets the stored values too, so it has to run before the new ones are written.
    Release();
    _highRange = highRange;
    const GLint sceneFormat = highRange ? GL_RGBA16F : GL_RGBA8;
    _sceneWidth = sceneWidth;
    _sceneHeight = sceneHeight;
    _samples = samples;
    _finalWidth = finalWidth;
    _finalHeight = finalHeight;

    bool ok = true;
    // With 0 or 1 samples these names stay 0 and the scene is drawn straight into _resolved, which
    // is why that target gets its own depth.
    if (samples > 1) {
        _gl.GenRenderbuffers(1, &_multisampledColor);
        _gl.BindRenderbuffer(GL_RENDERBUFFER, _multisampledColor);
        _gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, sceneFormat, sceneWidth, sceneHeight);
        _gl.GenRenderbuffers(1, &_multisampledDepth);
        _gl.BindRenderbuffer(GL_RENDERBUFFER, _multisampledDepth);
        _gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, sceneWidth,
                                           sceneHeight);
        _gl.GenFramebuffers(1, &_multisampled);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                    _multisampledColor);
        _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _multisampledDepth);
        ok = Complete(_gl, "multisampled", error);
    }
    // After a failure the && skips the remaining targets, so `error` keeps the first message. The
    // blur size comes from the scene size stored above: 1080×1920 gives 540×960.
    ok = ok && MakeColorTarget(_resolved, sceneFormat, sceneWidth, sceneHeight, true, error);
    // Same range as the scene, so a darkening exposure darkens blurred highlights as it does sharp ones.
    ok = ok && MakeColorTarget(_blurred, sceneFormat, BlurWidth(), BlurHeight(), false, error);
    ok = ok && MakeColorTarget(_post[0], GL_RGBA8, sceneWidth, sceneHeight, false, error);
    ok = ok && MakeColorTarget(_post[1], GL_RGBA8, sceneWidth, sceneHeight, false, error);
    ok = ok && MakeColorTarget(_final, GL_RGBA8, finalWidth, finalHeight, false, error);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    // Frees the targets already built and zeroes the sizes, so the next call with the same values
    // tries again instead of returning early.
    if (!ok) {
        Release();
        return false;
    }
    return true;
}

void GlTargets::Resolve(bool depth) const {
    // Without multisampling the scene is already in _resolved. Otherwise the read and draw
    // bindings are left changed, so callers bind their own framebuffer afterwards.
    if (_samples <= 1) return;
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.framebuffer);
    _gl.BlitFramebuffer(0, 0, _sceneWidth, _sceneHeight, 0, 0, _sceneWidth, _sceneHeight, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    if (depth)
        _gl.BlitFramebuffer(0, 0, _sceneWidth, _sceneHeight, 0, 0, _sceneWidth, _sceneHeight,
                            GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void GlTargets::ReleaseTarget(ColorTarget& target) {
    if (target.framebuffer) _gl.DeleteFramebuffers(1, &target.framebuffer);
    if (target.color) _gl.DeleteTextures(1, &target.color);
    if (target.depth) _gl.DeleteTextures(1, &target.depth);
    // Clearing the names makes a second release harmless, as zero names are skipped.
    target = ColorTarget{};
}

void GlTargets::Release() {
    if (_multisampled) _gl.DeleteFramebuffers(1, &_multisampled);
    if (_multisampledColor) _gl.DeleteRenderbuffers(1, &_multisampledColor);
    if (_multisampledDepth) _gl.DeleteRenderbuffers(1, &_multisampledDepth);
    _multisampled = _multisampledColor = _multisampledDepth = 0;
    ReleaseTarget(_resolved);
    ReleaseTarget(_blurred);
    ReleaseTarget(_post[0]);
    ReleaseTarget(_post[1]);
    ReleaseTarget(_final);
    _sceneWidth = _sceneHeight = _samples = _finalWidth = _finalHeight = 0;
    _highRange = false;
}

} // namespace engine::gl
