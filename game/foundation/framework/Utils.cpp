/*
 * Rescales a value linearly: 15 between 10 and 20 gives 0.5.
 */
#include "game/foundation/framework/Utils.h"

namespace Vantorel::Api::Utilities {

float Utils::Normalize(float value, float min, float max) {
    return (value - min) / (max - min);
}

} // namespace Vantorel::Api::Utilities
