#pragma once
// Small arithmetic helpers.

namespace Vantorel::Api::Utilities {

class Utils {
public:
    Utils() = delete;

    // (value - min) / (max - min), not clamped; min equal to max divides by zero (inf or NaN).
    static float Normalize(float value, float min, float max);
};

} // namespace Vantorel::Api::Utilities
