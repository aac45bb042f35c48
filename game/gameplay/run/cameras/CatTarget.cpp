#include "game/gameplay/run/cameras/CatTarget.h"

#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/foundation/services/PlayerManager.h"

namespace Objects::Cave {

void CatTarget::TakeRegistered() {
    auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>();
    if (engine::Transform* transform = players ? players->PlayerTransform() : nullptr)
        cat = &transform->Owner();
}

void CatTarget::Take(Shared::Objects::Player::BasePlayerController* controller) {
    if (controller) cat = &controller->RootObject();
}

} // namespace Objects::Cave
