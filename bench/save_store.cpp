// SaveData on a progress store of 50 small entries: serialise the whole store, encipher it,
// write it to a temporary file with fsync and rename it over the save file.
// Reports the median per call (Google Benchmark's repetitions) and the slowest call seen.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

struct BenchCoins {
    int coins = 0;
    std::string name = "cat";
};

} // namespace

ENGINE_REFLECT(BenchCoins, "Bench.Coins") {
    type.Field("coins", &BenchCoins::coins);
    type.Field("name", &BenchCoins::name);
}

namespace {

void SaveDataFiftyEntries(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "cave-paws-bench-save";
    fs::remove_all(folder);
    engine::platform::Application::SetDataFolderOverride(folder);
    Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
    engine::World world(std::make_unique<engine::HeadlessBackend>());
    auto& save = world.CreateObject("GameSaveManager").Attach<Managers::GameSaveManager>();
    for (int i = 0; i < 49; ++i) {
        if (i % 2) save.SaveData(Managers::SaveFileType::Progress, "part_" + std::to_string(i), BenchCoins{i});
        else save.SaveData(Managers::SaveFileType::Progress, "value_" + std::to_string(i), i);
    }
    double slowest = 0.0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        save.SaveData(Managers::SaveFileType::Progress, "PlayerData", BenchCoins{++n});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
    }
    state.counters["max_ms"] = slowest * 1000.0;
    world.Shutdown();
    fs::remove_all(folder);
}

BENCHMARK(SaveDataFiftyEntries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
