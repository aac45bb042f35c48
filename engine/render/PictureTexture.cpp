#include "engine/render/PictureTexture.h"

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

#include <map>
#include <mutex>

namespace engine::render {

namespace {

struct Entry {
    std::weak_ptr<const TextureAsset> picture; // tells a picture apart from a new one at the same address
    std::weak_ptr<const Texture> texture;
};

} // namespace

std::shared_ptr<const Texture> TextureOfPicture(const std::shared_ptr<const TextureAsset>& picture) {
    if (!picture) return nullptr;
    static std::mutex mutex;
    static std::map<const TextureAsset*, Entry> cache;
    std::lock_guard guard(mutex);
    auto it = cache.find(picture.get());
    if (it != cache.end() && it->second.picture.lock() == picture)
        if (auto texture = it->second.texture.lock()) return texture;
    // Forget what nobody shows any more, so the table stays as small as the pictures on screen.
    for (auto e = cache.begin(); e != cache.end();)
        e = e->second.picture.expired() || e->second.texture.expired() ? cache.erase(e) : std::next(e);
    std::shared_ptr<const Texture> texture =
        Texture::FromTopDown(picture->Width(), picture->Height(), picture->Pixels(), picture->Address());
    cache[picture.get()] = Entry{picture, texture};
    return texture;
}

} // namespace engine::render
