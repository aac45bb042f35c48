#pragma once
// Game code holds its pictures as decoded assets (editor-set fields, loads by address); the UI
// draws textures. One texture per picture, shared while both live, so showing the same icon on
// many cards or again each frame neither copies its pixels nor uploads it again.

#include <memory>

namespace engine {
class TextureAsset;
}
namespace engine::render {
class Texture;
}

namespace engine::ui {

// The texture that draws a decoded picture (null for null), made on first use and shared while
// the picture lives.
std::shared_ptr<const render::Texture> TextureOfPicture(const std::shared_ptr<const TextureAsset>& picture);

} // namespace engine::ui
