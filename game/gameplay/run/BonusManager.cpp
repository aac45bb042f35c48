#include "game/gameplay/run/BonusManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(BonusManager, "Managers.BonusManager", engine::toolkit::Manager) {}

} // namespace Managers
