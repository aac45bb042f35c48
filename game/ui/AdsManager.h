#pragma once
// Registry manager: the rewarded advert behind the death page's Continue. Made once before the
// first scene and alive until the application ends; it holds no advert when the device had no
// network at its creation. Main thread only.

#include "engine/toolkit/Manager.h"
#include "game/ui/RewardAd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Managers::Ads {

enum class AdsType : std::uint8_t {
    Reward = 1,
    Interstitial = 2,
};

class AdsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.Ads.AdsManager")

public:
    // The rewarded advert unit; start-up sets it from the app config before the managers exist.
    static inline std::string ADRewardId;

    // The rewarded advert, or null when adverts are off.
    Components::RewardAd* RewardAd() const { return _rewardAd.get(); }
    void SetRewardAd(std::unique_ptr<Components::RewardAd> rewardAd) { _rewardAd = std::move(rewardAd); }

    // Shows a rewarded advert; true when one was put on screen (its outcome comes later through
    // AdsEvents), false when there is no advert service or nothing loaded. Any other type throws
    // std::out_of_range naming the argument "type".
    bool ShowAd(AdsType type);

protected:
    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;

private:
    std::unique_ptr<Components::RewardAd> _rewardAd;
};

} // namespace Managers::Ads
