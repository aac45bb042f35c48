#pragma once
// Registry manager: bonus spawning and pools.

#include "engine/toolkit/Manager.h"

namespace Managers {

class BonusManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.BonusManager")
};

} // namespace Managers
