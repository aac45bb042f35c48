#include "game/ui/RewardAd.h"

#include "engine/core/Log.h"
#include "engine/platform/Adverts.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/AdsEvents.h"

#include <cmath>

namespace Managers::Ads::Components {

using engine::platform::Adverts;
using Managers::Events::AdsEvents;

namespace {

// The stand-in's page speaks the player's language; a text the table lacks keeps the page's own
// words.
engine::platform::AdvertCaptions LocalizedCaptions() {
    engine::platform::AdvertCaptions captions;
    const auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
    if (!texts) return captions;
    if (texts->HasLocalizedValue(RewardAd::TitleKey))
        captions.title = texts->GetLocalizedValue(RewardAd::TitleKey);
    if (texts->HasLocalizedValue(RewardAd::CountdownKey))
        captions.countdown = texts->GetLocalizedValue(RewardAd::CountdownKey);
    return captions;
}

} // namespace

RewardAd::RewardAd(std::string unitId) : _unitId(std::move(unitId)) {}

RewardAd::~RewardAd() {
    DestroyRewardedAd();
}

void RewardAd::SetupLoader() {
    _rewardedAdLoader = std::make_shared<engine::platform::RewardedAdvertLoader>();
    _rewardedAdLoader->OnLoaded.Add(this, &RewardAd::HandleAdLoaded);
    _rewardedAdLoader->OnFailedToLoad.Add(this, &RewardAd::HandleAdFailedToLoad);
}

void RewardAd::RequestRewardedAd() {
    if (!_rewardedAdLoader) return;
    Adverts::SetAgeRestricted(true);
    _rewardedAdLoader->Load(Adverts::BuildRequest(_unitId));
}

bool RewardAd::ShowRewardedAd() {
    if (!_rewardedAd) {
        engine::Log::Error("rewarded add is null");
        return false;
    }
    _rewardedAd->SetCaptions(LocalizedCaptions());
    _rewardedAd->Show();
    return true;
}

void RewardAd::DestroyRewardedAd() {
    if (!_rewardedAd) return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void RewardAd::Enable() {
    SetupLoader();
    RequestRewardedAd();
}

void RewardAd::Disable() {
    DestroyRewardedAd();
}

void RewardAd::HandleAdLoaded(const std::shared_ptr<engine::platform::RewardedAdvert>& advert) {
    DestroyRewardedAd();
    _rewardedAd = advert;
    _rewardedAd->OnClicked.Add(this, &RewardAd::HandleAdClicked);
    _rewardedAd->OnShown.Add(this, &RewardAd::HandleAdShown);
    _rewardedAd->OnFailedToShow.Add(this, &RewardAd::HandleAdFailedToShow);
    _rewardedAd->OnImpression.Add(this, &RewardAd::HandleImpression);
    _rewardedAd->OnDismissed.Add(this, &RewardAd::HandleAdDismissed);
    _rewardedAd->OnRewarded.Add(this, &RewardAd::HandleRewarded);
}

void RewardAd::HandleAdFailedToLoad(const std::string& message) {
    engine::Log::Error("HandleAdFailedToLoad");
    AdsEvents::RaiseAdsFailedToLoad(message, _unitId);
}

void RewardAd::HandleAdClicked() {
    engine::Log::Error("HandleAdClicked");
}

void RewardAd::HandleAdShown() {
    engine::Log::Error("HandleAdShown");
}

void RewardAd::HandleAdFailedToShow(const std::string& message) {
    engine::Log::Error("HandleAdFailedToShow");
    DestroyRewardedAd();
    RequestRewardedAd();
    AdsEvents::RaiseAdsFailedToShow(message);
}

void RewardAd::HandleImpression(const std::string& data) {
    engine::Log::Error("HandleImpression");
    AdsEvents::RaiseAdsImpression(data);
}

void RewardAd::HandleAdDismissed(const engine::platform::AdEventArgs& args) {
    engine::Log::Error("HandleAdDismissed");
    DestroyRewardedAd();
    RequestRewardedAd();
    AdsEvents::RaiseAdsDismissed(args);
}

void RewardAd::HandleRewarded(const engine::platform::AdReward& reward) {
    engine::Log::Error("HandleRewarded");
    AdsEvents::RaiseAdsRewarded(reward.type, static_cast<int>(std::lround(reward.amount)));
}

} // namespace Managers::Ads::Components
