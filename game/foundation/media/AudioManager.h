#pragma once
// Registry manager: the mixer service.

#include "engine/toolkit/Manager.h"

namespace Managers {

class AudioManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.AudioManager")
};

} // namespace Managers
