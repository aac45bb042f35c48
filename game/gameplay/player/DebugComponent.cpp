/*
 * Registers the debug component with reflection and exposes its one switch by name; there is no
 * runtime logic here.
 */
#include "game/gameplay/player/DebugComponent.h"

#include "engine/reflect/Reflect.h"

namespace Entities::Player::Components {

ENGINE_REFLECT(DebugComponent, "Entities.Player.Components.DebugComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("isActive", &DebugComponent::isActive);
}

} // namespace Entities::Player::Components
