#include "game/foundation/media/AudioManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers {

ENGINE_REFLECT(AudioManager, "Managers.AudioManager", engine::toolkit::Manager) {}

} // namespace Managers
