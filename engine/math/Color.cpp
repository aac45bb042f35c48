/*
 * Compares and blends colours and converts them to and from hex text, where each channel is one
 * byte.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the result in 0 to 255, two hex digits. 0.5 gives 127.5, which rounds to
// 128, so Gray is written "#808080FF".
int ToByte(float channel) {
    return static_cast<int>(std::lround(math::Clamp01(channel) * 255.0f));
}

} // namespace

// Tolerant equality isn't transitive, so it doesn't suit keys or hashing.
bool Color::operator==(const Color& o) const {
    return math::ApproximatelyEqual(r, o.r) && math::ApproximatelyEqual(g, o.g) &&
           math::ApproximatelyEqual(b, o.b) && math::ApproximatelyEqual(a, o.a);
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {r, g, b, a}) {
        const int byte = ToByte(channel);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::FromHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts opaque for the six-digit form. Parsing into this array leaves `out` untouched
    // when a later digit is bad.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace engine
