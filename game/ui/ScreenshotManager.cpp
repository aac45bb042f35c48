#include "game/ui/ScreenshotManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(ScreenshotManager, "Managers.ScreenshotManager", engine::toolkit::Manager) {}

} // namespace Managers
