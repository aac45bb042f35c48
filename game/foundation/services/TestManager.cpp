/*
 * Exposes the manager's light reference to reflection under the key "globalLight".
 */
#include "game/foundation/services/TestManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(TestManager, "Managers.TestManager", engine::toolkit::Manager) {
    type.Field("globalLight", &TestManager::globalLight);
}

} // namespace Managers
