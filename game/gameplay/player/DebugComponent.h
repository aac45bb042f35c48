#pragma once
// A switch the cat's template carries for debugging; no behaviour of its own.

#include "game/foundation/services/PlayerComponentBase.h"

namespace Entities::Player::Components {

class DebugComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.DebugComponent")
public:
    bool isActive = false;

protected:
    void OnInitialized() override {}
};

} // namespace Entities::Player::Components
