#pragma once
// Who made a noise that the sound events report.

#include <cstdint>
#include <string>

namespace Shared::Enums {

// Stored as a byte; 0 is deliberately not a noise, so a zeroed record never claims a source.
enum class NoiseType : std::uint8_t {
    Player = 1,
    Enemy = 2,
    Object = 3,
    Void = 4,
};

// The enumerator's name ("Player"), or its number for a value outside the list.
std::string ToString(NoiseType type);

} // namespace Shared::Enums
