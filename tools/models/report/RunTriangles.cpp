// What the run hands the drawing device, mesh by mesh: the real "Game" scene, headless, a run
// started with "ON_START" and played on auto-play (as the window benchmark plays it), and the
// frame the renderer builds after a stretch of running. The figure to keep small under a software
// rasterizer is triangles and draws per frame, not pixels: it decides the scene and outline passes.
//
//   cave-paws-run-triangles [--cave] [--frames N] [--top N]
// --cave reports the cave home's frames before the run instead; --frames is how long the run goes
// before the frames are taken (default 600); --top is how many meshes the table lists (default 25).
// The figures are the mean over 20 frames 10 apart; the table is the last frame's.
// A mesh's row: its name and where it hangs (the topmost object above it), how many copies are
// drawn, how many of them lie inside the camera's view, its triangles and vertices per copy, and
// the triangles of all copies (an outlined copy is drawn twice: the outline pass counts it again).
// Main thread only; prints to stdout, returns non-zero when the scene or the run never comes.

#include "bench/HeadlessGame.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderMath.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/run/GameController.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    bool cave = false;
    int frames = 600;
    int top = 25;
};

struct Row {
    std::string name;
    int copies = 0;
    int inView = 0;
    int outlined = 0;
    int triangles = 0; // one copy's
    int vertices = 0;
};

int MeshTriangles(const engine::render::Mesh& mesh) {
    int triangles = 0;
    for (int s = 0; s < mesh.SubmeshCount(); ++s)
        triangles += static_cast<int>(mesh.Triangles(s).size() / 3);
    return triangles;
}

// False only when the mesh's box lies wholly beyond one side of the view volume.
bool InView(const glm::mat4& viewProjection, const glm::mat4& model, const engine::Bounds& bounds) {
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 e = bounds.extents;
        const glm::vec4 local(bounds.center.x + ((corner & 1) ? e.x : -e.x),
                              bounds.center.y + ((corner & 2) ? e.y : -e.y),
                              bounds.center.z + ((corner & 4) ? e.z : -e.z), 1.0f);
        const glm::vec4 clip = viewProjection * model * local;
        for (int axis = 0; axis < 3; ++axis) {
            if (clip[axis] < -clip.w) ++outside[axis * 2];
            if (clip[axis] > clip.w) ++outside[axis * 2 + 1];
        }
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

// The topmost object above the renderer: the cat, a pooled block, the cave home.
std::string Place(const engine::SceneObject& object) {
    const engine::SceneObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    return top->Name();
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cave")
            options.cave = true;
        else if (arg == "--frames" && i + 1 < argc)
            options.frames = std::atoi(argv[++i]);
        else if (arg == "--top" && i + 1 < argc)
            options.top = std::atoi(argv[++i]);
        else
            return false;
    }
    return options.frames >= 0 && options.top > 0;
}

// What one built frame draws.
struct Tally {
    std::vector<Row> rows; // most triangles first
    long scene = 0, outline = 0, sceneInView = 0, outlineInView = 0, vertices = 0;
    int copies = 0, copiesInView = 0, particles = 0, particleSystems = 0;
    std::size_t opaqueDraws = 0, transparentDraws = 0;
    std::map<std::string, std::pair<int, long>> blended; // transparent draws and triangles by mesh
};

Tally Count(bench::HeadlessGame& game) {
    using namespace engine::render;
    const RenderFrame& frame = game.renderer.BuildFrame(game.world);
    const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    Tally tally;
    tally.opaqueDraws = frame.opaque.size();
    tally.transparentDraws = frame.transparent.size();
    // The transparent pass draws per submesh: which meshes fill it.
    for (const DrawItem& item : frame.transparent) {
        auto& [draws, triangles] = tally.blended[item.mesh->Name()];
        ++draws;
        triangles += static_cast<long>(item.mesh->Triangles(item.submesh).size() / 3);
    }

    std::map<std::pair<const Mesh*, std::string>, Row> rows;
    RenderLists::Running().renderers.ForEach([&](ModelRenderer& renderer) {
        const Mesh* mesh = renderer.DrawnMesh();
        if (!mesh || renderer.MaterialCount() == 0) return;
        const std::string place = Place(renderer.Owner());
        Row& row = rows[{mesh, place}];
        row.name = mesh->Name() + " @ " + place;
        row.triangles = MeshTriangles(*mesh);
        row.vertices = mesh->VertexCount();
        ++row.copies;
        const bool inView = InView(viewProjection, ModelMatrix(renderer.GetTransform()), mesh->GetBounds());
        if (inView) ++row.inView;
        const long triangles = row.triangles;
        tally.scene += triangles;
        tally.vertices += row.vertices;
        ++tally.copies;
        if (inView) ++tally.copiesInView, tally.sceneInView += triangles;
        if (renderer.outlined) {
            ++row.outlined;
            tally.outline += triangles;
            if (inView) tally.outlineInView += triangles;
        }
    });
    RenderLists::Running().particleSystems.ForEach([&](ParticleSystem& system) {
        if (!system.renderer.enabled || system.ParticleCount() == 0) return;
        tally.particles += system.ParticleCount();
        ++tally.particleSystems;
    });
    for (auto& [key, row] : rows)
        tally.rows.push_back(row);
    std::sort(tally.rows.begin(), tally.rows.end(), [](const Row& a, const Row& b) {
        const long ta = static_cast<long>(a.triangles) * (a.copies + a.outlined);
        const long tb = static_cast<long>(b.triangles) * (b.copies + b.outlined);
        return ta != tb ? ta > tb : a.name < b.name;
    });
    return tally;
}

// Steps `samples` times `gap` frames, then prints the mean of the frames' figures and the last
// frame's table: the path ahead changes block by block, so one frame alone wanders.
void Report(bench::HeadlessGame& game, const Options& options, const char* what) {
    constexpr int Samples = 20, Gap = 10;
    double scene = 0, outline = 0, sceneInView = 0, outlineInView = 0, copies = 0, copiesInView = 0,
           opaque = 0, transparent = 0, particles = 0, particleSystems = 0;
    Tally tally;
    for (int sample = 0; sample < Samples; ++sample) {
        for (int i = 0; i < Gap; ++i)
            game.world.Step();
        tally = Count(game);
        scene += static_cast<double>(tally.scene) / Samples;
        outline += static_cast<double>(tally.outline) / Samples;
        sceneInView += static_cast<double>(tally.sceneInView) / Samples;
        outlineInView += static_cast<double>(tally.outlineInView) / Samples;
        copies += static_cast<double>(tally.copies) / Samples;
        copiesInView += static_cast<double>(tally.copiesInView) / Samples;
        opaque += static_cast<double>(tally.opaqueDraws) / Samples;
        transparent += static_cast<double>(tally.transparentDraws) / Samples;
        particles += static_cast<double>(tally.particles) / Samples;
        particleSystems += static_cast<double>(tally.particleSystems) / Samples;
    }
    std::printf("%s frame, mean of %d frames %d apart:\n", what, Samples, Gap);
    std::printf("  draws %.0f opaque + %.0f transparent, %.0f particles in %.0f systems\n", opaque,
                transparent, particles, particleSystems);
    std::printf("  model copies %.0f (%.0f in view)\n", copies, copiesInView);
    std::printf("  triangles %.0f scene + %.0f outline = %.0f\n", scene, outline, scene + outline);
    std::printf("  in view only: %.0f scene + %.0f outline = %.0f\n", sceneInView, outlineInView,
                sceneInView + outlineInView);
    std::printf("last frame's transparent draws by mesh:");
    for (const auto& [name, figures] : tally.blended)
        std::printf(" %s %d (%ld tris);", name.c_str(), figures.first, figures.second);
    std::printf("\nlast frame, %ld vertices:\n", tally.vertices);
    std::printf("%-44s %6s %6s %6s %8s %8s %9s\n", "mesh @ place", "copies", "view", "outl", "tris", "verts",
                "all tris");
    for (std::size_t i = 0; i < tally.rows.size() && static_cast<int>(i) < options.top; ++i) {
        const Row& row = tally.rows[i];
        std::printf("%-44s %6d %6d %6d %8d %8d %9ld\n", row.name.c_str(), row.copies, row.inView,
                    row.outlined, row.triangles, row.vertices,
                    static_cast<long>(row.triangles) * (row.copies + row.outlined));
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--cave] [--frames N] [--top N]\n", argv[0]);
        return 2;
    }
    bench::HeadlessGame game;
    if (!game.ReachGameScene()) {
        std::fprintf(stderr, "the \"Game\" scene did not load\n");
        return 1;
    }
    auto* cat = game.world.FindFirst<Entities::Player::PlayerController>();
    auto* controller = game.world.FindFirst<Healpers::Game::GameController>();
    if (!cat || !controller) {
        std::fprintf(stderr, "no cat or no run controller in the scene\n");
        return 1;
    }
    if (options.cave) {
        Report(game, options, "cave");
        return 0;
    }
    engine::toolkit::Messages::Send("ON_START");
    for (int i = 0; i < 3000 && !cat->IsRunActive(); ++i)
        game.world.Step();
    if (!cat->IsRunActive()) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }
    // A slow drain keeps the cat alive for as long as the stretch lasts.
    controller->staminaComponent->drainRate = 1.0f;
    Managers::Events::PlayerEvents::RaiseAutoMove(true);
    for (int i = 0; i < options.frames; ++i)
        game.world.Step();
    Report(game, options, "run");
    if (!cat->IsRunActive()) std::fprintf(stderr, "note: the run ended while the frames were taken\n");
    return 0;
}
