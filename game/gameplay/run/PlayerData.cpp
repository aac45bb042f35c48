/*
 * Registers the permanent coin count with reflection under the name "coins".
 */
#include "game/gameplay/run/PlayerData.h"

#include "engine/reflect/Reflect.h"

namespace Healpers::Game {

ENGINE_REFLECT(PlayerData, "Healpers.Game.PlayerData") {
    type.Field("coins", &PlayerData::coins);
}

} // namespace Healpers::Game
