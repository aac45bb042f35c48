/*
 * Builds a headless world around a seeded random generator, a log capture and a private folder,
 * and takes them down in reverse dependence. Time passes only as the test steps frames.
 */
#include "engine/testing/TestWorld.h"

#include "engine/math/Random.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace engine::testing {

namespace {
// The process id keeps concurrent test processes apart and the counter keeps worlds within one
// process apart; a leftover folder of the same name is emptied first.
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("cave-paws-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
} // namespace

TestWorld::TestWorld(double frameSeconds, std::uint32_t seed) {
    auto backend = std::make_unique<HeadlessBackend>(frameSeconds);
    // The raw pointer is taken before the world receives ownership, so it is valid only while the
    // world lives.
    _backend = backend.get();
    _logs = std::make_shared<CaptureSink>();
    Log::AddSink(_logs);
    Random::Seed(seed);
    _dataFolder = MakeTempFolder();
    _world = std::make_unique<World>(std::move(backend));
}

TestWorld::~TestWorld() {
    // The world goes first, while its log sink and data folder still exist.
    _world.reset();
    Log::RemoveSink(_logs);
    Random::ClearScript();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void TestWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) _world->Step();
}

void TestWorld::StepSeconds(double seconds) {
    // The small tolerance absorbs rounding: ten frames of 0.01 can sum to just under 0.1, which
    // would otherwise cost an eleventh frame.
    const double end = _world->Time().realSinceStart + seconds - 1e-9;
    while (_world->Time().realSinceStart < end) _world->Step();
}

} // namespace engine::testing
