#include "game/foundation/services/InputManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(InputManager, "Managers.InputManager", engine::toolkit::Manager) {}

} // namespace Managers
