#pragma once
// Registry manager: the player's settings.

#include "engine/toolkit/Manager.h"

namespace Managers {

class SettingsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.SettingsManager")
};

} // namespace Managers
