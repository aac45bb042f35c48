#pragma once
// Why the cat died; the death page builds a localization key from the lower-cased name.

#include <cstdint>
#include <string_view>

namespace Managers {

enum class DeathReason : std::uint8_t {
    Stamina = 0, // stamina ran out
    Fall = 1,    // the cat stepped into a gap
    Trap = 2,
};

// "Stamina", "Fall" or "Trap".
std::string_view DeathReasonName(DeathReason reason);

} // namespace Managers
