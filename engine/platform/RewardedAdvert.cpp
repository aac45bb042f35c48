#include "engine/platform/RewardedAdvert.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/AdvertOverlay.h"
#include "engine/platform/Adverts.h"

namespace engine::platform {

RewardedAdvert::RewardedAdvert(std::string unitId) : _unitId(std::move(unitId)) {}

RewardedAdvert::~RewardedAdvert() {
    Destroy();
}

template <class F> void RewardedAdvert::Notify(F&& call) {
    std::weak_ptr<RewardedAdvert> weak = weak_from_this();
    Adverts::Deliver([weak, call = std::forward<F>(call)]() mutable {
        auto self = weak.lock();
        if (self && !self->_destroyed) call(*self);
    });
}

bool RewardedAdvert::IsShowing() const {
    return _overlay.Get() != nullptr;
}

void RewardedAdvert::Show() {
    if (_destroyed) return;
    std::string failure;
    if (_used)
        failure = "The advert was already shown";
    else if (Adverts::Mode() == AdvertMode::FailShow)
        failure = "The advert could not be shown";
    else if (!World::CurrentOrNull())
        failure = "No screen to show the advert on";
    if (!failure.empty()) {
        Notify([failure](RewardedAdvert& self) { self.OnFailedToShow.Invoke(failure); });
        return;
    }
    _used = true;
    World& world = World::Current();
    SceneObject& object = world.CreateObject("Advert");
    world.KeepAcrossSceneLoads(object);
    AdvertOverlay& overlay = object.Attach<AdvertOverlay>();
    overlay.Bind(weak_from_this(), Adverts::Mode() == AdvertMode::DismissEarly, _captions);
    _overlay = &overlay;
    Notify([](RewardedAdvert& self) { self.OnShown.Invoke(); });
    const std::string impression = "{\"adUnitId\":\"" + _unitId + "\",\"adType\":\"rewarded\"}";
    Notify([impression](RewardedAdvert& self) { self.OnImpression.Invoke(impression); });
}

void RewardedAdvert::Destroy() {
    _destroyed = true;
    // At shutdown the world may be gone already, and the overlay with it.
    if (World::CurrentOrNull())
        if (AdvertOverlay* overlay = _overlay.Get()) overlay->Close();
    _overlay = nullptr;
}

void RewardedAdvert::OverlayClicked() {
    Notify([](RewardedAdvert& self) { self.OnClicked.Invoke(); });
}

void RewardedAdvert::OverlayFinished(bool watched) {
    _overlay = nullptr;
    if (watched) Notify([](RewardedAdvert& self) { self.OnRewarded.Invoke(AdReward{"continue", 1.0}); });
    Notify([](RewardedAdvert& self) { self.OnDismissed.Invoke(AdEventArgs{}); });
}

void RewardedAdvertLoader::Load(const AdRequest& request) {
    std::string failure;
    if (request.unitId.empty())
        failure = "The advert unit id is empty";
    else if (!Adverts::IsNetworkReachable())
        failure = "No network connection";
    else if (Adverts::Mode() == AdvertMode::FailLoad)
        failure = "No advert to fill the request";
    std::weak_ptr<RewardedAdvertLoader> weak = weak_from_this();
    if (!failure.empty()) {
        Adverts::Deliver([weak, failure] {
            if (auto self = weak.lock()) self->OnFailedToLoad.Invoke(failure);
        });
        return;
    }
    auto advert = std::make_shared<RewardedAdvert>(request.unitId);
    Adverts::Deliver([weak, advert] {
        if (auto self = weak.lock()) self->OnLoaded.Invoke(advert);
    });
}

} // namespace engine::platform
