/*
 * Registers the profile enumerators for look-up by name and turns a value back into the same text.
 */
#include "game/foundation/persistence/VolumeProfileType.h"

#include "engine/reflect/Reflect.h"

namespace Entities::Player {

// Content switches profiles by name ("Profile2") as well as by number.
ENGINE_REFLECT(VolumeProfileType, "Entities.Player.VolumeProfileType") {
    type.Enumerator("Profile1", VolumeProfileType::Profile1);
    type.Enumerator("Profile2", VolumeProfileType::Profile2);
    type.Enumerator("Profile3", VolumeProfileType::Profile3);
}

std::string VolumeProfileTypeName(VolumeProfileType type) {
    switch (type) {
    case VolumeProfileType::Profile1:
        return "Profile1";
    case VolumeProfileType::Profile2:
        return "Profile2";
    case VolumeProfileType::Profile3:
        return "Profile3";
    }
    // Reached only by a value outside the three, so 7 gives "7"; the cast is needed because a
    // scoped enum does not convert to a number implicitly.
    return std::to_string(static_cast<unsigned>(type));
}

} // namespace Entities::Player
