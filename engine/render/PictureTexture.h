#pragma once
// Game code and material files hold pictures as decoded assets (editor-set fields, loads by
// address); materials and the UI draw textures. One texture per picture, shared while both live,
// so showing the same icon on many cards, or one picture in many materials, neither copies its
// pixels nor uploads it again. Safe from any thread: the table is locked.

#include <memory>

namespace engine {
class TextureAsset;
}
namespace engine::render {

class Texture;

// The texture that draws a decoded picture (null for null), made on first use and shared while
// the picture lives.
std::shared_ptr<const Texture> TextureOfPicture(const std::shared_ptr<const TextureAsset>& picture);

} // namespace engine::render
