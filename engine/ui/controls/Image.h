#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Element.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::render {
class Texture;
}

namespace engine::ui {

// How a picture fills its content box.
enum class ImageScaleMode {
    ScaleToFit,    // whole picture, aspect kept, centred with empty bands
    ScaleAndCrop,  // box filled, aspect kept, the overhang cut off evenly
    StretchToFill, // box filled, aspect ignored
};

// A picture; its natural size (one texel per reference pixel) is its size in the layout unless
// the style sets one.
class Image : public Element {
public:
    // A new, detached image without a picture.
    static std::shared_ptr<Image> Create(std::string name = {});

    // "Image".
    std::string_view TypeName() const override;

    // The picture shown, or null.
    const std::shared_ptr<const render::Texture>& Texture() const;
    // Shows a picture (null: none); forgets an address whose load is still running.
    void SetTexture(std::shared_ptr<const render::Texture> texture);
    // The asset address last asked for, or empty.
    const std::string& TextureAddress() const;
    // Loads the picture at an asset address and shows it once loaded (in the frame loop); empty: none.
    void SetTextureAddress(std::string address);

    // The colour the picture is multiplied by.
    const Color& Tint() const;
    // Sets the tint.
    void SetTint(const Color& tint);
    // How the picture fills the box.
    ImageScaleMode ScaleMode() const;
    // Sets how the picture fills the box.
    void SetScaleMode(ImageScaleMode mode);

    // The picture's size in texels; false without a picture.
    bool MeasureContent(float availableWidth, float& width, float& height) const override;
    // Draws the picture by the scale mode.
    void PaintContent(DrawList& list, const Rect& contentBox, float scale) const override;

protected:
    // Subclasses are made through their own Create functions.
    explicit Image(std::string name);

private:
    std::shared_ptr<const render::Texture> _texture;
    std::string _address;
    std::uint64_t _loadGeneration = 0; // a load only lands if nothing replaced it meanwhile
    Color _tint = Color::White;
    ImageScaleMode _mode = ImageScaleMode::ScaleToFit;
};

} // namespace engine::ui
