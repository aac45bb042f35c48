#include "game/ui/AdsManager.h"

#include "engine/platform/Adverts.h"
#include "engine/reflect/Reflect.h"

#include <stdexcept>

namespace Managers::Ads {

ENGINE_REFLECT(AdsManager, "Managers.Ads.AdsManager", engine::toolkit::Manager) {}

void AdsManager::CreationStep() {
    // Asked once: a device that starts offline shows no Continue until the game is started again.
    if (!engine::platform::Adverts::IsNetworkReachable()) return;
    engine::platform::Adverts::Initialise({.consentGiven = false, .ageRestricted = true});
    _rewardAd = std::make_unique<Components::RewardAd>(ADRewardId);
}

void AdsManager::EnableStep() {
    if (!_rewardAd) return;
    _rewardAd->SetupLoader();
    _rewardAd->RequestRewardedAd();
}

void AdsManager::DisableStep() {
    if (_rewardAd) _rewardAd->DestroyRewardedAd();
}

bool AdsManager::ShowAd(AdsType type) {
    if (type != AdsType::Reward)
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'type')");
    return _rewardAd && _rewardAd->ShowRewardedAd();
}

} // namespace Managers::Ads
