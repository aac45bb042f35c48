#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/RandomSequence.h"
#include "engine/math/Scalar.h"

namespace engine {

namespace {

// The lattice's hash: 0..255 shuffled with a fixed seed by our own Fisher-Yates (std::shuffle differs
// between standard libraries), written out twice so that lookups never need to wrap.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i)
            p[i] = static_cast<std::uint8_t>(i);
        RandomSequence sequence(0x4361u);
        for (int i = 255; i > 0; --i) {
            const auto j = static_cast<int>(sequence.NextBelow(static_cast<std::uint32_t>(i + 1)));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 256; ++i)
            p[i + 256] = p[i];
        return p;
    }();
    return table;
}

// Quintic ease: zero first and second derivatives at the lattice, so the noise has no visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset with one of eight lattice gradients (four axes, four diagonals).
float Gradient(std::uint8_t hash, float dx, float dy) {
    switch (hash & 7) {
    case 0:
        return dx + dy;
    case 1:
        return -dx + dy;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
}

} // namespace

float Perlin::Noise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float dx = x - fx;
    const float dy = y - fy;
    // The lattice repeats every 256 cells; masking the floored coordinate keeps negatives in the table.
    const int ix = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int iy = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const int a = p[ix] + iy;
    const int b = p[ix + 1] + iy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = std::lerp(Gradient(p[a], dx, dy), Gradient(p[b], dx - 1.0f, dy), u);
    const float top =
        std::lerp(Gradient(p[a + 1], dx, dy - 1.0f), Gradient(p[b + 1], dx - 1.0f, dy - 1.0f), u);
    // The diagonal gradients bound the raw noise by [-1, 1]; map that onto [0, 1].
    return math::Clamp01(0.5f + 0.5f * std::lerp(bottom, top, v));
}

} // namespace engine
