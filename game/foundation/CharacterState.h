#pragma once
// What the cat is shown doing: in the cave, on the run, or posing for a portrait.

#include <cstdint>

namespace Shared::Enums {

// Not the cat animator's "CharacterType" numbering, which puts Game first.
enum class CharacterState : std::int32_t {
    Cave = 0,
    Game = 1,
    Portrait = 2,
};

} // namespace Shared::Enums
