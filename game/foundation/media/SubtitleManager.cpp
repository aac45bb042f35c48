#include "game/foundation/media/SubtitleManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(SubtitleManager, "Managers.SubtitleManager", engine::toolkit::Manager) {}

} // namespace Managers
