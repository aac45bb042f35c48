#include "engine/assets/AssetKinds.h"

// A private copy of the decoder: it links without extra libraries and cannot clash with another
// module's use of stb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <climits>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Editors on some desktops save UTF-8 with a byte-order mark; the texts never want it.
std::string TextWithoutMark(const std::vector<std::uint8_t>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::shared_ptr<Asset> LoadText(const AssetSource& source) {
    return std::make_shared<TextAsset>(TextWithoutMark(source.bytes));
}

std::shared_ptr<Asset> LoadJson(const AssetSource& source) {
    return std::make_shared<JsonAsset>(nlohmann::ordered_json::parse(TextWithoutMark(source.bytes)));
}

std::shared_ptr<Asset> LoadTexture(const AssetSource& source) {
    if (source.bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw std::runtime_error("the picture is too large");
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(source.bytes.data(), static_cast<int>(source.bytes.size()),
                                             &width, &height, &channels, 4);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        throw std::runtime_error(std::string("cannot decode the picture (") + (reason ? reason : "unknown") +
                                 ")");
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> pixels(decoded, decoded + size);
    stbi_image_free(decoded);
    return std::make_shared<TextureAsset>(width, height, std::move(pixels));
}

std::shared_ptr<Asset> LoadAudio(const AssetSource& source) {
    return std::make_shared<AudioAsset>(source.bytes);
}

// An empty loader marks a kind that is valid in the catalog but waits for its module.
std::map<std::string, AssetKindLoader, std::less<>>& Table() {
    static std::map<std::string, AssetKindLoader, std::less<>> table{
        {std::string(TextAsset::KindName), LoadText},
        {std::string(JsonAsset::KindName), LoadJson},
        {std::string(TextureAsset::KindName), LoadTexture},
        {std::string(AudioAsset::KindName), LoadAudio},
        {"data", nullptr},
        {"template", nullptr},
    };
    return table;
}

} // namespace

void AssetKinds::Register(std::string kind, AssetKindLoader loader) {
    Table()[std::move(kind)] = std::move(loader);
}

bool AssetKinds::IsKnown(std::string_view kind) {
    return Table().find(kind) != Table().end();
}

AssetKindLoader AssetKinds::Find(std::string_view kind) {
    auto found = Table().find(kind);
    return found == Table().end() ? AssetKindLoader{} : found->second;
}

} // namespace engine
