#pragma once
// Linear RGBA colour with float channels in [0, 1]; alpha defaults to opaque.

#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Opaque black.
    constexpr Color() = default;
    // A colour from its channels; opaque unless told otherwise.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // (1, 1, 1, 1).
    static const Color White;
    // (0, 0, 0, 1).
    static const Color Black;
    // (1, 0, 0, 1).
    static const Color Red;
    // (0, 1, 0, 1).
    static const Color Green;
    // (0, 0, 1, 1).
    static const Color Blue;
    // (1, 1, 0, 1).
    static const Color Yellow;
    // (0, 1, 1, 1).
    static const Color Cyan;
    // (1, 0, 1, 1).
    static const Color Magenta;
    // (0.5, 0.5, 0.5, 1).
    static const Color Gray;
    // (0, 0, 0, 0): fully transparent.
    static const Color Clear;

    // Channel-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Every channel, alpha included, scaled by s.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Every channel approximately equal (engine::math::ApproximatelyEqual).
    bool operator==(const Color& o) const;

    // "#RRGGBBAA" in upper case, channels clamped to [0, 1] and rounded to bytes.
    std::string ToHex() const;

    // From a to b by t, t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    // Parses "RRGGBB" or "RRGGBBAA", with or without a leading '#'; false (and `out` untouched) otherwise.
    static bool FromHex(std::string_view text, Color& out);
};

// Every channel, alpha included, scaled by s.
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
