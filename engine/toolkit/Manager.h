#pragma once
// Base of the process-wide managers the registry creates before the first scene.

#include "engine/core/Component.h"

namespace engine::toolkit {

class Manager : public Component {
    ENGINE_TYPE_NAME("Engine.Toolkit.Manager")
};

} // namespace engine::toolkit
