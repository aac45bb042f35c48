#pragma once
// The desktop's advert on screen: a full-screen page above every other document ("Advert", a
// real-time countdown and a close button) that takes every pointer event while it is up. Made
// by RewardedAdvert::Show on an object of its own kept across scene loads, and destroyed with
// that object when the countdown ends, the player closes it or the advert is destroyed. Its
// frame step runs on the real clock, so a paused game does not hold the advert.

#include "engine/core/Component.h"
#include "engine/platform/AdvertTypes.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"

#include <memory>

namespace engine::platform {

class RewardedAdvert;

class AdvertOverlay : public Component {
    ENGINE_TYPE_NAME("Engine.Platform.AdvertOverlay")

public:
    // Above every page of the game.
    static constexpr int SortOrder = 10000;

    // Ties the overlay to its advert and shows its captions; closeAtOnce plays a player who
    // closes it at the first frame.
    void Bind(std::weak_ptr<RewardedAdvert> advert, bool closeAtOnce, AdvertCaptions captions = {});
    // Seconds of real time left before the reward.
    float Remaining() const { return _remaining; }
    // Takes the overlay away without telling the advert.
    void Close();
    // What the close button does: ends the advert now, without the reward if it has not run out.
    void CloseByPlayer();

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    void Finish(bool watched);
    void ShowRemaining();

    std::weak_ptr<RewardedAdvert> _advert;
    bool _closeAtOnce = false;
    bool _finished = false;
    float _remaining = 0.0f;
    AdvertCaptions _captions;
    std::shared_ptr<ui::Label> _title;
    std::shared_ptr<ui::Label> _countdown;
};

} // namespace engine::platform
