#include "game/foundation/services/SettingsManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(SettingsManager, "Managers.SettingsManager", engine::toolkit::Manager) {}

} // namespace Managers
