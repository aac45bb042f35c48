// The UI's share of a frame with a settings-sized page: 40 rows of a label, a button and a slider
// (about 200 elements) under one style sheet, at 540×960.
//
// How to read it (--benchmark_repetitions=5 --benchmark_report_aggregates_only=true, medians):
// - UiFrame/Steady: nothing changed since the last frame; the UI only paints the page into the
//   overlay batch. "allocs_per_frame" should be 0.
// - UiFrame/AfterChange: one class changes on one element every frame (a hover, a tab switch),
//   so the whole page is cascaded and laid out again before it is painted.

#include "AllocationCounter.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kRows = 40;

const char* kSheet = R"(
.page { flex-grow: 1; padding: 40px; background-color: rgba(10, 12, 20, 0.8); }
.row { flex-direction: row; align-items: center; height: 40px; margin-bottom: 4px; }
.row.odd { background-color: rgba(255, 255, 255, 0.05); }
.name { width: 40%; font-size: 28px; color: #f0f0f0; }
.button { width: 20%; height: 36px; border-radius: 12px; background-color: #3f7f4f; color: white;
          font-size: 24px; text-align: middle-center; }
.button:hover { background-color: #4f9a60; }
.slider { flex-grow: 1; height: 36px; justify-content: center; margin-left: 20px; }
.slider-track { height: 8px; background-color: #555d6e; border-radius: 4px; }
.slider-dragger { top: -12px; width: 32px; height: 32px; border-radius: 16px; background-color: #ffd27a; }
.highlight { border: 2px #ffd27a; }
)";

std::string PageXml() {
    std::string xml = "<Layout><StyleSheet src=\"page.css\"/><Element name=\"page\" class=\"page\">";
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Element name=\"row" + n + "\" class=\"row" + (i % 2 ? " odd" : "") + "\">";
        xml += "<Label class=\"name\" text=\"Setting " + n + " · Настройка " + n + "\"/>";
        xml += "<Button class=\"button\" text=\"Reset\"/>";
        xml += "<Slider class=\"slider\" low=\"0\" high=\"100\" value=\"" + std::to_string(i * 2) + "\"/>";
        xml += "</Element>";
    }
    return xml + "</Element></Layout>";
}

struct Fixture {
    World world{std::make_unique<HeadlessBackend>(1.0 / 60.0)};
    UiSystem ui{world};
    render::OverlayBatch batch;

    Fixture() {
        auto page = LayoutDocument::Parse(PageXml(), "page.xml");
        LayoutDocument::Resolver resolver;
        resolver.sheet = [](const std::string&) -> std::shared_ptr<const StyleSheet> {
            return StyleSheet::Parse(kSheet, "page.css");
        };
        page->SetResolver(resolver);
        world.CreateObject("Page").Attach<UiDocument>().Load(page);
        ui.SetWindowSize(540, 960);
        for (int i = 0; i < 5; ++i) {
            world.Step();
            ui.Paint(batch, 540, 960);
        }
    }
};

void UiFrameSteady(benchmark::State& state) {
    Fixture f;
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) {
        f.ui.Paint(f.batch, 540, 960);
        benchmark::DoNotOptimize(f.batch.vertices.data());
    }
    const std::uint64_t allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = static_cast<double>(f.batch.vertices.size());
}

void UiFrameAfterChange(benchmark::State& state) {
    Fixture f;
    auto& document = *UiSystem::EnabledDocuments().front();
    auto row = document.Root()->Query("row7");
    for (auto _ : state) {
        row->ToggleClass("highlight");
        f.ui.Paint(f.batch, 540, 960);
        benchmark::DoNotOptimize(f.batch.vertices.data());
    }
}

BENCHMARK(UiFrameSteady)->Name("UiFrame/Steady");
BENCHMARK(UiFrameAfterChange)->Name("UiFrame/AfterChange");

} // namespace

BENCHMARK_MAIN();
