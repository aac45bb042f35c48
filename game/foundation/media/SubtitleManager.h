#pragma once
// Registry manager: the subtitle lanes.

#include "engine/toolkit/Manager.h"

namespace Managers {

class SubtitleManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.SubtitleManager")
};

} // namespace Managers
