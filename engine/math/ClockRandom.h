#pragma once
// A generator of its own, apart from the global one, for picks that must not disturb a seeded run
// (the bonus pick). Code that draws takes a RandomSource, so tests can hand it a scripted one.

#include <cstdint>

#include "engine/math/RandomSequence.h"

namespace engine {

// Integer and unit draws with the range rules checked in one place for every implementation.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniform integer in [min, maxExclusive); min when min == maxExclusive; throws std::invalid_argument
    // when min > maxExclusive.
    int Next(int min, int maxExclusive);
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive is 0; throws when it is negative.
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // A uniform double in [0, 1).
    virtual double NextDouble() = 0;

protected:
    // The draw itself; called only with min < maxExclusive.
    virtual int Draw(int min, int maxExclusive) = 0;
};

// The engine's RandomSource: seeded from the clock unless given a seed.
class ClockRandom final : public RandomSource {
public:
    // Seeded from the clock, so every run picks differently.
    ClockRandom();
    // Seeded with `seed`, for a repeatable sequence.
    explicit ClockRandom(std::uint32_t seed);

    // A uniform double in [0, 1).
    double NextDouble() override;

protected:
    // A uniform integer in [min, maxExclusive).
    int Draw(int min, int maxExclusive) override;

private:
    RandomSequence _sequence;
};

} // namespace engine
