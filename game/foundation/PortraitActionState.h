#pragma once
// The cat's portrait poses. They belong to the portrait animation controller, but the event
// channels carry them long before that controller is known, so the poses stand alone here and the
// controller names them as its own.

#include <cstdint>

namespace Entities::Player::Controllers::Animations {

enum class PortraitActionState : std::uint8_t {
    Idle = 0,
    Smile = 1,
    Angry = 2,
};

} // namespace Entities::Player::Controllers::Animations
