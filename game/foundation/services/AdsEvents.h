#pragma once
// Notifications of the rewarded advert's life, passed on from the advertising service.

#include "engine/core/Event.h"

#include <string>

namespace engine::platform {
struct AdEventArgs;
} // namespace engine::platform

namespace Managers::Events {

class AdsEvents {
public:
    AdsEvents() = delete;

    // Open lists, like the advertising SDK's own notifications they relay.
    // The advert failed to load (message, advert unit id).
    static inline engine::HandlerList<std::string, std::string> OnAdsFailedToLoad;
    // The advert was closed.
    static inline engine::HandlerList<const engine::platform::AdEventArgs&> OnAdsDismissed;
    // The advert could not be shown (message).
    static inline engine::HandlerList<std::string> OnAdsFailedToShow;
    // The advert recorded an impression (the raw impression data).
    static inline engine::HandlerList<std::string> OnAdsImpression;
    // The player earned the advert's reward (reward type, amount).
    static inline engine::HandlerList<std::string, int> OnAdsRewarded;

    // A continue by advert is available again.
    static inline engine::Event<AdsEvents> OnRewardCountChanged;

    // Invokes OnAdsFailedToLoad.
    static void RaiseAdsFailedToLoad(const std::string& message, const std::string& adUnitId);
    // Invokes OnAdsDismissed.
    static void RaiseAdsDismissed(const engine::platform::AdEventArgs& args);
    // Invokes OnAdsFailedToShow.
    static void RaiseAdsFailedToShow(const std::string& message);
    // Invokes OnAdsImpression.
    static void RaiseAdsImpression(const std::string& rawData);
    // Invokes OnAdsRewarded.
    static void RaiseAdsRewarded(const std::string& rewardType, int amount);
    // Raises OnRewardCountChanged.
    static void RaiseRewardCount();
};

} // namespace Managers::Events
