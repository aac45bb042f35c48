#pragma once
// The rendered pictures: each names a generated model (by its recipe) and a kind, and the kind
// fixes the camera's direction, field of view, the lighting, the picture's size and its outline.
// A shot is staged in the picture program's world, drawn twice (over black and over white) and
// cut out with Matte(); main thread only, between frames.

#include "Canvas.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <string>
#include <vector>

namespace pictures {

enum class ShotKind { Bonus, Part, TailPart, Decoration, Fur, Worn };

struct Shot {
    std::string address; // below the assets folder
    std::string model;   // the recipe, "Coin" or "Parts/Head/Crown.glb"
    ShotKind kind = ShotKind::Bonus;
    std::string level;             // a decoration's level, "Level2": its first two level objects show
    Color fur = Color::White;      // the cat's fur colour, for fur previews
    std::string furTexture;        // and its texture ("Default", "Tabby", ...)
    std::vector<std::string> worn; // parts hung on the cat under their attachment nodes
};

// Every rendered picture the game uses.
std::vector<Shot> Shots();
// Check pictures, not committed: the cat wearing every part, one set of kinds at a time, to see
// that each sits where it should.
std::vector<Shot> WornShots();
// The square size the picture is rendered at, before it is reduced to its final size.
constexpr int RenderSize = 1024;

// Draws one shot; false with a reason in `error`.
bool Render(engine::World& world, engine::render::RenderSystem& renderer, const Shot& shot, Canvas& picture,
            std::string& error);

} // namespace pictures
