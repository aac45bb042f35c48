// The run in a real window at 540×960, drawn by whatever GL the display offers (under xvfb-run:
// Mesa's software rasterizer), the game set up as `cave-paws` sets it up: the "Game" scene, a
// run started with "ON_START" and played on auto-play, v-sync and the frame limiter off so the
// figure is what the machine reaches, not what the limiter allows.
//
// How to read it (xvfb-run -a -s "-screen 0 1280x1280x24", Release,
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true, take the medians):
// - WindowRun/Quality/level:N/aa:A: "fps" of the run at quality level N of
//   content/config/quality.json (0 is the lowest; the default level is the one the file names)
//   with the player's anti-aliasing choice A (0 = one sample, the default; 2 = four), both set
//   through the settings manager as the graphics tab sets them, so the player's choice wins over
//   the level's own sample count as it does in the game. We aim for at least 60 fps at the
//   defaults (aa:0 at the default level); aa:2 shows what four samples cost.
// - WindowRun/ColdStart: ms from an empty process state to the end of the first drawn frame of
//   the cave (the window and GL context included; headless, see RunFrame/ColdStart).
// - WindowRun/Passes/level:N/aa:A: the same run with every pass of the GL device closed by a wait for the
//   driver; "<pass>_ms" is the mean wall time of that pass per frame ("other_ms" the rest of the
//   frame: game, UI layout, swap). The waits cost the frame its overlap, so "fps" here is lower
//   than WindowRun/Quality's; read it for where the frame goes, not for how fast it is.
//   "<pass>_cpu_ms" is the CPU time of the whole process in that pass (the rasterizer's threads
//   included; steadier than wall time on a loaded machine); "<pass>_draws" and "<pass>_tris" are the draw
//   calls and triangles that pass sent per frame.
// - "cpu_ms": CPU time of the whole process per frame, every rasterizer thread included.
// - "peak_rss_mib": the process's peak resident memory so far (the run's peak, window and GL
//   included).

#include "bench/HeadlessGame.h"

#include "engine/backend/sdl/GlDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlScreen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/Messages.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/run/GameController.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int MaxIntroFrames = 3000;
constexpr int WarmupFrames = 60;

// CPU time of every thread of the process (the software rasterizer's included), in ms: on a
// loaded machine it moves far less than wall time, so it is the figure to compare changes by.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1.0;
}

// The game in a window: what app/main.cpp sets up, over the source tree's content.
struct WindowedGame {
    std::filesystem::path content = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    std::filesystem::path data;
    std::optional<engine::platform::AppConfig> config;
    engine::SdlBackend* window = nullptr;
    std::unique_ptr<engine::World> world;
    std::optional<engine::SdlScreen> screen;
    std::unique_ptr<engine::render::RenderSystem> renderer;
    std::unique_ptr<engine::input::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    std::unique_ptr<engine::physics::PhysicsSystem> physics;
    engine::animation::AnimationSystem animation;
    std::unique_ptr<Game::GameStartup> game;

    bool Open(std::string& error) {
        data =
            std::filesystem::temp_directory_path() / ("cave-paws-window-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        engine::platform::Application::SetDataFolderOverride(data);
        engine::Assets::SetContentRoot(content);
        config = engine::platform::AppConfig::Load(content / "config" / "app.json");
        if (!config) return (error = "no app config"), false;
        engine::platform::Application::SetProductName(config->ProductName());
        engine::render::RenderSettings::Current().LoadQualityLevels(content / "config" / "quality.json");
        auto sdl = engine::SdlBackend::Open({Width, Height, config->ProductName()}, error);
        if (!sdl) return false;
        window = sdl.get();
        world = std::make_unique<engine::World>(std::move(sdl));
        screen.emplace(window->Window());
        engine::render::Screen::Current().UseBackend(&*screen);
        renderer = std::make_unique<engine::render::RenderSystem>(&window->Device());
        world->AddSystem(*renderer);
        input = std::make_unique<engine::input::InputSystem>(*world);
        ui = std::make_unique<engine::ui::UiSystem>(*world, renderer.get(), input.get());
        physics = std::make_unique<engine::physics::PhysicsSystem>(*world);
        world->AddSystem(animation);
        game = std::make_unique<Game::GameStartup>(*world, *config, content);
        if (!game->Start()) return (error = "the game did not start"), false;
        for (int i = 0; i < bench::MaxStartupFrames && world->ActiveScene().Name() != "Game"; ++i)
            world->Step();
        if (world->ActiveScene().Name() != "Game") return (error = "the \"Game\" scene did not load"), false;
        return true;
    }
    ~WindowedGame() {
        game.reset();
        if (world) {
            world->Shutdown();
            world->RemoveSystem(animation);
            if (renderer) world->RemoveSystem(*renderer);
        }
        engine::render::Screen::Current().UseBackend(nullptr);
        std::error_code ignored;
        if (!data.empty()) std::filesystem::remove_all(data, ignored);
    }
};

// Opens the game, starts a run on auto-play at the benchmark's quality level, and warms it up.
void WindowRun(benchmark::State& state, bool timePasses) {
    WindowedGame run;
    std::string error;
    if (!run.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* cat = run.world->FindFirst<Entities::Player::PlayerController>();
    auto* controller = run.world->FindFirst<Healpers::Game::GameController>();
    if (!cat || !controller) {
        state.SkipWithError("no cat or no run controller in the scene");
        return;
    }
    engine::toolkit::Messages::Send("ON_START");
    for (int i = 0; i < MaxIntroFrames && !cat->IsRunActive(); ++i)
        run.world->Step();
    // The settings applied at start set the limiter; the figure is the machine's, not the limit.
    auto* settings = engine::toolkit::Managers::Find<Managers::SettingsManager>();
    if (!settings) {
        state.SkipWithError("no settings manager in the scene");
        return;
    }
    settings->SetAntiAliasing(static_cast<int>(state.range(1)));
    settings->SetQualityLevel(static_cast<int>(state.range(0)));
    // The window takes a level's v-sync and frame rate over from the next drawn frame: one frame
    // first, so the limiter is switched off after that, not before (the lowest level caps at 30).
    run.world->Step();
    run.window->SetVSyncCount(0);
    run.window->SetTargetFrameRate(0);
    controller->staminaComponent->drainRate = 1.0f;
    Managers::Events::PlayerEvents::RaiseAutoMove(true);
    for (int i = 0; i < WarmupFrames; ++i)
        run.world->Step();
    engine::gl::GlDevice& device = run.window->Device();
    device.TimePasses(timePasses);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state)
        run.world->Step();
    state.counters["cpu_ms"] =
        (ProcessCpuMs() - cpuStart) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (timePasses) {
        const engine::gl::GlPassTimes& times = device.PassTimes();
        const double frames = static_cast<double>(std::max<std::uint64_t>(1, times.frames));
        double passes = 0.0;
        for (std::size_t i = 0; i < engine::gl::GlPassTimes::Count; ++i) {
            const double ms = static_cast<double>(times.nanoseconds[i]) / 1e6 / frames;
            passes += ms;
            const std::string name = engine::gl::GlPassTimes::Name(static_cast<engine::gl::GlPass>(i));
            state.counters[name + "_ms"] = ms;
            state.counters[name + "_cpu_ms"] = static_cast<double>(times.cpuNanoseconds[i]) / 1e6 / frames;
            state.counters[name + "_draws"] = static_cast<double>(times.draws[i]) / frames;
            state.counters[name + "_tris"] = static_cast<double>(times.triangles[i]) / frames;
        }
        const double total =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            frames;
        state.counters["other_ms"] = total - passes;
        device.TimePasses(false);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_mib"] = PeakResidentMiB();
    state.counters["alive"] = cat->IsRunActive() ? 1 : 0;
}

// From nothing to the end of the first drawn frame of the cave: window, GL context, start-up
// scene, level load.
void WindowColdStart(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WindowedGame run;
        std::string error;
        if (!run.Open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        run.world->Step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Every level with the player's default of one sample, and the default level with four.
void EveryLevelAndFourSamples(benchmark::internal::Benchmark* b) {
    b->ArgNames({"level", "aa"});
    for (int level = 0; level <= 3; ++level)
        b->Args({level, 0});
    b->Args({2, 2});
}

BENCHMARK(WindowColdStart)
    ->Name("WindowRun/ColdStart")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowRun, Quality, false)
    ->Name("WindowRun/Quality")
    ->Apply(EveryLevelAndFourSamples)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK_CAPTURE(WindowRun, Passes, true)
    ->Name("WindowRun/Passes")
    ->Apply(EveryLevelAndFourSamples)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
