#pragma once
// Registry manager: rewarded adverts.

#include "engine/toolkit/Manager.h"

namespace Managers::Ads {

class AdsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.Ads.AdsManager")
};

} // namespace Managers::Ads
