#include "game/gameplay/player/PlayerController.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"

namespace Entities::Player {

ENGINE_REFLECT(PlayerController, "Entities.Player.PlayerController",
               Shared::Objects::Player::BasePlayerController) {}

Managers::SaveValue PlayerController::CaptureState() {
    return Managers::SaveValue::Of(Shared::Objects::PlayerSaveData{});
}

// ---- stand-ins ----

void PlayerController::ResetTargetPathZ(const engine::Vector3& position) {
    Teleport({position.x, 4.1f, position.z}, engine::Quaternion::Identity);
    SetCurrentPathZ(static_cast<int>(position.z));
}

void PlayerController::SetCurrentPathZ(int position) {
    Managers::EventManager::RaiseDistanceChange(position);
    Managers::Events::PlayerEvents::RaiseMoveChange();
}

} // namespace Entities::Player
