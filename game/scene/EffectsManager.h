#pragma once
// Registry manager: camera and screen effects.

#include "engine/toolkit/Manager.h"

namespace Managers {

class EffectsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.EffectsManager")
};

} // namespace Managers
