#pragma once
// What a load by address hands back: an asset that knows its address, name and kind, and the
// built-in kinds (text, JSON, decoded pictures, raw sound files).
// Kinds filled in by other modules (typed data records, object templates) derive from Asset and
// name their kind in a static KindName, so label loads can pick them by kind.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class AssetStore;

// Base of every loaded asset; a load of type Asset accepts every kind.
class Asset {
public:
    virtual ~Asset() = default;
    // The address it was loaded from ("Text/Localization/en.csv").
    const std::string& Address() const { return _address; }
    // The file name without extension ("en").
    const std::string& Name() const { return _name; }
    // The kind named in the catalog ("text").
    const std::string& Kind() const { return _kind; }

private:
    friend class AssetStore;
    std::string _address;
    std::string _name;
    std::string _kind;
};

// A UTF-8 text file (a leading byte-order mark is dropped).
class TextAsset : public Asset {
public:
    static constexpr std::string_view KindName = "text";
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    // The file's text.
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// A JSON document, member order kept.
class JsonAsset : public Asset {
public:
    static constexpr std::string_view KindName = "json";
    explicit JsonAsset(nlohmann::ordered_json json) : _json(std::move(json)) {}
    // The parsed document.
    const nlohmann::ordered_json& Json() const { return _json; }

private:
    nlohmann::ordered_json _json;
};

// A picture decoded to 8-bit RGBA, rows top to bottom.
class TextureAsset : public Asset {
public:
    static constexpr std::string_view KindName = "texture";
    TextureAsset(int width, int height, std::vector<std::uint8_t> pixels)
        : _width(width), _height(height), _pixels(std::move(pixels)) {}
    // Width in pixels.
    int Width() const { return _width; }
    // Height in pixels.
    int Height() const { return _height; }
    // width * height * 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

// A sound file's bytes as stored; the audio module decodes them.
class AudioAsset : public Asset {
public:
    static constexpr std::string_view KindName = "audio";
    explicit AudioAsset(std::vector<std::uint8_t> bytes) : _bytes(std::move(bytes)) {}
    // The file's bytes.
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

// The kind a load of T asks for; empty for Asset itself (any kind).
template <class T> constexpr std::string_view AssetKindOf() {
    if constexpr (std::is_same_v<T, Asset>)
        return {};
    else
        return T::KindName;
}

} // namespace engine
