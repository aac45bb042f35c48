#pragma once
// A rewarded advert of the desktop stand-in and the loader that fetches one. The game keeps both
// as shared objects for as long as it wants them; Destroy ends an advert early. Main thread only.
// Every notification is delivered through Adverts::Deliver, so it runs in a later drain of the
// frame loop, never inside Load, Show or the overlay's button. A watched advert notifies
// shown, impression, rewarded, dismissed in that order; one closed early: shown, impression,
// dismissed. Nothing is sent anywhere.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/platform/AdvertTypes.h"

#include <memory>
#include <string>

namespace engine::platform {

class AdvertOverlay;

class RewardedAdvert : public std::enable_shared_from_this<RewardedAdvert> {
public:
    // Seconds of real time the advert runs before its reward.
    static constexpr float Length = 5.0f;

    explicit RewardedAdvert(std::string unitId);
    ~RewardedAdvert();
    RewardedAdvert(const RewardedAdvert&) = delete;
    RewardedAdvert& operator=(const RewardedAdvert&) = delete;

    HandlerList<> OnShown;
    HandlerList<> OnClicked;
    // The raw impression data (JSON text).
    HandlerList<std::string> OnImpression;
    // Why it could not be shown.
    HandlerList<std::string> OnFailedToShow;
    HandlerList<AdReward> OnRewarded;
    HandlerList<AdEventArgs> OnDismissed;

    // The words its page shows; takes effect at the next Show.
    void SetCaptions(AdvertCaptions captions) { _captions = std::move(captions); }
    const AdvertCaptions& Captions() const { return _captions; }
    // Puts the advert on screen, on top of everything; an advert plays once.
    void Show();
    // Takes it off screen without a word and drops every notification still on its way.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    // True from Show until it is closed or destroyed.
    bool IsShowing() const;
    const std::string& UnitId() const { return _unitId; }

private:
    friend class AdvertOverlay;
    // The overlay's reports.
    void OverlayClicked();
    void OverlayFinished(bool watched);
    // Queues a call on this advert unless it is destroyed by the time it runs.
    template <class F> void Notify(F&& call);

    std::string _unitId;
    bool _destroyed = false;
    bool _used = false;
    AdvertCaptions _captions;
    Ref<AdvertOverlay> _overlay;
};

class RewardedAdvertLoader : public std::enable_shared_from_this<RewardedAdvertLoader> {
public:
    // An advert is ready to show.
    HandlerList<std::shared_ptr<RewardedAdvert>> OnLoaded;
    // Why nothing could be loaded.
    HandlerList<std::string> OnFailedToLoad;

    // Fetches one advert for the request's unit; the answer comes as a notification.
    void Load(const AdRequest& request);
};

} // namespace engine::platform
