#pragma once
// Classic two-dimensional gradient noise: smooth, deterministic, and the same on every platform.

namespace engine {

class Perlin {
public:
    Perlin() = delete;

    // Noise at (x, y) in [0, 1]: exactly 0.5 on integer lattice points, continuous everywhere, repeating
    // every 256 units along each axis.
    static float Noise(float x, float y);
};

} // namespace engine
