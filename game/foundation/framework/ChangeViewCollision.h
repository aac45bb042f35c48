#pragma once
// A marker that scene configuration puts on objects for other code to look for; no behaviour.

#include "engine/core/Component.h"

namespace Vantorel::Api::Utilities {

class ChangeViewCollision : public engine::Component {
    ENGINE_TYPE_NAME("Vantorel.Api.Utilities.ChangeViewCollision")
};

} // namespace Vantorel::Api::Utilities
