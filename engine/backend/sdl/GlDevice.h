#pragma once
// The OpenGL 3.3 drawing device: a forward renderer into an off-screen target sized by the
// render scale (multisampled when asked), then exposure and depth of field (a half-size blurred
// copy of the scene mixed in by distance from the focus) and the glitch passes,
// then the UI overlay drawn over the finished picture, which is then copied to the window.

#include "engine/backend/sdl/GlApi.h"
#include "engine/backend/sdl/GlCaches.h"
#include "engine/backend/sdl/GlPrograms.h"
#include "engine/backend/sdl/GlTargets.h"
#include "engine/render/RenderFrame.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::gl {

// The stretches of a frame that can be timed one by one.
enum class GlPass { Scene, Outline, Transparent, Resolve, Composite, Glitch, Overlay, Present, Count };

// Wall time spent in each stretch, summed over the frames since the last reset. Each stretch is
// closed by waiting for the driver to finish, so the figures hold the GPU's (or the software
// rasterizer's) work, not only the time to queue it — and the waits slow the frame down. The
// draw calls and triangles each stretch sent are summed beside them: a software rasterizer
// transforms vertices on one thread, so these say as much as the times.
struct GlPassTimes {
    static constexpr std::size_t Count = static_cast<std::size_t>(GlPass::Count);
    std::array<std::uint64_t, Count> nanoseconds{};
    // CPU time of the whole process in each stretch: a software rasterizer's threads share the
    // machine with everything else on it, so this moves far less than wall time under load.
    std::array<std::uint64_t, Count> cpuNanoseconds{};
    std::array<std::uint64_t, Count> draws{};
    std::array<std::uint64_t, Count> triangles{};
    std::uint64_t frames = 0;
    static const char* Name(GlPass pass);
};

class GlDevice final : public render::RenderDevice {
public:
    // A device drawing through `gl` (which must outlive it) in the current context; null with a
    // reason in `error` when the shaders do not build.
    static std::unique_ptr<GlDevice> Create(const GlApi& gl, std::string& error);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void Render(const render::RenderFrame& frame) override;
    render::Image ReadBack() override;
    int MaxSamples() const override { return _maxSamples; }

    // The samples the last frame was drawn with, after clamping.
    int SamplesInUse() const { return _targets.Samples(); }
    // The off-screen target's size in the last frame.
    int SceneWidth() const { return _targets.SceneWidth(); }
    int SceneHeight() const { return _targets.SceneHeight(); }
    // Whether the last frame's scene kept colours above 1 (only while the exposure darkens).
    bool SceneInHighRange() const { return _targets.HighRange(); }
    // The swap interval and frame-rate cap the last frame asked for (the window applies them).
    int RequestedVSyncCount() const { return _vsyncCount; }
    int RequestedFrameRate() const { return _targetFrameRate; }
    // Meshes held on the GPU.
    std::size_t CachedMeshes() const { return _meshes.Size(); }

    // Times every pass of the coming frames (off by default: the waits cost a frame its overlap).
    void TimePasses(bool on);
    const GlPassTimes& PassTimes() const { return _passTimes; }

    // The samples a request turns into: 1, 2, 4 or 8, at most what the device offers.
    static int ClampSamples(int requested, int offered);

private:
    explicit GlDevice(const GlApi& gl);
    void DrawScene(const render::RenderFrame& frame);
    void DrawItem(const render::DrawItem& item, const SceneProgram& program, const glm::mat4& viewProjection,
                  const render::RenderFrame& frame);
    void UseSceneProgram(const SceneProgram& program, const glm::mat4& viewProjection,
                         const render::RenderFrame& frame);
    void BindTexture(GLuint texture);
    void PostProcess(const render::RenderFrame& frame);
    int GlitchPasses(const render::RenderFrame& frame, const render::Material* materials[2]) const;
    void DrawOverlay(const render::OverlayBatch& overlay, int width, int height);
    void PresentToWindow(int width, int height);
    void EndPass(GlPass pass);
    // Counts one draw call of `indices` triangle-list indices for the pass under way.
    void CountDraw(std::size_t indices) {
        ++_passDraws;
        _passTriangles += indices / 3;
    }

    const GlApi& _gl;
    Programs _programs;
    GlTargets _targets;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    GLuint _emptyArray = 0;
    GLuint _whiteTexture = 0;
    GLuint _overlayArray = 0; // made with the first overlay that has something to draw
    GLuint _overlayVertices = 0;
    GLuint _overlayIndices = 0;
    int _maxSamples = 1;
    int _vsyncCount = 1;
    int _targetFrameRate = -1;
    std::uint64_t _frame = 0;
    int _loggedSampleRequest = 0;
    bool _loggedTargetFailure = false;
    bool _loggedGlError = false;

    // What is bound now, so repeated items skip redundant calls.
    GLuint _boundProgram = 0;
    GLuint _boundArray = 0;
    GLuint _boundTexture = 0;
    std::uint64_t _programFrame[4] = {0, 0, 0, 0};

    bool _timingPasses = false;
    GlPassTimes _passTimes;
    std::uint64_t _passDraws = 0; // sent since the last pass ended
    std::uint64_t _passTriangles = 0;
    std::chrono::steady_clock::time_point _passStart;
    std::uint64_t _passCpuStart = 0;
};

} // namespace engine::gl
