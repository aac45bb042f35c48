#pragma once
// The deterministic generator behind every random number in the engine (xoshiro128**, seeded through
// splitmix64). Range mapping is done here by hand rather than by the standard distributions, whose
// output differs between standard libraries: the same seed must give the same game on every platform.

#include <cstdint>

namespace engine {

class RandomSequence {
public:
    // A sequence seeded with `seed`.
    explicit RandomSequence(std::uint32_t seed = 0);

    // Restarts the sequence from `seed`.
    void Seed(std::uint32_t seed);
    // The next 32 random bits.
    std::uint32_t NextBits();
    // A uniform integer in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);
    // A uniform float in [0, 1], both ends reachable.
    float NextUnitInclusive();
    // A uniform double in [0, 1).
    double NextDouble();

private:
    std::uint32_t _state[4];
};

// A seed mixed from the clocks and a per-process counter, so two generators made in the same tick differ.
std::uint32_t ClockSeed();

} // namespace engine
