/*
 * Registers the empty road marker with reflection, adding no fields.
 */
#include "game/gameplay/path/data/RoadComponent.h"

#include "engine/reflect/Reflect.h"

namespace Objects::Cave::SO {

ENGINE_REFLECT(RoadComponent, "Objects.Cave.SO.RoadComponent", engine::Component) {}

} // namespace Objects::Cave::SO
