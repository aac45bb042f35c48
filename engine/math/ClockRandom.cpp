/*
 * Checks ranges once in Next, then leaves the drawing to Draw, which ClockRandom serves from its
 * own sequence.
 */
#include "engine/math/ClockRandom.h"

#include <stdexcept>
#include <string>

namespace engine {

int RandomSource::Next(int min, int maxExclusive) {
    if (min > maxExclusive) {
        throw std::invalid_argument("Next: min (" + std::to_string(min) + ") is greater than max (" +
                                    std::to_string(maxExclusive) + ")");
    }
    // Returns without drawing, so the sequence doesn't advance.
    if (min == maxExclusive) return min;
    return Draw(min, maxExclusive);
}

ClockRandom::ClockRandom() : _sequence(ClockSeed()) {}

ClockRandom::ClockRandom(std::uint32_t seed) : _sequence(seed) {}

double ClockRandom::NextDouble() {
    return _sequence.NextDouble();
}

int ClockRandom::Draw(int min, int maxExclusive) {
    // Needs 64 bits: the full int range spans 4294967295, too large for int but still within
    // uint32_t.
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    return static_cast<int>(min +
                            static_cast<std::int64_t>(_sequence.NextBelow(static_cast<std::uint32_t>(span))));
}

} // namespace engine
