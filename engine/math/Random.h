#pragma once
// The game's one global random generator (main thread). Seeded from the clock at start; Seed() makes a
// run repeatable. Tests can script the next draws with SetScript().

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    Random() = delete;

    // Restarts the generator from `seed`; the same seed gives the same draws on every platform.
    static void Seed(std::uint32_t seed);
    // A uniform float in [0, 1], both ends included.
    static float Value();
    // A uniform integer in [min, maxExclusive); min itself, without drawing, when min >= maxExclusive.
    static int Range(int min, int maxExclusive);
    // A uniform float in [min, max], both ends included (either order).
    static float Range(float min, float max);
    // A uniform point inside (or on) the unit circle; takes two draws.
    static Vector2 InsideUnitCircle();
    // A uniform point on the unit sphere; takes two draws.
    static Vector3 OnUnitSphere();
    // A uniform point inside (or on) the unit sphere; takes three draws.
    static Vector3 InsideUnitSphere();

    // Test hook: the next draws take these values (clamped to [0, 1]) in order, then the generator takes
    // over again. Value() returns a scripted v as is; Range(min, max) for floats gives
    // min + (max - min) * v; Range(min, maxExclusive) for ints gives min + floor(v * (maxExclusive - min)),
    // kept below maxExclusive (so 1 maps to maxExclusive - 1). The unit-shape helpers consume their draws
    // the same way.
    static void SetScript(std::vector<float> values);
    // Drops what is left of the script.
    static void ClearScript();
};

} // namespace engine
