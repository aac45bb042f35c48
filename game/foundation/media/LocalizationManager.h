#pragma once
// Registry manager: the language list and text tables.

#include "engine/toolkit/Manager.h"

namespace Managers {

class LocalizationManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.LocalizationManager")
};

} // namespace Managers
