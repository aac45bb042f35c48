// Makes the game's pictures under content/assets/Textures: icons and shop pictures rendered from
// the generated models with the engine's own renderer (so it needs a display: run it under
// Xvfb), and the flat pictures drawn in code. `make pictures` runs it; the outputs are committed.
//   cave-paws-pictures content/assets [NAME_PART]   (only the pictures whose address contains it)
//   cave-paws-pictures OUT worn                    (check pictures of the cat wearing every part)

#include "DecalPictures.h"
#include "FlatPictures.h"
#include "Shots.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlScreen.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER [NAME_PART]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::string only = argc == 3 ? argv[2] : "";
    auto wanted = [&](const std::string& address) {
        return only.empty() || address.find(only) != std::string::npos;
    };
    std::string error;
    int made = 0;
    std::vector<pictures::FlatPicture> flats = pictures::FlatPictures();
    flats.insert(flats.end(), pictures::DecalPictures().begin(), pictures::DecalPictures().end());
    for (const pictures::FlatPicture& flat : flats) {
        if (!wanted(flat.address)) continue;
        if (!flat.draw().Write(assets / flat.address, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        ++made;
    }

    auto backend =
        engine::SdlBackend::Open({pictures::RenderSize, pictures::RenderSize, "Cave Paws pictures"}, error);
    if (!backend) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::SdlBackend* window = backend.get();
    int status = 0;
    {
        engine::World world(std::move(backend));
        // Frames take the window's size only through its screen.
        engine::SdlScreen screen(window->Window());
        engine::render::Screen::Current().UseBackend(&screen);
        engine::render::RenderSystem renderer(&window->Device());
        world.AddSystem(renderer);
        const bool worn = only == "worn";
        for (const pictures::Shot& shot : worn ? pictures::WornShots() : pictures::Shots()) {
            if (!worn && !wanted(shot.address)) continue;
            pictures::Canvas picture(1, 1);
            if (!pictures::Render(world, renderer, shot, picture, error) ||
                !picture.Write(assets / shot.address, error)) {
                std::fprintf(stderr, "%s: %s\n", shot.address.c_str(), error.c_str());
                status = 1;
                break;
            }
            ++made;
        }
        world.Shutdown();
        world.RemoveSystem(renderer);
        engine::render::Screen::Current().UseBackend(nullptr);
    }
    std::printf("made %d pictures under %s\n", made, assets.string().c_str());
    return status;
}
