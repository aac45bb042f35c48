#pragma once
// The one rewarded advert of the game: keeps the advert service's loader and the advert it
// loaded, passes the advert's notifications on to AdsEvents, and asks for the next advert when
// one is closed or cannot be shown. A plain object owned by AdsManager for the application's
// life. Main thread only; the advert service calls its handlers from the frame loop.

#include "engine/platform/RewardedAdvert.h"

#include <memory>
#include <string>
#include <string_view>

namespace Managers::Ads::Components {

class RewardAd {
public:
    // The text-table keys of the advert page's title and countdown ("{0}": seconds left).
    static constexpr std::string_view TitleKey = "advert_title";
    static constexpr std::string_view CountdownKey = "advert_countdown";

    explicit RewardAd(std::string unitId);
    ~RewardAd();
    RewardAd(const RewardAd&) = delete;
    RewardAd& operator=(const RewardAd&) = delete;

    // Makes the loader and listens to its two answers.
    void SetupLoader();
    // Asks the loader for an advert of the unit, the age flag set again first.
    void RequestRewardedAd();
    // Shows the loaded advert; false (with "rewarded add is null") when none is loaded.
    bool ShowRewardedAd();
    // Destroys the loaded advert, if any, and forgets it.
    void DestroyRewardedAd();
    // SetupLoader then RequestRewardedAd.
    void Enable();
    // DestroyRewardedAd.
    void Disable();

    // Whether an advert is loaded and waiting to be shown.
    bool IsLoaded() const { return _rewardedAd != nullptr; }

private:
    void HandleAdLoaded(const std::shared_ptr<engine::platform::RewardedAdvert>& advert);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdClicked();
    void HandleAdShown();
    void HandleAdFailedToShow(const std::string& message);
    void HandleImpression(const std::string& data);
    void HandleAdDismissed(const engine::platform::AdEventArgs& args);
    void HandleRewarded(const engine::platform::AdReward& reward);

    std::string _unitId;
    std::shared_ptr<engine::platform::RewardedAdvertLoader> _rewardedAdLoader;
    std::shared_ptr<engine::platform::RewardedAdvert> _rewardedAd;
};

} // namespace Managers::Ads::Components
