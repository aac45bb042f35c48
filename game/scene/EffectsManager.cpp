#include "game/scene/EffectsManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(EffectsManager, "Managers.EffectsManager", engine::toolkit::Manager) {}

} // namespace Managers
