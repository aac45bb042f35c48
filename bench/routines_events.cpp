// What resuming a waiting routine and raising a handler list cost.
//
// How to read it:
// - Routines/NextFrame: a headless world whose 1,000 components each run a routine that waits
//   for the next frame in a loop; "per_routine" is one frame's time / 1,000. Routines/Reference
//   is the same world without the routines (same objects, same components, so the same step
//   calls); the resume cost of one routine is the difference of the two "per_routine" figures.
//   Routines/EmptyWorld is the fixed cost of a frame with nothing in it.
// - Raise/*: one raise of a list of 10 handlers, per raise (the time column) and per handler.
//   Plain members are bound to an ordinary object; component members to engine objects, whose
//   liveness each raise checks.
// "allocs" is the heap allocations per frame or per raise; we aim for 0.

#include "bench/AllocationCounter.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRoutines = 1000;
constexpr int kHandlers = 10;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmupFrames = 8;

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                  benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------- routines

class Ticker final : public engine::Component {
    ENGINE_TYPE_NAME("Bench.Ticker")

public:
    // Counts frames for as long as its object lives.
    engine::Routine Tick() {
        for (;;) {
            ++_ticks;
            co_await engine::NextFrame();
        }
    }
    int Ticks() const { return _ticks; }

private:
    int _ticks = 0;
};

void RunRoutineWorld(benchmark::State& state, bool withRoutines) {
    engine::World world(std::make_unique<engine::HeadlessBackend>(kFrameSeconds));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kRoutines; ++i) {
        Ticker& ticker = world.CreateObject("Ticker").Attach<Ticker>();
        if (withRoutines) ticker.StartRoutine(ticker.Tick());
        tickers.push_back(&ticker);
    }
    for (int i = 0; i < kWarmupFrames; ++i)
        world.Step();

    const int ticksBefore = tickers.back()->Ticks();
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state)
        world.Step();
    ReportAllocations(state, before);

    if (withRoutines && tickers.back()->Ticks() - ticksBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a routine did not resume once per frame");
    state.counters["per_routine"] = benchmark::Counter(
        kRoutines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RoutinesNextFrame(benchmark::State& state) {
    RunRoutineWorld(state, true);
}
void RoutinesReference(benchmark::State& state) {
    RunRoutineWorld(state, false);
}

void RoutinesEmptyWorld(benchmark::State& state) {
    engine::World world(std::make_unique<engine::HeadlessBackend>(kFrameSeconds));
    for (int i = 0; i < kWarmupFrames; ++i)
        world.Step();
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state)
        world.Step();
    ReportAllocations(state, before);
}

BENCHMARK(RoutinesNextFrame)->Name("Routines/NextFrame");
BENCHMARK(RoutinesReference)->Name("Routines/Reference");
BENCHMARK(RoutinesEmptyWorld)->Name("Routines/EmptyWorld");

// ---------------------------------------------------------------- handler lists

// An ordinary object with a handler.
struct Counter {
    int sum = 0;
    void OnValue(int value) { sum += value; }
};

// An engine object with a handler; raises check that it is still alive.
class Listener final : public engine::Component {
    ENGINE_TYPE_NAME("Bench.Listener")

public:
    void OnValue(int value) { _sum += value; }
    int Sum() const { return _sum; }

private:
    int _sum = 0;
};

// Owns an event, so it is the one allowed to raise it.
class Announcer {
public:
    engine::Event<Announcer, int> valueChanged;
    void Announce(int value) { valueChanged.Raise(value); }
};

void ReportPerHandler(benchmark::State& state) {
    state.counters["per_handler"] = benchmark::Counter(
        kHandlers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Raise> void TimeRaises(benchmark::State& state, Raise&& raise) {
    for (int i = 0; i < kWarmupFrames; ++i)
        raise(i);
    const std::uint64_t before = bench::Allocations();
    int value = 0;
    for (auto _ : state) {
        raise(++value & 7);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    ReportPerHandler(state);
}

void RaiseListPlainMembers(benchmark::State& state) {
    std::vector<Counter> counters(kHandlers);
    engine::HandlerList<int> list;
    for (Counter& c : counters)
        list.Add(&c, &Counter::OnValue);
    TimeRaises(state, [&](int v) { list.Invoke(v); });
    benchmark::DoNotOptimize(counters.front().sum);
}

void RaiseListComponentMembers(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener>> listeners;
    engine::HandlerList<int> list;
    for (int i = 0; i < kHandlers; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        list.Add(listeners.back().get(), &Listener::OnValue);
    }
    TimeRaises(state, [&](int v) { list.Invoke(v); });
    benchmark::DoNotOptimize(listeners.front()->Sum());
}

void RaiseListLambdas(benchmark::State& state) {
    std::vector<int> sums(kHandlers);
    engine::HandlerList<int> list;
    for (int& sum : sums)
        list.Add([&sum](int v) { sum += v; });
    TimeRaises(state, [&](int v) { list.Invoke(v); });
    benchmark::DoNotOptimize(sums.front());
}

void RaiseEventComponentMembers(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener>> listeners;
    Announcer announcer;
    for (int i = 0; i < kHandlers; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        announcer.valueChanged.Add(listeners.back().get(), &Listener::OnValue);
    }
    TimeRaises(state, [&](int v) { announcer.Announce(v); });
    benchmark::DoNotOptimize(listeners.front()->Sum());
}

void RaiseEventLambdas(benchmark::State& state) {
    std::vector<int> sums(kHandlers);
    Announcer announcer;
    for (int& sum : sums)
        announcer.valueChanged.Add([&sum](int v) { sum += v; });
    TimeRaises(state, [&](int v) { announcer.Announce(v); });
    benchmark::DoNotOptimize(sums.front());
}

BENCHMARK(RaiseListPlainMembers)->Name("Raise/HandlerList/PlainMembers");
BENCHMARK(RaiseListComponentMembers)->Name("Raise/HandlerList/ComponentMembers");
BENCHMARK(RaiseListLambdas)->Name("Raise/HandlerList/Lambdas");
BENCHMARK(RaiseEventComponentMembers)->Name("Raise/Event/ComponentMembers");
BENCHMARK(RaiseEventLambdas)->Name("Raise/Event/Lambdas");

} // namespace

BENCHMARK_MAIN();
