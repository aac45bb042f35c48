#pragma once
// Marks an object as part of the cave road. Carries nothing and does nothing; content places it.

#include "engine/core/Component.h"

namespace Objects::Cave::SO {

class RoadComponent : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.SO.RoadComponent")
};

} // namespace Objects::Cave::SO
