#include "game/foundation/persistence/VolumeProfileType.h"

namespace Entities::Player {

std::string VolumeProfileTypeName(VolumeProfileType type) {
    switch (type) {
    case VolumeProfileType::Profile1:
        return "Profile1";
    case VolumeProfileType::Profile2:
        return "Profile2";
    case VolumeProfileType::Profile3:
        return "Profile3";
    }
    return std::to_string(static_cast<unsigned>(type));
}

} // namespace Entities::Player
