// Model loading: every .glb under content/assets/Models read from memory and imported (the file
// read is left out; the asset system's part is a map look-up), and one whole load through the
// asset cache of all of them. Reports the model and triangle counts as counters, and each
// model's triangles on stderr once, so a run gives the figures the content notes ask for.
// CAVE_PAWS_CONTENT=folder measures another content folder than the source tree's.

#include "engine/assets/Assets.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelImport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct ModelFile {
    std::string address;
    std::vector<std::uint8_t> bytes;
};

const std::vector<ModelFile>& ContentModels() {
    static const std::vector<ModelFile> files = [] {
        if (const char* folder = std::getenv("CAVE_PAWS_CONTENT")) engine::Assets::SetContentRoot(folder);
        std::vector<ModelFile> out;
        const auto folder = engine::Assets::AssetRoot() / "Models";
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
            if (entry.path().extension() == ".glb") {
                std::ifstream in(entry.path(), std::ios::binary);
                out.push_back(
                    {std::filesystem::relative(entry.path(), engine::Assets::AssetRoot()).generic_string(),
                     {std::istreambuf_iterator<char>(in), {}}});
            }
        std::sort(out.begin(), out.end(),
                  [](const ModelFile& a, const ModelFile& b) { return a.address < b.address; });
        return out;
    }();
    return files;
}

std::size_t Triangles(const engine::render::ModelData& model) {
    std::size_t count = 0;
    for (const auto& mesh : model.meshes)
        for (int s = 0; s < mesh.mesh->SubmeshCount(); ++s)
            count += mesh.mesh->Triangles(s).size() / 3;
    return count;
}

void ImportAllContentModels(benchmark::State& state) {
    const auto& files = ContentModels();
    if (files.empty()) {
        state.SkipWithError("no .glb under content/assets/Models");
        return;
    }
    std::size_t triangles = 0;
    static bool listed = false;
    for (const ModelFile& file : files) {
        const std::size_t count = Triangles(engine::render::ImportModel(file.bytes, file.address));
        triangles += count;
        if (!listed) std::fprintf(stderr, "%s: %zu triangles\n", file.address.c_str(), count);
    }
    listed = true;
    for (auto _ : state)
        for (const ModelFile& file : files)
            benchmark::DoNotOptimize(engine::render::ImportModel(file.bytes, file.address));
    state.counters["models"] = static_cast<double>(files.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(ImportAllContentModels)->Unit(benchmark::kMillisecond);

// Through the catalog and the cache, file reads included: what the game pays at a scene load.
void LoadAllContentModelsByAddress(benchmark::State& state) {
    const auto& files = ContentModels();
    if (files.empty()) {
        state.SkipWithError("no .glb under content/assets/Models");
        return;
    }
    for (auto _ : state) {
        std::vector<engine::AssetHandle<engine::render::ModelAsset>> handles;
        for (const ModelFile& file : files) {
            handles.push_back(engine::Assets::LoadNow<engine::render::ModelAsset>(file.address));
            if (!handles.back().Result()) state.SkipWithError(handles.back().Error().c_str());
        }
        for (auto& handle : handles)
            handle.Release();
    }
    state.counters["models"] = static_cast<double>(files.size());
}
BENCHMARK(LoadAllContentModelsByAddress)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
