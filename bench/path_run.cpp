// What the live path costs in steady play.
//
// How to read it:
// - Path/RunMove: one move of a run on a 60-entry path in steady state (about 47 live platforms):
//   the cat steps forward, one block is requested at the far end (which steps the light), the
//   blocks left behind go back to their pools, and one frame runs, so that the block of an
//   earlier move is placed and its walls built. Time and "allocs" are per move; the block
//   builder's routines (their coroutine frames and the grid's node) account for what it allocates.
// - Path/SinkingPass: one stamina change with 47 live platforms, 8 of them behind the cat and
//   sinking: the raise and the sinking pass, per frame. We aim for 0 allocations.

#include "bench/AllocationCounter.h"

#include "engine/assets/ContentAssets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/services/UserInterfaceEvents.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/player/PlayerController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using Objects::Cave::PathSystem;
using Objects::Cave::Path::PathController;
using Objects::Cave::SO::CaveBiomeAsset;
using Objects::Cave::SO::CaveType;
using Objects::Cave::SO::PathDataAsset;

class BenchCat : public Entities::Player::PlayerController {
    ENGINE_TYPE_NAME("Bench.PathCat")
public:
    int pathZ = 0;
    int GetCurrentPathZ() const override { return pathZ; }
};

// A data asset holding a new record of T, as the data loader would make it.
template <class T> engine::AssetRef<engine::DataAsset> Record(T*& record) {
    auto asset = std::make_shared<engine::DataAsset>(engine::reflect::TypeOf<T>());
    record = asset->template As<T>();
    engine::AssetRef<engine::DataAsset> ref;
    ref.SetAddress("Path/Bench.json");
    ref.SetResolved(asset);
    return ref;
}

engine::AssetRef<engine::DataAsset> Asset(engine::World& world, CaveType type, const char* primitive) {
    PathDataAsset* asset = nullptr;
    auto ref = Record(asset);
    asset->pathData.caveType = type;
    engine::SceneObject& prototype = world.CreateInactiveObject(primitive);
    auto& filter = prototype.Attach<engine::render::MeshHolder>();
    filter.primitive = primitive;
    asset->pathData.pathObjectData.filter = &filter;
    asset->pathData.pathObjectData.offsetXDiapasons = {0.0f, 0.5f};
    asset->pathData.pathDecorationData.filter = &filter;
    asset->pathData.pathDecorationData.offsetDiapasons = {4.0f, 4.0f};
    return ref;
}

engine::AssetRef<engine::DataAsset> Biome(engine::World& world, const char* name, float chance) {
    CaveBiomeAsset* biome = nullptr;
    auto ref = Record(biome);
    biome->SetAssetName(name);
    biome->biomeMaterial.SetResolved(std::make_shared<engine::render::MaterialAsset>(
        std::make_shared<engine::render::Material>(), nullptr));
    biome->platformBlocks.pathDates = {Asset(world, CaveType::Platform, "Box")};
    biome->wallTemplates.pathDates = {Asset(world, CaveType::Wall, "Cylinder")};
    biome->biomeDistance = 30;
    biome->biomeChance = chance;
    return ref;
}

engine::AssetRef<engine::TemplateAsset> Template(const char* address, const char* text) {
    engine::AssetRef<engine::TemplateAsset> ref;
    ref.SetAddress(address);
    ref.SetResolved(std::make_shared<engine::TemplateAsset>(nlohmann::ordered_json::parse(text)));
    return ref;
}

// A running path: initial path built, the cat at block `catZ`.
struct RunPath {
    engine::World world{std::make_unique<engine::HeadlessBackend>(1.0 / 60.0)};
    engine::serialize::SceneLoader loader{
        world, engine::serialize::ContentFiles(std::filesystem::temp_directory_path())};
    PathController* controller = nullptr;
    BenchCat* cat = nullptr;

    RunPath() {
        auto& light = world.CreateObject("Sun").Attach<engine::render::Light>();
        cat = &world.CreateInactiveObject("Cat").Attach<BenchCat>();
        engine::SceneObject& path = world.CreateInactiveObject("Path");
        controller = &path.Attach<PathController>();
        controller->directionalLight = &light;
        auto& system = path.Attach<PathSystem>();
        system.objectTemplate =
            Template("Block.json", R"({"components": [{"$type": "Engine.Render.MeshHolder"},
                                                          {"$type": "Engine.Render.ModelRenderer"}]})");
        system.particleEffectObject = Template("Effect.json", R"({"components": [
            {"$type": "Engine.Render.ParticleSystem"}, {"$type": "Objects.Cave.Logic.ParticleEffectController"}]})");
        system.pathController = controller;
        system.biomes = {Biome(world, "Amber", 50.0f), Biome(world, "Moss", 50.0f)};
        system.poolSize = 60;
        path.SetActive(true);
        controller->OnPlayerUpdated(cat);
        for (int frame = 0; frame < 20; ++frame)
            world.Step();
    }

    void Move() {
        cat->pathZ += 1;
        cat->GetTransform().SetPosition({1.0f, 4.1f, static_cast<float>(cat->pathZ)});
        controller->BuildNextBlock(false);
        controller->CleanupOldBlocks(cat->GetTransform().Position());
    }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_RunMove(benchmark::State& state) {
    RunPath path;
    for (int move = 0; move < 100; ++move) {
        path.Move();
        path.world.Step();
    }
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) {
        path.Move();
        path.world.Step();
    }
    ReportAllocations(state, before);
    state.counters["live"] = static_cast<double>(path.controller->ActivePlatforms().size());
}
BENCHMARK(BM_RunMove)->Name("Path/RunMove");

void BM_SinkingPass(benchmark::State& state) {
    RunPath path;
    for (int move = 0; move < 20; ++move) {
        path.Move();
        path.world.Step();
    }
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state)
        Managers::Events::UserInterfaceEvents::RaiseStaminaChange(50.0f);
    ReportAllocations(state, before);
    state.counters["live"] = static_cast<double>(path.controller->ActivePlatforms().size());
}
BENCHMARK(BM_SinkingPass)->Name("Path/SinkingPass");

} // namespace

BENCHMARK_MAIN();
