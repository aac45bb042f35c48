#pragma once
// The kind of one-block move the cat makes on the run.

#include <cstdint>

namespace Shared::Enums {

enum class CharacterActionState : std::int32_t {
    Moving = 0,  // a walk on the same lane
    Jumping = 1, // a jump to the other lane
};

} // namespace Shared::Enums
