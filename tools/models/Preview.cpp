// Draws a generated model with the engine's own renderer, straight from the recipe (no file in
// between), so the look can be judged before anything imports the .glb files:
//   xvfb-run -a cave-paws-models-preview out.png Cat [front|side|back|top|face]
//   xvfb-run -a cave-paws-models-preview out.png CaveHome     (from the cave camera, with the cat)
//   xvfb-run -a cave-paws-models-preview out.png AmberGrotto  (a stretch of path in that biome)
// A separate program from the writer: it links the whole engine with its window backend.

#include "PreviewScene.h"
#include "Recipes.h"

#include "engine/render/PngWriter.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUT.png MODEL [VIEW]\n", argv[0]);
        return 2;
    }
    const models::Recipe* recipe = models::FindRecipe(argv[2]);
    if (!recipe) {
        std::fprintf(stderr, "no model named %s\n", argv[2]);
        return 2;
    }
    const std::string view = argc == 4 ? argv[3] : "";

    std::string error;
    auto backend = engine::SdlBackend::Open({720, 960, "Cave Paws models"}, error);
    if (!backend) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::SdlBackend* window = backend.get();
    int status = 0;
    {
        engine::World world(std::move(backend));
        engine::render::RenderSystem renderer(&window->Device());
        world.AddSystem(renderer);
        if (!models::preview::Stage(world, *recipe, view, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
        } else {
            for (int i = 0; i < 3; ++i)
                world.Step();
            if (!engine::WritePng(renderer.Device().ReadBack(), argv[1], error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                status = 1;
            }
        }
        world.Shutdown();
        world.RemoveSystem(renderer);
    }
    return status;
}
