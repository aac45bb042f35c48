#pragma once
// Registry manager: bonus spawning and pools.

#include "engine/toolkit/Manager.h"

namespace Managers {

class BonusManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.BonusManager")
public:
    // ---- Stand-in for what the run controller calls; the bonus branch defines it. ----
    // Returns every live bonus to its pool and restarts the spacing.
    void Reset() {}
};

} // namespace Managers
