/*
 * Hands each notification's arguments unchanged to the matching static handler list, so the code
 * that raises an advert event needs no reference to its listeners.
 */
#include "game/foundation/services/AdsEvents.h"

namespace Managers::Events {

void AdsEvents::RaiseAdsFailedToLoad(const std::string& message, const std::string& adUnitId) {
    OnAdsFailedToLoad.Invoke(message, adUnitId);
}

void AdsEvents::RaiseAdsDismissed(const engine::platform::AdEventArgs& args) {
    OnAdsDismissed.Invoke(args);
}

void AdsEvents::RaiseAdsFailedToShow(const std::string& message) {
    OnAdsFailedToShow.Invoke(message);
}

void AdsEvents::RaiseAdsImpression(const std::string& rawData) {
    OnAdsImpression.Invoke(rawData);
}

void AdsEvents::RaiseAdsRewarded(const std::string& rewardType, int amount) {
    OnAdsRewarded.Invoke(rewardType, amount);
}

// The notice carries no count, so a listener has to read the current one elsewhere.
void AdsEvents::RaiseRewardCount() {
    OnRewardCountChanged.Raise();
}

} // namespace Managers::Events
