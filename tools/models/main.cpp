// Writes the game's models as .glb files. The outputs are committed, so the build never runs
// this; run it after changing a recipe:
//   cave-paws-models content/assets/Models
// It prints each file's triangle count, the figure to keep phone-friendly.

#include "GlbWriter.h"
#include "Recipes.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODELS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const models::Recipe& recipe : models::Recipes()) {
        const models::Model model = recipe.make();
        std::string error;
        if (!models::WriteGlb(model, folder / recipe.path, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s: %d triangles\n", recipe.path.c_str(), model.TriangleCount());
    }
    return 0;
}
