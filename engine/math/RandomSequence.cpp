/*
 * Keeps four 32-bit words of state, which Seed fills and NextBits advances; the other draws are
 * built on NextBits. Results therefore depend on the order and kind of earlier calls: NextDouble
 * takes two steps, and NextBelow takes none for a zero bound and sometimes more than one. The
 * state is not synchronised, unlike the atomic counter in ClockSeed.
 */
#include "engine/math/RandomSequence.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {

// Advances the caller's state, so consecutive calls on one variable give different outputs.
std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// bits must be 1 to 31, because shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

RandomSequence::RandomSequence(std::uint32_t seed) {
    Seed(seed);
}

void RandomSequence::Seed(std::uint32_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t a = SplitMix64(mix);
    const std::uint64_t b = SplitMix64(mix);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would only ever produce zeros.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t RandomSequence::NextBits() {
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    // Saved before _state[1] changes; the order of the updates below is part of the sequence.
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

std::uint32_t RandomSequence::NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift maps 32 bits onto [0, bound); redrawing the few low products that would
    // over-represent some results keeps it exactly uniform.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 modulo bound, for example 1 for a bound of 3, where only low == 0 is
        // redrawn. It is always below bound, so the outer test skips the division for most draws
        // with small bounds.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float RandomSequence::NextUnitInclusive() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

double RandomSequence::NextDouble() {
    // The draws stay in separate statements to fix their order. Together they give 53 bits, scaled
    // by 2^-53, so the largest result is just under 1.
    const std::uint64_t high = NextBits() >> 5; // 27 bits
    const std::uint64_t low = NextBits() >> 6;  // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

std::uint32_t ClockSeed() {
    static std::atomic<std::uint32_t> counter{0};
    std::uint64_t mix =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) << 17) ^
        (static_cast<std::uint64_t>(counter.fetch_add(1)) << 48);
    return static_cast<std::uint32_t>(SplitMix64(mix));
}

} // namespace engine
