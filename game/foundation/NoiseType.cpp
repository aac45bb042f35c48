/*
 * Turns a noise source into its name; the switch has no default, so an unlisted value such as 0
 * comes out as "0".
 */
#include "game/foundation/NoiseType.h"

namespace Shared::Enums {

std::string ToString(NoiseType type) {
    switch (type) {
    case NoiseType::Player:
        return "Player";
    case NoiseType::Enemy:
        return "Enemy";
    case NoiseType::Object:
        return "Object";
    case NoiseType::Void:
        return "Void";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Shared::Enums
