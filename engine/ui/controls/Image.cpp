#include "engine/ui/controls/Image.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

std::shared_ptr<Image> Image::Create(std::string name) {
    return std::shared_ptr<Image>(new Image(std::move(name)));
}

Image::Image(std::string name) : Element(std::move(name)) {}

std::string_view Image::TypeName() const {
    return "Image";
}

const std::shared_ptr<const render::Texture>& Image::Texture() const {
    return _texture;
}

void Image::SetTexture(std::shared_ptr<const render::Texture> texture) {
    ++_loadGeneration;
    _address.clear();
    _texture = std::move(texture);
    MarkChanged();
}

const std::string& Image::TextureAddress() const {
    return _address;
}

void Image::SetTextureAddress(std::string address) {
    const std::uint64_t generation = ++_loadGeneration;
    _texture = nullptr;
    _address = std::move(address);
    MarkChanged();
    if (_address.empty()) return;
    // Held weakly: a page cleared before its pictures arrive need not wait for them.
    std::weak_ptr<Image> target = std::static_pointer_cast<Image>(shared_from_this());
    Assets::Load<TextureAsset>(_address).OnCompleted([target, generation](const auto& handle) {
        const std::shared_ptr<TextureAsset> picture = handle.Result();
        const std::shared_ptr<Image> image = target.lock();
        if (image && image->_loadGeneration == generation) {
            if (picture) {
                image->_texture = render::Texture::FromTopDown(picture->Width(), picture->Height(),
                                                               picture->Pixels(), picture->Address());
                MarkChanged();
            } else {
                Log::Warning("UI image '" + image->Name() + "': texture '" + image->_address +
                           "' did not load: " + handle.Error());
            }
        }
        // The picture now lives in our own texture; the cached file need not stay.
        handle.Release();
    });
}

const Color& Image::Tint() const {
    return _tint;
}

void Image::SetTint(const Color& tint) {
    _tint = tint;
    MarkChanged();
}

ImageScaleMode Image::ScaleMode() const {
    return _mode;
}

void Image::SetScaleMode(ImageScaleMode mode) {
    if (_mode == mode) return;
    _mode = mode;
    MarkChanged();
}

bool Image::MeasureContent(float, float& width, float& height) const {
    if (!_texture) return false;
    width = static_cast<float>(_texture->Width());
    height = static_cast<float>(_texture->Height());
    return true;
}

void Image::PaintContent(DrawList& list, const Rect& contentBox, float) const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return;
    if (contentBox.width <= 0.0f || contentBox.height <= 0.0f) return;
    const float texWidth = static_cast<float>(_texture->Width());
    const float texHeight = static_cast<float>(_texture->Height());
    Rect box = contentBox;
    UvRect uv;
    switch (_mode) {
    case ImageScaleMode::StretchToFill:
        break;
    case ImageScaleMode::ScaleToFit: {
        const float s = std::min(contentBox.width / texWidth, contentBox.height / texHeight);
        box.width = texWidth * s;
        box.height = texHeight * s;
        box.x = contentBox.x + (contentBox.width - box.width) * 0.5f;
        box.y = contentBox.y + (contentBox.height - box.height) * 0.5f;
        break;
    }
    case ImageScaleMode::ScaleAndCrop: {
        const float s = std::max(contentBox.width / texWidth, contentBox.height / texHeight);
        // The share of the picture that fits along each axis, taken from its middle.
        const float shownU = contentBox.width / (texWidth * s);
        const float shownV = contentBox.height / (texHeight * s);
        uv.u0 = (1.0f - shownU) * 0.5f;
        uv.u1 = 1.0f - uv.u0;
        uv.v0 = (1.0f - shownV) * 0.5f;
        uv.v1 = 1.0f - uv.v0;
        break;
    }
    }
    list.DrawImage(box, _texture, _tint, uv);
}

} // namespace engine::ui
