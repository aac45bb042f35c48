// Fuzzes the glTF importer with arbitrary bytes as a .glb file, then builds the model into a
// world, so that what the importer lets through is also safe to instantiate and draw from.

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/ModelImport.h"
#include "engine/render/ModelInstance.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::ClearSinks();
        return true;
    }();
    (void)quiet;
    using namespace engine::render;
    ModelData model;
    try {
        model = ImportModel(std::span<const std::uint8_t>(data, size), "fuzz.glb");
    } catch (const std::exception&) {
        return 0;
    }
    const ModelAsset asset(std::move(model));
    engine::World world{std::make_unique<engine::HeadlessBackend>()};
    engine::SceneObject& holder = world.CreateObject("Holder");
    ModelInstance::Build(asset, holder);
    for (BlendShapeRenderer* renderer : holder.FindAllInChildren<BlendShapeRenderer>(true)) {
        for (int s = 0; s < renderer->BlendShapeCount(); ++s)
            renderer->SetBlendShapeWeight(s, 50.0f);
        renderer->DeformedMesh();
    }
    return 0;
}
