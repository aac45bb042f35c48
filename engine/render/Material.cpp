#include "engine/render/Material.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace engine::render {

namespace {

// Names to ids for the whole process. Ids are handed out in first-use order and never reused,
// so code may turn a name into an id once (in a static) and keep it.
struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names; // a deque keeps the returned references stable as it grows
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

template <class Map, class Value> void Store(Map& map, int id, Value&& value, std::uint64_t& version) {
    map.insert_or_assign(id, std::forward<Value>(value));
    ++version;
}

template <class Map, class Value> Value Fetch(const Map& map, int id, const Value& fallback) {
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

} // namespace

int Material::PropertyId(std::string_view name) {
    PropertyTable& table = Properties();
    std::lock_guard lock(table.mutex);
    const std::string key(name);
    if (const auto it = table.ids.find(key); it != table.ids.end()) return it->second;
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(key, id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    static const std::string unknown;
    PropertyTable& table = Properties();
    std::lock_guard lock(table.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return unknown;
    return table.names[static_cast<std::size_t>(id)];
}

int Material::MainColorId() {
    static const int id = PropertyId("_Color");
    return id;
}

int Material::MainTextureId() {
    static const int id = PropertyId("_BaseColorMap");
    return id;
}

ShaderKind Material::KindOf(std::string_view shader) {
    // In the order of ShaderKind.
    static constexpr std::array<std::string_view, 6> known{"Lit",      "Unlit",   "Transparent",
                                                           "Additive", "Outline", "Glitch"};
    for (std::size_t i = 0; i < known.size(); ++i)
        if (known[i] == shader) return static_cast<ShaderKind>(i);
    return ShaderKind::Unknown;
}

bool Material::IsKnownShader(std::string_view shader) {
    return KindOf(shader) != ShaderKind::Unknown;
}

Material::Material(std::string shader, std::string name)
    : _shader(std::move(shader)), _kind(KindOf(_shader)), _name(std::move(name)) {}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(_shader, _name + " (Instance)");
    copy->_colors = _colors;
    copy->_floats = _floats;
    copy->_vectors = _vectors;
    copy->_textures = _textures;
    return copy;
}

void Material::SetShader(std::string shader) {
    _shader = std::move(shader);
    _kind = KindOf(_shader);
    ++_version;
}

void Material::SetColor(int id, const Color& value) {
    Store(_colors, id, value, _version);
}

Color Material::GetColor(int id, const Color& fallback) const {
    return Fetch(_colors, id, fallback);
}

void Material::SetFloat(int id, float value) {
    Store(_floats, id, value, _version);
}

float Material::GetFloat(int id, float fallback) const {
    return Fetch(_floats, id, fallback);
}

void Material::SetVector(int id, const Vector4& value) {
    Store(_vectors, id, value, _version);
}

Vector4 Material::GetVector(int id, const Vector4& fallback) const {
    return Fetch(_vectors, id, fallback);
}

void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    Store(_textures, id, std::move(texture), _version);
}

std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    return Fetch(_textures, id, std::shared_ptr<const Texture>());
}

bool Material::HasProperty(int id) const {
    return _colors.contains(id) || _floats.contains(id) || _vectors.contains(id) || _textures.contains(id);
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : _width(width), _height(height), _rgba(std::move(rgba)), _name(std::move(name)) {
    if (width <= 0 || height <= 0 ||
        _rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture '" + _name + "': " + std::to_string(width) + "x" +
                                    std::to_string(height) + " needs " +
                                    std::to_string(std::max(width, 0) * std::max(height, 0) * 4) +
                                    " bytes, got " + std::to_string(_rgba.size()));
}

std::shared_ptr<Texture> Texture::FromTopDown(int width, int height, const std::vector<std::uint8_t>& rgba,
                                              std::string name) {
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = static_cast<std::size_t>(std::max(width, 0)) * 4;
    if (width > 0 && height > 0 && rgba.size() == row * static_cast<std::size_t>(height))
        for (int y = 0; y < height; ++y)
            std::memcpy(&flipped[static_cast<std::size_t>(height - 1 - y) * row],
                        &rgba[static_cast<std::size_t>(y) * row], row);
    // A wrong size is reported by the constructor.
    return std::make_shared<Texture>(width, height, std::move(flipped), std::move(name));
}

} // namespace engine::render
