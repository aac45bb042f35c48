// Writes the game's models as .glb files. The outputs are committed, so the build never runs
// this; run it after changing a recipe:
//   cave-paws-models content/assets/Models
// It prints each file's triangle count, the figure to keep phone-friendly. With --report it
// writes nothing and lists every mesh instead (triangles and vertices per mesh, files by their
// triangles, most first), for weighing a recipe change before writing it:
//   cave-paws-models --report

#include "GlbWriter.h"
#include "Recipes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Report() {
    struct File {
        const models::Recipe* recipe;
        models::Model model;
    };
    std::vector<File> files;
    for (const models::Recipe& recipe : models::Recipes())
        files.push_back({&recipe, recipe.make()});
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) {
        return a.model.TriangleCount() > b.model.TriangleCount();
    });
    int total = 0;
    for (const File& file : files) {
        int vertices = 0;
        for (const models::MeshDef& mesh : file.model.meshes)
            for (const models::Submesh& submesh : mesh.submeshes)
                vertices += submesh.geometry.VertexCount();
        std::printf("%-34s %6d triangles %6d vertices\n", file.recipe->path.c_str(),
                    file.model.TriangleCount(), vertices);
        for (const models::MeshDef& mesh : file.model.meshes) {
            int meshVertices = 0;
            for (const models::Submesh& submesh : mesh.submeshes)
                meshVertices += submesh.geometry.VertexCount();
            std::printf("    %-30s %6d triangles %6d vertices\n", mesh.name.c_str(), mesh.TriangleCount(),
                        meshVertices);
        }
        total += file.model.TriangleCount();
    }
    std::printf("all files: %d triangles\n", total);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--report") return Report();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODELS_FOLDER | --report\n", argv[0]);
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
