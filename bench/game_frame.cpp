// The headless frame of the game's "Game" scene, set up as `cave-paws --headless` sets it up, and
// the same scene with extra objects the run will hold: 500 static model renderers and 500
// inactive pooled objects (each a mesh, a renderer and a particle system).
//
// How to read it (Release, --benchmark_repetitions=5 --benchmark_report_aggregates_only=true,
// take the medians):
// - GameFrame/Headless/0 is the scene alone, GameFrame/Headless/500 the scene with the extras.
//   The cost of one added object per frame is (median 500 - median 0) / 1,000; the extras run
//   also shows it as "ns_per_added_object" against the fastest plain run of the same process.
//   We aim for at most 20 ns.
// - "allocs_per_frame" counts heap allocations per frame in steady state (after a warm-up); we
//   aim for 0.

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace engine;

// Ten seconds of the scene: its first seconds still allocate once here and there (about a dozen
// times after the first 30 frames), which is not the steady state the counter is about.
constexpr int WarmupFrames = 600;

// The fastest per-frame time of the plain scene so far, in nanoseconds.
double g_plainFrameNs = std::numeric_limits<double>::infinity();

// The extras: `count` lit boxes that stand still, and `count` pooled copies switched off.
void AddExtras(bench::HeadlessGame& run, int count) {
    auto material = std::make_shared<render::Material>("Lit", "Extra");
    for (int i = 0; i < count; ++i) {
        SceneObject& object = run.world.CreateObject("Static " + std::to_string(i));
        object.GetTransform().SetPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
        object.Attach<render::MeshHolder>().primitive = "Box";
        object.Attach<render::ModelRenderer>().SetSharedMaterial(material);
    }
    SceneObject& pool = run.world.CreateObject("Pool");
    for (int i = 0; i < count; ++i) {
        SceneObject& object = run.world.CreateInactiveObject("Pooled " + std::to_string(i), &pool);
        object.Attach<render::MeshHolder>().primitive = "Box";
        object.Attach<render::ModelRenderer>().SetSharedMaterial(material);
        object.Attach<render::ParticleSystem>();
    }
}

void HeadlessGameFrame(benchmark::State& state) {
    const int extras = static_cast<int>(state.range(0));
    bench::HeadlessGame run;
    if (!run.ReachGameScene()) {
        state.SkipWithError("the \"Game\" scene did not load");
        return;
    }
    AddExtras(run, extras);
    for (int i = 0; i < WarmupFrames; ++i)
        run.world.Step();

    const std::uint64_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        run.world.Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    const double frameNs = seconds * 1e9 / frames;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - allocationsBefore) / frames;
    if (extras == 0) {
        g_plainFrameNs = std::min(g_plainFrameNs, frameNs);
    } else if (g_plainFrameNs < std::numeric_limits<double>::infinity()) {
        state.counters["ns_per_added_object"] = (frameNs - g_plainFrameNs) / (2.0 * extras);
    }
}

BENCHMARK(HeadlessGameFrame)->Name("GameFrame/Headless")->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
