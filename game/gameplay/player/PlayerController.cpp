#include "game/gameplay/player/PlayerController.h"

#include "engine/reflect/Reflect.h"

namespace Entities::Player {

ENGINE_REFLECT(PlayerController, "Entities.Player.PlayerController", Shared::Objects::Player::BasePlayerController) {}

} // namespace Entities::Player
