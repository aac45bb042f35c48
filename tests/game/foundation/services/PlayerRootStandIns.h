#pragma once
// Minimal cat roots for the registry's tests, until the real cat root and run cat exist; replace
// both with includes of the real headers then, or their definitions will clash.

#include "engine/core/Component.h"

namespace Shared::Objects::Player {

class BasePlayerController : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Objects.Player.BasePlayerController")
};

} // namespace Shared::Objects::Player

namespace Entities::Player {

class PlayerController : public Shared::Objects::Player::BasePlayerController {
    ENGINE_TYPE_NAME("Entities.Player.PlayerController")
};

} // namespace Entities::Player
