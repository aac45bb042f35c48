/*
 * Registers the fields of a single decoration record and of the list that holds them. The list is
 * the only field of PlayerDecorationsData, so all bought decorations are handled as one value and
 * not one by one.
 */
#include "game/gameplay/home/decorations/DecorationData.h"

#include "engine/reflect/Reflect.h"

namespace Objects::Cave::Decorations {

ENGINE_REFLECT(DecorationData, "Objects.Cave.Decorations.DecorationData") {
    type.Field("name", &DecorationData::name);
    type.Field("level", &DecorationData::level);
    type.Field("isPurchased", &DecorationData::isPurchased);
    type.Field("isPlaced", &DecorationData::isPlaced);
    type.Field("MaxLevel", &DecorationData::MaxLevel);
    type.Field("DefaultPrice", &DecorationData::DefaultPrice);
}

ENGINE_REFLECT(PlayerDecorationsData, "Objects.Cave.Decorations.PlayerDecorationsData") {
    type.Field("purchasedDecorations", &PlayerDecorationsData::purchasedDecorations);
}

} // namespace Objects::Cave::Decorations
