/*
 * Draws a RenderFrame with OpenGL: the scene goes into an off-screen target, post-processing
 * carries it into a final picture, the overlay is blended on top and the result is copied to the
 * window. Render runs these steps in that order, and each stage binds its own target. The stages
 * share the tracked program, array and texture bindings, which skip repeated binds and have to be
 * corrected or reset wherever GL is called directly. They also share the frame counter, which
 * drives cache eviction, per-frame uniforms and the glitch clock. Create builds the programs and
 * fixed textures first, and ReadBack returns the last final picture.
 */
#include "engine/backend/sdl/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <set>
#include <time.h>

namespace engine::gl {

namespace {

// How a surface is drawn, reduced from the material's shader kind. Outline means the lit surface
// plus a rim pass.
enum class Shading { Lit, Unlit, Transparent, Additive, Outline };
enum class Blending { None, Alpha, Additive };

// Copies unused for this many frames are dropped, checked this often.
constexpr std::uint64_t EvictAfterFrames = 600;
// The first sweep comes at frame 720, the first multiple of 120 above 600, and drops copies last
// used before frame 120.
constexpr std::uint64_t EvictEveryFrames = 120;
constexpr float DefaultOutlineWidth = 0.02f;

// Chooses the shading for a material; a null material is drawn lit. It runs per item and pass,
// hence the set that limits the warning to once per shader name.
Shading ShadingOf(const render::Material* material) {
    if (!material) return Shading::Lit;
    switch (material->Kind()) {
    case render::ShaderKind::Lit:
        return Shading::Lit;
    case render::ShaderKind::Unlit:
        return Shading::Unlit;
    case render::ShaderKind::Transparent:
        return Shading::Transparent;
    case render::ShaderKind::Additive:
        return Shading::Additive;
    case render::ShaderKind::Outline:
        return Shading::Outline;
    case render::ShaderKind::Glitch:
        // A glitch material only means something as a full-screen pass.
        return Shading::Lit;
    case render::ShaderKind::Unknown:
        break;
    }
    // Drawn lit, and said once, so a typo in content shows up in the log.
    static std::set<std::string, std::less<>> reported;
    const std::string& name = material->Shader();
    if (reported.insert(name).second)
        Log::Warning("Unknown shader \"" + name + "\" (material \"" + material->Name() +
                     "\"); drawing it lit");
    return Shading::Lit;
}

Blending BlendingOf(Shading shading) {
    if (shading == Shading::Transparent) return Blending::Alpha;
    if (shading == Shading::Additive) return Blending::Additive;
    return Blending::None;
}

// Looks up the property ids by name once, so that drawing an item compares ids and not strings.
struct PropertyIds {
    int color = render::Material::PropertyId("_Color");
    int baseColorMap = render::Material::PropertyId("_BaseColorMap");
    int outlineColor = render::Material::PropertyId("_OutlineColor");
    int outlineWidth = render::Material::PropertyId("_OutlineWidth");
    int glitchIntensity = render::Material::PropertyId("_GlitchIntensity");
    int scanLines = render::Material::PropertyId("_ScanLines");
    int pixelation = render::Material::PropertyId("_PixelationIntensity");
};

// Built on the first call rather than at program start, which avoids depending on the
// initialization order of other static objects.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

struct GlitchValues {
    float intensity = 0.0f;
    float scanLines = 0.0f;
    float pixelation = 0.0f;
    // One positive value is enough. With all three at zero or below, the whole pass is left out.
    bool Active() const { return intensity > 0.0f || scanLines > 0.0f || pixelation > 0.0f; }
};

GlitchValues GlitchOf(const render::Material& material) {
    return {material.GetFloat(Ids().glitchIntensity), material.GetFloat(Ids().scanLines),
            material.GetFloat(Ids().pixelation)};
}

// Depth of field at no strength blurs nothing: neither the depth copy nor the taps are needed.
bool Blurs(const render::PostData& post) {
    return post.depthOfField && post.blurStrength > 0.0f;
}

// Colours above 1 only matter when the exposure darkens the picture: under a gain of 1 or more
// they end white either way (only a blurred highlight spreads a little less light), so the scene
// can be drawn in 8 bits: half the memory traffic of half floats, and a software rasterizer's
// fast path.
bool NeedsHighRange(const render::PostData& post) {
    // At exposure -1 the gain is 0.5, so a scene value of 1.6 should end as 0.8; an 8-bit target
    // would have cut it to 1.0 and given 0.5.
    return post.postExposure < 0.0f;
}

// CPU time summed over all threads of the process, so a pass can show more CPU time than wall time
// when several threads work. A reading of 2 s and 5 ns returns 2,000,000,005.
std::uint64_t ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

int ScaledSize(int size, float scale) {
    // Written as a negated comparison so that NaN is caught too. Zero, negative, NaN and infinite
    // scales all fall back to 1.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    // 1080 at a scale of 0.5 gives 540, and 1 at 0.25 would round to 0 but is raised to 1, since a
    // target needs at least one pixel.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

const char* GlPassTimes::Name(GlPass pass) {
    switch (pass) {
    case GlPass::Scene:
        return "scene";
    case GlPass::Outline:
        return "outline";
    case GlPass::Transparent:
        return "transparent";
    case GlPass::Resolve:
        return "resolve";
    case GlPass::Composite:
        return "composite";
    case GlPass::Glitch:
        return "glitch";
    case GlPass::Overlay:
        return "overlay";
    case GlPass::Present:
        return "present";
    case GlPass::Count:
        break;
    }
    return "?";
}

// Switching in either direction discards the totals collected so far.
void GlDevice::TimePasses(bool on) {
    _timingPasses = on;
    _passTimes = GlPassTimes{};
}

// Closes a pass by charging it everything since the previous EndPass, so the calls must follow the
// order of the work. In a frame without a camera the black clear is therefore charged to the
// overlay pass.
void GlDevice::EndPass(GlPass pass) {
    if (!_timingPasses) return;
    // Waits for the queued commands, otherwise their cost would land in whichever later pass
    // happens to wait. This makes timed frames slower than untimed ones.
    _gl.Finish();
    const auto now = std::chrono::steady_clock::now();
    const auto at = static_cast<std::size_t>(pass);
    _passTimes.nanoseconds[at] += static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now - _passStart).count());
    const std::uint64_t cpu = ProcessCpuNanoseconds();
    _passTimes.cpuNanoseconds[at] += cpu - _passCpuStart;
    _passCpuStart = cpu;
    _passTimes.draws[at] += _passDraws;
    _passTimes.triangles[at] += _passTriangles;
    _passDraws = _passTriangles = 0;
    // Uses the time read above rather than a new one, so no wall time falls between two passes.
    _passStart = now;
}

// Rounds the request down to 8, 4, 2 or 1, then halves it until the device can do it. A request of
// 6 becomes 4; a request of 8 with 6 offered also becomes 4, and an offer of 0 still gives 1.
int GlDevice::ClampSamples(int requested, int offered) {
    int samples = requested >= 8 ? 8 : requested >= 4 ? 4 : requested >= 2 ? 2 : 1;
    while (samples > 1 && samples > offered)
        samples /= 2;
    return samples;
}

GlDevice::GlDevice(const GlApi& gl) : _gl(gl), _targets(gl), _meshes(gl), _textures(gl) {}

// Returns null with the reason in error when the programs cannot be built. The half-made device is
// then destroyed, which is why the destructor checks its names for zero.
std::unique_ptr<GlDevice> GlDevice::Create(const GlApi& gl, std::string& error) {
    std::unique_ptr<GlDevice> device(new GlDevice(gl));
    if (!BuildPrograms(gl, device->_programs, error)) return nullptr;
    // Starts at 1, so a table whose GetIntegerv writes nothing leaves multisampling off.
    GLint samples = 1;
    gl.GetIntegerv(GL_MAX_SAMPLES, &samples);
    device->_maxSamples = std::max(1, static_cast<int>(samples));
    gl.GenVertexArrays(1, &device->_emptyArray);
    // Stands in where an item has no texture, so textured and plain surfaces can share one shader
    // path.
    gl.GenTextures(1, &device->_whiteTexture);
    gl.BindTexture(GL_TEXTURE_2D, device->_whiteTexture);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Meshes follow the engine's left-handed convention: front faces wind clockwise on screen.
    gl.FrontFace(GL_CW);
    return device;
}

GlDevice::~GlDevice() {
    // Clearing explicitly here makes the caches' own destructors find nothing left to delete. The
    // context must still be current.
    _meshes.Clear();
    _textures.Clear();
    _targets.Release();
    DeletePrograms(_gl, _programs);
    if (_emptyArray) _gl.DeleteVertexArrays(1, &_emptyArray);
    if (_whiteTexture) _gl.DeleteTextures(1, &_whiteTexture);
    if (_overlayArray) _gl.DeleteVertexArrays(1, &_overlayArray);
    if (_overlayVertices) _gl.DeleteBuffers(1, &_overlayVertices);
    if (_overlayIndices) _gl.DeleteBuffers(1, &_overlayIndices);
}

// Draws one frame and copies it to the window's framebuffer; swapping is not done here. If the
// targets cannot be made it returns before drawing, with the error logged the first time.
void GlDevice::Render(const render::RenderFrame& frame) {
    ++_frame;
    _vsyncCount = frame.vSyncCount;
    _targetFrameRate = frame.targetFrameRate;
    const int width = std::max(1, frame.width);
    const int height = std::max(1, frame.height);
    const int samples = ClampSamples(frame.msaaSamples, _maxSamples);
    // Compares with what an ideal device would give, so rounding alone is not reported: 6
    // requested with 4 offered draws with 4 and logs nothing. Remembering the request keeps the
    // message from repeating every frame.
    if (samples < ClampSamples(frame.msaaSamples, 8) && frame.msaaSamples != _loggedSampleRequest) {
        _loggedSampleRequest = frame.msaaSamples;
        Log::Info("Multisampling: " + std::to_string(frame.msaaSamples) +
                  " samples requested, the device offers " + std::to_string(_maxSamples) + "; drawing with " +
                  std::to_string(samples));
    }
    std::string error;
    // The scene size follows the render scale while the final picture keeps the window size: 1920
    // by 1080 at a scale of 0.5 draws the scene at 960 by 540.
    if (!_targets.Ensure(ScaledSize(width, frame.renderScale * frame.bufferWidthScale),
                         ScaledSize(height, frame.renderScale * frame.bufferHeightScale), samples,
                         NeedsHighRange(frame.post), width, height, error)) {
        if (!_loggedTargetFailure) Log::Error("Cannot make the off-screen target: " + error);
        _loggedTargetFailure = true;
        return;
    }

    // Zero is not a name GL generates, so the first bind of each kind goes through. Uploads,
    // evictions or outside code may have changed the real bindings since the last frame.
    _boundProgram = _boundArray = _boundTexture = 0;
    if (_timingPasses) {
        // What the last frame left queued (its swap included) is not this frame's.
        _gl.Finish();
        _passStart = std::chrono::steady_clock::now();
        _passCpuStart = ProcessCpuNanoseconds();
        _passDraws = _passTriangles = 0;
        ++_passTimes.frames;
    }
    // The tracked texture binding refers to unit 0 alone, so this unit has to be active whenever
    // BindTexture or a texture upload runs.
    _gl.ActiveTexture(GL_TEXTURE0);
    if (frame.hasCamera) {
        DrawScene(frame);
        PostProcess(frame);
    } else {
        // Nothing looks through a camera: the window shows black.
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _targets.Final().framebuffer);
        _gl.Viewport(0, 0, width, height);
        _gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    // Into the finished picture, so the window and the read-back both show the UI.
    DrawOverlay(frame.overlay, width, height);
    EndPass(GlPass::Overlay);
    PresentToWindow(width, height);
    EndPass(GlPass::Present);

    // The second test also protects the unsigned subtraction, which would wrap to a huge limit in
    // early frames and evict everything.
    if (_frame % EvictEveryFrames == 0 && _frame > EvictAfterFrames) {
        _meshes.Evict(_frame - EvictAfterFrames);
        _textures.Evict(_frame - EvictAfterFrames);
    }
    if (!_loggedGlError) {
        // Checked once per frame until the first error is logged, and not called again after that.
        if (GLenum code = _gl.GetError(); code != GL_NO_ERROR) {
            char text[64];
            std::snprintf(text, sizeof text, "GL error 0x%04X while drawing a frame", code);
            Log::Error(text);
            _loggedGlError = true;
        }
    }
}

// Draws opaque items, then outlines, then blended items, and leaves the resolved picture for
// PostProcess. Blended items come late because they write no depth and must be tested against the
// finished surfaces.
void GlDevice::DrawScene(const render::RenderFrame& frame) {
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _targets.SceneFramebuffer());
    _gl.Viewport(0, 0, _targets.SceneWidth(), _targets.SceneHeight());
    const Color& clear = frame.camera.clearColor;
    _gl.ClearColor(clear.r, clear.g, clear.b, 1.0f);
    _gl.ClearDepth(1.0);
    // Clearing depth obeys the depth mask, so writes have to be on before the clear.
    _gl.DepthMask(GL_TRUE);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _gl.Enable(GL_DEPTH_TEST);
    // Accepting equal depth lets a surface drawn again at the same place cover the earlier one.
    _gl.DepthFunc(GL_LEQUAL);
    _gl.Enable(GL_CULL_FACE);
    _gl.CullFace(GL_BACK);
    _gl.Disable(GL_BLEND);

    const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    // Mirrors the GL state set just above. Blend changes in this method have to go through the
    // lambda or the two drift apart.
    Blending blending = Blending::None;
    auto setBlending = [&](Blending wanted) {
        if (wanted == blending) return;
        if (wanted == Blending::None) {
            _gl.Disable(GL_BLEND);
            _gl.DepthMask(GL_TRUE);
        } else {
            _gl.Enable(GL_BLEND);
            // Blended surfaces test depth without writing it, so they do not hide others drawn
            // behind them later.
            _gl.DepthMask(GL_FALSE);
            if (wanted == Blending::Alpha)
                _gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            else
                _gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        blending = wanted;
    };
    auto drawList = [&](const std::vector<render::DrawItem>& items, bool transparentList) {
        for (const render::DrawItem& item : items) {
            const Shading shading = ShadingOf(item.material);
            const Blending wanted = BlendingOf(shading);
            // In the transparent list a lit or unlit material is alpha blended as well, while
            // additive ones stay additive.
            setBlending(transparentList && wanted == Blending::None ? Blending::Alpha : wanted);
            const bool lit =
                shading == Shading::Lit || shading == Shading::Transparent || shading == Shading::Outline;
            DrawItem(item,
                     lit                            ? _programs.lit
                     : shading == Shading::Additive ? _programs.additive
                                                    : _programs.unlit,
                     viewProjection, frame);
        }
    };

    drawList(frame.opaque, false);
    EndPass(GlPass::Scene);
    // Outlines are the back faces of a grown hull, drawn after the surfaces so the depth test
    // leaves only the rim around each one.
    setBlending(Blending::None);
    // Must return to back faces before the blended items. The rim pass covers the opaque list
    // alone, so an outline material in the transparent list gets no rim.
    _gl.CullFace(GL_FRONT);
    for (const render::DrawItem& item : frame.opaque)
        if (item.outlined || ShadingOf(item.material) == Shading::Outline)
            DrawItem(item, _programs.outline, viewProjection, frame);
    _gl.CullFace(GL_BACK);
    EndPass(GlPass::Outline);
    if (_targets.Samples() > 1 && !frame.transparent.empty()) {
        // Blended surfaces are soft-edged sparkles, glows and decals that multisampling does not
        // smooth any further, while a software rasterizer blends every one of their samples: they
        // go over the resolved picture instead, depth-tested against the resolved depth.
        _targets.Resolve(true);
        EndPass(GlPass::Resolve);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _targets.Resolved().framebuffer);
        drawList(frame.transparent, true);
        setBlending(Blending::None);
        EndPass(GlPass::Transparent);
    } else {
        drawList(frame.transparent, true);
        setBlending(Blending::None);
        EndPass(GlPass::Transparent);
        // With a single sample, or nothing to blend, the resolve comes last and includes depth
        // only when the blur will read it.
        _targets.Resolve(Blurs(frame.post));
        EndPass(GlPass::Resolve);
    }
}

// Binds a scene program and fills in its per-frame uniforms the first time it is used in a frame.
// Uniforms stay with the program object, so switching away and back needs no second upload.
void GlDevice::UseSceneProgram(const SceneProgram& program, const glm::mat4& viewProjection,
                               const render::RenderFrame& frame) {
    if (_boundProgram == program.id) return;
    _gl.UseProgram(program.id);
    _boundProgram = program.id;
    // Identifies the program by address, so callers must pass the members of _programs themselves;
    // a copy would be taken for the outline program.
    const int index = &program == &_programs.lit        ? 0
                      : &program == &_programs.unlit    ? 1
                      : &program == &_programs.additive ? 2
                                                        : 3;
    if (_programFrame[index] == _frame) return;
    _programFrame[index] = _frame;
    // The frame's values, once per program and frame.
    _gl.UniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vector3& eye = frame.camera.position;
    _gl.Uniform3f(program.cameraPosition, eye.x, eye.y, eye.z);
    glm::vec3 toLight(-frame.light.direction.x, -frame.light.direction.y, -frame.light.direction.z);
    const float length = glm::length(toLight);
    // The shader gets the direction towards the light: (0, -2, 0) becomes (0, 1, 0). A direction
    // of almost zero length cannot be normalized, so the light then comes from straight above.
    toLight = length > 1e-6f ? toLight / length : glm::vec3(0.0f, 1.0f, 0.0f);
    _gl.Uniform3f(program.lightDirection, toLight.x, toLight.y, toLight.z);
    const Color& light = frame.light.color;
    const float intensity = frame.light.intensity;
    _gl.Uniform3f(program.lightColor, light.r * intensity, light.g * intensity, light.b * intensity);
    _gl.Uniform3f(program.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
    _gl.Uniform3f(program.fogColor, frame.fog.color.r, frame.fog.color.g, frame.fog.color.b);
    _gl.Uniform3f(program.fog, frame.fog.start, frame.fog.end, frame.fog.enabled ? 1.0f : 0.0f);
}

void GlDevice::BindTexture(GLuint texture) {
    if (_boundTexture == texture) return;
    _gl.BindTexture(GL_TEXTURE_2D, texture);
    _boundTexture = texture;
}

// Draws one submesh, skipping an item with no mesh or no indices. Uniforms go to the program in
// use, so UseSceneProgram has to run before they are set.
void GlDevice::DrawItem(const render::DrawItem& item, const SceneProgram& program,
                        const glm::mat4& viewProjection, const render::RenderFrame& frame) {
    if (!item.mesh) return;
    const GpuMesh& gpu = _meshes.Get(*item.mesh, _frame);
    if (item.submesh < 0 || static_cast<std::size_t>(item.submesh) >= gpu.submeshes.size()) return;
    const GpuMesh::Range range = gpu.submeshes[static_cast<std::size_t>(item.submesh)];
    if (range.count == 0) return;

    const render::Material* material = item.material;
    GLuint texture = _whiteTexture;
    if (&program != &_programs.outline && material)
        if (auto map = material->GetTexture(Ids().baseColorMap)) {
            // A changed count after Get means an upload has happened and bound the texture behind
            // the tracker's back.
            const std::uint64_t uploads = _textures.Uploads();
            texture = _textures.Get(map, _frame);
            // A fresh upload leaves its texture bound; the tracked binding follows.
            if (_textures.Uploads() != uploads) _boundTexture = texture;
        }

    UseSceneProgram(program, viewProjection, frame);
    if (&program == &_programs.outline) {
        const Color c = material ? material->GetColor(Ids().outlineColor, Color::Black) : Color::Black;
        _gl.Uniform4f(program.color, c.r, c.g, c.b, c.a);
        _gl.Uniform1f(program.outlineWidth, material
                                                ? material->GetFloat(Ids().outlineWidth, DefaultOutlineWidth)
                                                : DefaultOutlineWidth);
    } else {
        const Color c = material ? material->GetColor(Ids().color, Color::White) : Color::White;
        _gl.Uniform4f(program.color, c.r, c.g, c.b, c.a);
        BindTexture(texture);
    }
    _gl.UniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular under uneven scaling: a model stretched by
    // 2 along x scales normals by 0.5 along x.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    _gl.UniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (_boundArray != gpu.vertexArray) {
        _gl.BindVertexArray(gpu.vertexArray);
        _boundArray = gpu.vertexArray;
    }
    CountDraw(range.count);
    // The offset is in bytes: a submesh starting at index 36 begins at byte 144.
    _gl.DrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
}

// Packs the active glitch materials from slot 0 and returns 0, 1 or 2. If just the global one is
// active, it takes slot 0.
int GlDevice::GlitchPasses(const render::RenderFrame& frame, const render::Material* materials[2]) const {
    int count = 0;
    // The view's material first, then the global one on top of it.
    for (const render::Material* m : {frame.post.glitchView, frame.post.glitchGlobal})
        if (m && GlitchOf(*m).Active()) materials[count++] = m;
    return count;
}

// Turns the resolved scene into the final picture. With two glitches the composite writes Post(0),
// the first glitch reads it and writes Post(1), and the second reads that and writes Final. With
// none, the composite writes Final directly, so no pass reads the target it writes.
void GlDevice::PostProcess(const render::RenderFrame& frame) {
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Disable(GL_BLEND);
    // Core profile GL refuses to draw without a vertex array, even when no attributes are read.
    _gl.BindVertexArray(_emptyArray);
    _boundArray = _emptyArray;

    const render::Material* glitches[2] = {nullptr, nullptr};
    const int passes = GlitchPasses(frame, glitches);
    auto target = [&](int pass) -> const ColorTarget& {
        return pass == passes ? _targets.Final() : _targets.Post(pass);
    };
    auto bindTarget = [&](int pass) {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, target(pass).framebuffer);
        if (pass == passes)
            _gl.Viewport(0, 0, _targets.FinalWidth(), _targets.FinalHeight());
        else
            _gl.Viewport(0, 0, _targets.SceneWidth(), _targets.SceneHeight());
    };

    const bool blurs = Blurs(frame.post);
    if (blurs) {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _targets.Blurred().framebuffer);
        _gl.Viewport(0, 0, _targets.BlurWidth(), _targets.BlurHeight());
        _gl.UseProgram(_programs.blur.id);
        _gl.BindTexture(GL_TEXTURE_2D, _targets.Resolved().color);
        // One texel of the picture being read, not of the blur target being written.
        _gl.Uniform2f(_programs.blur.texel, 1.0f / static_cast<float>(_targets.SceneWidth()),
                      1.0f / static_cast<float>(_targets.SceneHeight()));
        CountDraw(3);
        _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }

    // Exposure and depth of field read the resolved scene; the glitch passes follow in turn.
    const CompositeProgram& c = _programs.composite;
    bindTarget(0);
    _gl.UseProgram(c.id);
    // Units 1 and 2 are filled only for depth of field, and the flag set below tells the shader
    // whether to use them. Unit 0 has to be active again afterwards.
    if (blurs) {
        _gl.ActiveTexture(GL_TEXTURE2);
        _gl.BindTexture(GL_TEXTURE_2D, _targets.Blurred().color);
        _gl.ActiveTexture(GL_TEXTURE1);
        _gl.BindTexture(GL_TEXTURE_2D, _targets.Resolved().depth);
    }
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, _targets.Resolved().color);
    // Exposure is in stops: 0 gives a gain of 1, 1 gives 2 and -1 gives 0.5.
    _gl.Uniform1f(c.exposure, std::exp2(frame.post.postExposure));
    _gl.Uniform1i(c.depthOfField, blurs ? 1 : 0);
    _gl.Uniform4f(c.focus, frame.post.focusDistance, frame.post.blurStrength, frame.camera.nearPlane,
                  frame.camera.farPlane);
    const ColorTarget& out = target(0);
    // A 960 by 540 scene going straight into a 1920 by 1080 final picture gives 0; with a glitch
    // pass in between, the composite keeps the scene size and gives 1.
    const bool sameSize = &out != &_targets.Final() || (_targets.FinalWidth() == _targets.SceneWidth() &&
                                                        _targets.FinalHeight() == _targets.SceneHeight());
    _gl.Uniform3i(c.sceneSize, _targets.SceneWidth(), _targets.SceneHeight(), sameSize ? 1 : 0);
    CountDraw(3);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    EndPass(GlPass::Composite);

    const GlitchProgram& g = _programs.glitch;
    for (int pass = 0; pass < passes; ++pass) {
        const GlitchValues values = GlitchOf(*glitches[pass]);
        bindTarget(pass + 1);
        _gl.UseProgram(g.id);
        _gl.BindTexture(GL_TEXTURE_2D, _targets.Post(pass).color);
        _gl.Uniform2f(g.size, static_cast<float>(_targets.SceneWidth()),
                      static_cast<float>(_targets.SceneHeight()));
        _gl.Uniform1f(g.intensity, values.intensity);
        _gl.Uniform1f(g.scanLines, values.scanLines);
        _gl.Uniform1f(g.pixelation, values.pixelation);
        // The device's own frame clock: frames carry no time, and a glitch only needs to move.
        _gl.Uniform1f(g.time, static_cast<float>(_frame % 100000) / 60.0f);
        CountDraw(3);
        _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }
    EndPass(GlPass::Glitch);
    // The passes above bound programs and textures directly, so the tracked names are cleared to
    // force the next bind.
    _boundProgram = 0;
    _boundTexture = 0;
}

// Blends the UI over the final picture at window size, in command order. Its buffers are created
// the first time there is something to draw.
void GlDevice::DrawOverlay(const render::OverlayBatch& overlay, int width, int height) {
    if (overlay.Empty()) return;
    if (!_overlayArray) {
        _gl.GenVertexArrays(1, &_overlayArray);
        _gl.GenBuffers(1, &_overlayVertices);
        _gl.GenBuffers(1, &_overlayIndices);
        _gl.BindVertexArray(_overlayArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _overlayVertices);
        _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _overlayIndices);
        constexpr GLsizei stride = sizeof(render::OverlayVertex);
        _gl.EnableVertexAttribArray(0);
        _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(render::OverlayVertex, x)));
        _gl.EnableVertexAttribArray(1);
        _gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offsetof(render::OverlayVertex, u)));
        _gl.EnableVertexAttribArray(2);
        // Colours are bytes that GL scales to the range 0 to 1, so 255 arrives as 1.0.
        _gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<const void*>(offsetof(render::OverlayVertex, r)));
    } else {
        _gl.BindVertexArray(_overlayArray);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _overlayVertices);
    }
    _boundArray = _overlayArray;
    // The UI changes every frame, so the buffers are refilled whole.
    _gl.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(render::OverlayVertex)),
                   overlay.vertices.data(), GL_STREAM_DRAW);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(std::uint32_t)),
                   overlay.indices.data(), GL_STREAM_DRAW);

    _gl.BindFramebuffer(GL_FRAMEBUFFER, _targets.Final().framebuffer);
    _gl.Viewport(0, 0, width, height);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    // Expects colours already multiplied by their alpha; straight colours would come out too
    // bright at soft edges.
    _gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const OverlayProgram& program = _programs.overlay;
    _gl.UseProgram(program.id);
    _boundProgram = program.id;
    // Window pixels with y down onto clip space with y up.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    _gl.UniformMatrix4fv(program.projection, 1, GL_FALSE, glm::value_ptr(projection));

    const std::size_t indexCount = overlay.indices.size();
    for (const render::OverlayCommand& command : overlay.commands) {
        // Skips a command that reaches past the indices. Subtracting avoids the overflow that
        // adding could cause: with 100 indices, 20 starting at 90 exceed the 10 left.
        if (command.indexCount == 0 || command.firstIndex > indexCount ||
            command.indexCount > indexCount - command.firstIndex)
            continue;
        GLuint texture = _whiteTexture;
        if (command.texture) {
            const std::uint64_t uploads = _textures.Uploads();
            texture = _textures.Get(command.texture, _frame);
            if (_textures.Uploads() != uploads) _boundTexture = texture;
        }
        BindTexture(texture);
        if (command.clipped) {
            // GL counts rows from the bottom.
            const render::OverlayRect& c = command.clip;
            const float h = static_cast<float>(height);
            // Left, bottom, right, top. In a window 600 high, a clip at (10, 20) of size 100 by 50
            // becomes 10, 530, 110, 580.
            _gl.Uniform4f(program.clip, c.x, h - (c.y + c.height), c.x + c.width, h - c.y);
        } else {
            // The uniform keeps its value between draws, so an unclipped command has to replace
            // the previous rectangle with one wide enough for any window.
            _gl.Uniform4f(program.clip, -1e9f, -1e9f, 1e9f, 1e9f);
        }
        CountDraw(command.indexCount);
        _gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.firstIndex) *
                                                       sizeof(std::uint32_t)));
    }
    _gl.Disable(GL_BLEND);
}

// Copies the final picture one to one, so nearest filtering loses nothing.
void GlDevice::PresentToWindow(int width, int height) {
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _targets.Final().framebuffer);
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    _gl.BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the final picture, overlay included, as three bytes per pixel. Before a final target
// exists the image comes back empty.
render::Image GlDevice::ReadBack() {
    render::Image image;
    const ColorTarget& final = _targets.Final();
    if (!final.framebuffer) return image;
    image.width = _targets.FinalWidth();
    image.height = _targets.FinalHeight();
    image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, final.framebuffer);
    _gl.ReadBuffer(GL_COLOR_ATTACHMENT0);
    // GL pads rows to 4 bytes by default: a row 3 pixels wide takes 9 bytes but would be written
    // as 12, running past the tightly sized buffer.
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows start at the bottom, as the image's do.
    _gl.ReadPixels(0, 0, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

} // namespace engine::gl
