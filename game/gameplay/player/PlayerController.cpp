#include "game/gameplay/player/PlayerController.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/persistence/GameSaveData.h"

namespace Entities::Player {

ENGINE_REFLECT(PlayerController, "Entities.Player.PlayerController", Shared::Objects::Player::BasePlayerController) {}

Managers::SaveValue PlayerController::CaptureState() { return Managers::SaveValue::Of(Shared::Objects::PlayerSaveData{}); }

} // namespace Entities::Player
