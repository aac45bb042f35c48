#pragma once
// The three post-processing looks a level switches between; stored as a byte.

#include <cstdint>
#include <string>

namespace Entities::Player {

enum class VolumeProfileType : std::uint8_t {
    Profile1 = 1,
    Profile2 = 2,
    Profile3 = 3,
};

// "Profile1" .. "Profile3"; the number for any other value.
std::string VolumeProfileTypeName(VolumeProfileType type);

} // namespace Entities::Player
