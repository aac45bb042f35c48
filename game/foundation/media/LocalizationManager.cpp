#include "game/foundation/media/LocalizationManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(LocalizationManager, "Managers.LocalizationManager", engine::toolkit::Manager) {}

} // namespace Managers
