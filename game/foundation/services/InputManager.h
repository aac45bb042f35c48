#pragma once
// Registry manager: the input service.

#include "engine/toolkit/Manager.h"

namespace Managers {

class InputManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.InputManager")
};

} // namespace Managers
