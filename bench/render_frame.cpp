// One frame of 200 lit, outlined meshes at 540×960, the way the game draws: the render system
// gathers the frame from the world and the GL device draws it.
//
// How to read it (run under xvfb-run, with
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true, and take the medians):
// - RenderFrame/EngineCpu: a whole world frame whose device draws through a GL table that does
//   nothing, so the time is the engine's own CPU work per frame without any time inside GL. We
//   aim for at most 1 ms.
// - RenderFrame/EngineMinusGl: the same frame drawn for real by Mesa, every GL call timed
//   through the device's function table; "engine_ms" is the render step's time minus the time
//   inside GL calls (a cross-check of the first figure), "gl_ms" the time inside them.
// - RenderFrame/Llvmpipe: whole frames in the window, swap included, v-sync off; "fps" is what
//   Mesa's software rasterizer reaches (for information).

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/GlApi.h"
#include "engine/backend/sdl/GlDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kMeshes = 200;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 10×20 wall of boxes, spheres and cylinders facing a camera, with a light, fog and four
// shared outlined materials.
void BuildScene(World& world) {
    SceneObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -24.0f});
    cameraObject.Attach<Camera>().clearColor = {0.2f, 0.25f, 0.3f, 1.0f};

    SceneObject& lightObject = world.CreateObject("Light");
    lightObject.GetTransform().SetEuler({50.0f, -30.0f, 0.0f});
    lightObject.Attach<Light>();

    auto& lighting = world.CreateObject("Lighting").Attach<SceneLighting>();
    lighting.fog = true;
    lighting.fogStart = 20.0f;
    lighting.fogEnd = 40.0f;

    std::vector<std::shared_ptr<Material>> materials;
    const Color colours[] = {{0.9f, 0.5f, 0.2f}, {0.3f, 0.7f, 0.4f}, {0.4f, 0.5f, 0.9f}, {0.8f, 0.8f, 0.7f}};
    for (const Color& colour : colours) {
        auto material = std::make_shared<Material>("Lit");
        material->SetColor("_Color", colour);
        material->SetColor("_OutlineColor", Color::Black);
        materials.push_back(material);
    }
    const char* shapes[] = {"Box", "Sphere", "Cylinder"};
    for (int i = 0; i < kMeshes; ++i) {
        SceneObject& object = world.CreateObject("Mesh " + std::to_string(i));
        const int column = i % 10, row = i / 10;
        object.GetTransform().SetPosition({(static_cast<float>(column) - 4.5f) * 1.2f,
                                           (static_cast<float>(row) - 9.5f) * 1.2f,
                                           static_cast<float>(i % 3)});
        object.GetTransform().SetEuler(
            {static_cast<float>(i * 7 % 90), static_cast<float>(i * 13 % 360), 0.0f});
        object.Attach<MeshHolder>().primitive = shapes[i % 3];
        auto& renderer = object.Attach<ModelRenderer>();
        renderer.SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
        renderer.outlined = true;
    }
}

// Render settings for the benchmark: full scale, no multisampling, no v-sync, no cap.
RenderSettings BenchSettings() {
    RenderSettings settings;
    settings.SetVSyncCount(0);
    settings.SetTargetFrameRate(-1);
    return settings;
}

void EngineCpu(benchmark::State& state) {
    const gl::GlApi null = gl::GlApi::Null();
    std::string error;
    auto device = gl::GlDevice::Create(null, error);
    HeadlessScreenBackend screenBackend;
    Screen screen(&screenBackend);
    RenderSettings settings = BenchSettings();
    World world(std::make_unique<HeadlessBackend>());
    RenderSystem renderer(device.get(), &settings, &screen);
    world.AddSystem(renderer);
    BuildScene(world);
    for (int i = 0; i < 4; ++i)
        world.Step();
    if (renderer.Frame().opaque.size() != kMeshes) state.SkipWithError("the scene did not produce 200 items");

    for (auto _ : state)
        world.Step();
    state.counters["items"] = static_cast<double>(renderer.Frame().opaque.size());
    world.RemoveSystem(renderer);
    world.Shutdown();
}

// One window for every GL benchmark run, so the runs measure frames rather than window set-up.
SdlBackend* SharedWindow(benchmark::State& state) {
    static std::string error;
    static std::unique_ptr<SdlBackend> window = SdlBackend::Open({kWidth, kHeight, "render_frame"}, error);
    if (!window) state.SkipWithError(error.c_str());
    return window.get();
}

// Lends the shared window to a world, which would otherwise own (and close) it.
class BorrowedWindow final : public Backend {
public:
    explicit BorrowedWindow(SdlBackend& window) : _window(window) {}
    bool PollEvents(World& world) override { return _window.PollEvents(world); }
    double FrameSeconds() override { return _window.FrameSeconds(); }
    void Present(World& world) override { _window.Present(world); }
    bool Headless() const override { return false; }

private:
    SdlBackend& _window;
};

void EngineMinusGl(benchmark::State& state) {
    SdlBackend* window = SharedWindow(state);
    if (!window) return;
    SdlBackend& sdl = *window;
    gl::GlCallTimer timer;
    const gl::GlApi timed = gl::TimedGlApi(sdl.Gl(), timer);
    std::string error;
    auto device = gl::GlDevice::Create(timed, error);
    SdlScreen screenBackend(sdl.Window());
    Screen screen(&screenBackend);
    RenderSettings settings = BenchSettings();
    sdl.SetVSyncCount(0);
    World world(std::make_unique<BorrowedWindow>(sdl));
    RenderSystem renderer(device.get(), &settings, &screen);
    BuildScene(world);
    for (int i = 0; i < 4; ++i) {
        renderer.OnRender(world);
        sdl.Present(world);
    }

    double renderSeconds = 0.0;
    timer = {};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.OnRender(world);
        renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sdl.Present(world);
    }
    const double frames = static_cast<double>(state.iterations());
    const double glSeconds = static_cast<double>(timer.nanoseconds) * 1e-9;
    state.counters["engine_ms"] = (renderSeconds - glSeconds) / frames * 1e3;
    state.counters["gl_ms"] = glSeconds / frames * 1e3;
    state.counters["gl_calls"] = static_cast<double>(timer.calls) / frames;
    device.reset();
    world.Shutdown();
}

void Llvmpipe(benchmark::State& state) {
    SdlBackend* window = SharedWindow(state);
    if (!window) return;
    SdlBackend& sdl = *window;
    SdlScreen screenBackend(sdl.Window());
    Screen screen(&screenBackend);
    RenderSettings settings = BenchSettings();
    World world(std::make_unique<BorrowedWindow>(sdl));
    RenderSystem renderer(&sdl.Device(), &settings, &screen);
    world.AddSystem(renderer);
    BuildScene(world);
    for (int i = 0; i < 4; ++i)
        world.Step();

    for (auto _ : state)
        world.Step();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    world.RemoveSystem(renderer);
    world.Shutdown();
}

BENCHMARK(EngineCpu)->Name("RenderFrame/EngineCpu")->Unit(benchmark::kMillisecond);
BENCHMARK(EngineMinusGl)->Name("RenderFrame/EngineMinusGl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Llvmpipe)->Name("RenderFrame/Llvmpipe")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
