// The "Game" scene in a run, headless: the cat auto-plays along the live path (the path grows
// and cleans up behind it, bonuses stand on it, stamina drains and refills, the run camera
// follows), and the cold start of the game up to the end of the first frame of the cave.
//
// How to read it (Release, --benchmark_repetitions=5 --benchmark_report_aggregates_only=true,
// take the medians):
// - RunFrame/Steady: µs per frame in steady state; "allocs_per_frame" counts heap allocations
//   per frame after the warm-up. We aim for at most 50 µs and 0. Steady state is where the run's
//   pools have met their peaks: the warm-up goes on until QuietFrames frames in a row made no
//   heap allocation, or MaxWarmupFrames have passed; "warmup_frames" says how long it took.
// - RunFrame/ColdStart: ms from an empty world to the end of the first frame of the "Game"
//   scene (start-up scene, level load, the cave's first frame). We aim for at most 150 ms; the
//   first repetition is the truly cold one (later ones find the process's caches warm).
//
// Until the committed scene holds the whole cat and the run's path reference, the benchmark runs
// on a content copy that supplies them, as tests/app/run_script.cmake does.

#include "bench/AllocationCounter.h"
#include "bench/HeadlessGame.h"

#include "engine/toolkit/Messages.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/run/GameController.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>

namespace {

// The pools (routine frames and scene objects, bonus copies and their icons, colliders, the
// decorations' particle buffers) grow while the run meets more of them alive at once than before;
// a long quiet stretch says they have met their peaks. At 60 frames a second, 40000 frames are
// about eleven minutes of play.
constexpr int MinWarmupFrames = 4000;
constexpr int QuietFrames = 40000;
constexpr int MaxWarmupFrames = 300000;
constexpr int MaxIntroFrames = 2000;

// A folder removed when the process ends.
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The source content, copied once per process, with the whole cat and the path reference.
const std::filesystem::path& RunContent() {
    static const TemporaryFolder folder{[] {
        const std::filesystem::path source = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
        const std::filesystem::path copy =
            std::filesystem::temp_directory_path() / ("cave-paws-run-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(copy);
        std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path sceneFile = copy / "scenes" / "Game.json";
        nlohmann::ordered_json scene = nlohmann::ordered_json::parse(std::ifstream(sceneFile));
        const std::function<void(nlohmann::ordered_json&)> patch = [&](nlohmann::ordered_json& object) {
            if (object.value("template", "") == "Templates/CatModel.json")
                object["template"] = "Templates/Cat.json";
            if (object.value("id", "") == "gameController")
                for (auto& component : object["components"])
                    if (component.value("$type", "") == "Healpers.Game.GameController" &&
                        !component.contains("pathController"))
                        component["pathController"] = {{"$ref", "pathController"},
                                                       {"component", "Objects.Cave.Path.PathController"}};
            if (object.contains("children"))
                for (auto& child : object["children"])
                    patch(child);
        };
        for (auto& object : scene["objects"])
            patch(object);
        std::ofstream(sceneFile) << scene.dump(2);
        return copy;
    }()};
    return folder.path;
}

void SteadyRunFrame(benchmark::State& state) {
    bench::HeadlessGame game(RunContent());
    if (!game.ReachGameScene()) {
        state.SkipWithError("the \"Game\" scene did not load");
        return;
    }
    auto* run = game.world.FindFirst<Healpers::Game::GameController>();
    auto* cat = game.world.FindFirst<Entities::Player::PlayerController>();
    if (!run || !cat) {
        state.SkipWithError("no run controller or no run cat in the scene");
        return;
    }
    engine::toolkit::Messages::Send("ON_START");
    for (int i = 0; i < MaxIntroFrames && !cat->IsRunActive(); ++i)
        game.world.Step();
    // Auto-play's moves refill what the drain takes, so the run goes on for the whole benchmark.
    run->staminaComponent->drainRate = 1.0f;
    Managers::Events::PlayerEvents::RaiseAutoMoveChange();
    int warmup = 0;
    int quiet = 0;
    while (warmup < MaxWarmupFrames && (warmup < MinWarmupFrames || quiet < QuietFrames)) {
        const std::uint64_t before = bench::Allocations();
        game.world.Step();
        ++warmup;
        quiet = bench::Allocations() == before ? quiet + 1 : 0;
    }

    const int startZ = cat->GetCurrentPathZ();
    bench::TraceAllocationsFromHere();
    const std::uint64_t allocationsBefore = bench::Allocations();
    for (auto _ : state)
        game.world.Step();
    bench::StopTracingAllocations();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - allocationsBefore) / frames;
    state.counters["blocks_run"] = cat->GetCurrentPathZ() - startZ;
    state.counters["warmup_frames"] = warmup;
    state.counters["alive"] = Managers::GameLogicManager::IsGameEnd() || !cat->IsRunActive() ? 0 : 1;
}

void ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench::HeadlessGame game;
        if (!game.ReachGameScene()) {
            state.SkipWithError("the \"Game\" scene did not load");
            return;
        }
        game.world.Step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(SteadyRunFrame)->Name("RunFrame/Steady")->Unit(benchmark::kMicrosecond);
BENCHMARK(ColdStart)
    ->Name("RunFrame/ColdStart")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
