#include "engine/math/Vector3Int.h"

#include "engine/math/Scalar.h"

#include <cmath>
#include <cstdint>

namespace engine {

Vector3Int Vector3Int::Round(const Vector3& v) {
    return {math::RoundHalfEven(v.x), math::RoundHalfEven(v.y), math::RoundHalfEven(v.z)};
}

Vector3Int Vector3Int::Floor(const Vector3& v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
            static_cast<int>(std::floor(v.z))};
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

} // namespace engine

std::size_t std::hash<engine::Vector3Int>::operator()(const engine::Vector3Int& v) const noexcept {
    // Neighbouring cells differ in one small component; multiplying by large odd constants spreads
    // them over the whole word instead of leaving them in a few low bits.
    std::uint64_t h = static_cast<std::uint32_t>(v.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint32_t>(v.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint32_t>(v.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}
