#pragma once
// A material: a shader name and a bag of named properties (colours, floats, vectors, textures)
// addressed by property ids. Renderers share materials or hold their own copies.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render {

class Texture;

// The shaders the devices know, by the names content gives them; Unknown for any other name.
enum class ShaderKind { Lit, Unlit, Transparent, Additive, Outline, Glitch, Unknown };

class Material {
public:
    // A process-wide id for a property name ("_Color" always gives the same id).
    static int PropertyId(std::string_view name);
    // The name of an id.
    static const std::string& PropertyName(int id);

    explicit Material(std::string shader = "Lit", std::string name = {});

    // A copy with the same shader and properties, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

    // "Lit", "Unlit", "Transparent", "Additive", "Outline", "Glitch".
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader);
    // The shader as a kind, worked out when it is set, so drawing compares no names.
    ShaderKind Kind() const { return _kind; }
    // True for a shader drawn blended over what lies behind (Transparent, Additive).
    bool Blended() const { return _kind == ShaderKind::Transparent || _kind == ShaderKind::Additive; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyId(name), value); }
    // The colour, or the fallback when unset.
    Color GetColor(int id, const Color& fallback = Color::White) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::White) const {
        return GetColor(PropertyId(name), fallback);
    }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    float GetFloat(int id, float fallback = 0.0f) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(PropertyId(name), fallback);
    }
    void SetVector(int id, const Vector4& value);
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyId(name), value); }
    Vector4 GetVector(int id, const Vector4& fallback = {}) const;
    Vector4 GetVector(std::string_view name, const Vector4& fallback = {}) const {
        return GetVector(PropertyId(name), fallback);
    }
    void SetTexture(int id, std::shared_ptr<const Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
        SetTexture(PropertyId(name), std::move(texture));
    }
    // The texture, or null.
    std::shared_ptr<const Texture> GetTexture(int id) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const {
        return GetTexture(PropertyId(name));
    }
    // True when any value is set under the id.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }

    // The main colour, "_Color" (white when unset).
    Color MainColor() const { return GetColor(MainColorId()); }
    void SetMainColor(const Color& value) { SetColor(MainColorId(), value); }
    // The main texture, "_BaseColorMap" (null when unset).
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture(MainTextureId(), std::move(texture));
    }
    // The ids of "_Color" and "_BaseColorMap".
    static int MainColorId();
    static int MainTextureId();
    // True for the shader names the devices know.
    static bool IsKnownShader(std::string_view shader);
    // The kind of a shader name.
    static ShaderKind KindOf(std::string_view shader);
    // Rises with every change.
    std::uint64_t Version() const { return _version; }

private:
    std::string _shader;
    ShaderKind _kind;
    std::string _name;
    std::unordered_map<int, Color> _colors;
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Vector4> _vectors;
    std::unordered_map<int, std::shared_ptr<const Texture>> _textures;
    std::uint64_t _version = 1;
};

// RGBA8 pixels, first row at the bottom.
class Texture {
public:
    // Pixels given bottom row first; throws std::invalid_argument unless there are width×height×4 bytes.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    // From pixels given top row first (as picture files and the asset loader hold them).
    static std::shared_ptr<Texture> FromTopDown(int width, int height, const std::vector<std::uint8_t>& rgba,
                                                std::string name = {});
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }
    const std::string& Name() const { return _name; }
    std::uint64_t Version() const { return _version; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    std::string _name;
    std::uint64_t _version = 1;
};

} // namespace engine::render
