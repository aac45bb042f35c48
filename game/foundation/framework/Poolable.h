#pragma once
// Marks an object as pooled, for scene configuration and look-ups; no behaviour.

#include "engine/core/Component.h"

namespace Vantorel::Api::Utilities {

class Poolable : public engine::Component {
    ENGINE_TYPE_NAME("Vantorel.Api.Utilities.Poolable")
};

} // namespace Vantorel::Api::Utilities
