#include "game/ui/AdsManager.h"

#include "engine/reflect/Reflect.h"

namespace Managers::Ads {

ENGINE_REFLECT(AdsManager, "Managers.Ads.AdsManager", engine::toolkit::Manager) {}

} // namespace Managers::Ads
