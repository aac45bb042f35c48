/*
 * Exposes the manager's object reference to reflection, which lets the editor set it.
 */
#include "game/foundation/services/AnalyticsManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(AnalyticsManager, "Managers.AnalyticsManager", engine::toolkit::Manager) {
    type.Field("analytics", &AnalyticsManager::analytics);
}

} // namespace Managers
