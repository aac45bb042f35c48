// Start-up cost of a pool: 60 copies of a path-block-sized object (a root with 16 parts, each part
// a component with numbers, a list and references into the block), made by cloning one inactive
// prototype, against building each copy from the template's JSON. Reports the time for all 60.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/ObjectCloner.h"
#include "engine/serialize/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class BenchPart : public engine::Component {
    ENGINE_TYPE_NAME("Bench.Clone.Part")
public:
    int kind = 0;
    float weight = 1.0f;
    std::vector<engine::Vector3> points;
    engine::Ref<engine::SceneObject> block;
    engine::Ref<BenchPart> next;
};

} // namespace

ENGINE_REFLECT(BenchPart, "Bench.Clone.Part", engine::Component) {
    type.Field("kind", &BenchPart::kind);
    type.Field("weight", &BenchPart::weight);
    type.Field("points", &BenchPart::points);
    type.Field("block", &BenchPart::block);
    type.Field("next", &BenchPart::next);
}

namespace {

constexpr int Copies = 60;
constexpr int Parts = 16;

std::string BlockJson() {
    std::string children;
    for (int i = 0; i < Parts; ++i) {
        if (i) children += ",";
        children +=
            R"({"id": "p)" + std::to_string(i) + R"(", "position": [0, 0, )" + std::to_string(i) +
            R"(], "components": [{"$type": "Bench.Clone.Part", "kind": )" + std::to_string(i) +
            R"(, "points": [[0, 0, 0], [1, 0, 0], [1, 1, 0]], "block": {"$ref": "root"}, "next": {"$ref": "p)" +
            std::to_string((i + 1) % Parts) + R"("}}]})";
    }
    return R"({"id": "root", "name": "Block", "children": [)" + children + "]}";
}

struct Fixture {
    engine::World world{std::make_unique<engine::HeadlessBackend>()};
    engine::serialize::SceneLoader loader{world, engine::serialize::ContentFiles(".")};
    std::string json = BlockJson();
    ~Fixture() { world.Shutdown(); }
};

void ClonePrototype(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.world.OpenScene("Bench", 1);
        engine::SceneObject* prototype =
            f.loader.InstantiateTemplateText(f.json, "Block.json", engine::serialize::Placement().Inactive());
        state.ResumeTiming();
        for (int i = 0; i < Copies; ++i)
            benchmark::DoNotOptimize(&engine::serialize::CloneObject(
                *prototype, engine::serialize::Placement().At(engine::Vector3(0, 0, i * 16.0f))));
    }
}

void BuildFromTemplate(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.world.OpenScene("Bench", 1);
        state.ResumeTiming();
        for (int i = 0; i < Copies; ++i)
            benchmark::DoNotOptimize(f.loader.InstantiateTemplateText(
                f.json, "Block.json", engine::serialize::Placement().At(engine::Vector3(0, 0, i * 16.0f))));
    }
}

BENCHMARK(ClonePrototype)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFromTemplate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
