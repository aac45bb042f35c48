#include "engine/platform/AdvertOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/RewardedAdvert.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/ui/StyleSheet.h"
#include "engine/ui/UiDocument.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::platform {

namespace {
// The look lives here, not in the game's content: the advert belongs to the platform.
constexpr std::string_view OverlaySheet = R"(
.advert-screen { position: absolute; left: 0; top: 0; right: 0; bottom: 0;
    background-color: #101018; justify-content: center; align-items: center; }
.advert-title { font-size: 120px; font-weight: bold; color: #ffffff; text-align: middle-center; }
.advert-countdown { font-size: 56px; color: #c8c8d8; text-align: middle-center; margin-top: 40px; }
.advert-close { position: absolute; top: 48px; right: 48px; width: 120px; height: 120px;
    border-radius: 60px; background-color: #3a3a48; font-size: 56px; font-weight: bold;
    color: #ffffff; text-align: middle-center; }
.advert-close:hover { background-color: #54546a; }
)";
} // namespace

ENGINE_REFLECT(AdvertOverlay, "Engine.Platform.AdvertOverlay", Component) {}

void AdvertOverlay::Bind(std::weak_ptr<RewardedAdvert> advert, bool closeAtOnce, AdvertCaptions captions) {
    _advert = std::move(advert);
    _closeAtOnce = closeAtOnce;
    _captions = std::move(captions);
    // A countdown that cannot take the seconds would fail every frame and hold the advert (and
    // its reward) on screen for good: it gives way to the page's own words.
    try {
        (void)text::Format(_captions.countdown, 0);
    } catch (const std::invalid_argument& error) {
        Log::Error(std::string("The advert countdown does not format: ") + error.what());
        _captions.countdown = AdvertCaptions{}.countdown;
    }
    // The page is built in the creation step, before the advert binds it.
    if (_title) _title->SetText(_captions.title);
    if (_countdown) ShowRemaining();
}

void AdvertOverlay::CreationStep() {
    _remaining = RewardedAdvert::Length;
    auto& document = Owner().Attach<ui::UiDocument>();
    document.sortOrder = SortOrder;
    const auto& root = document.Root();
    root->AddStyleSheet(ui::StyleSheet::Parse(OverlaySheet, "AdvertOverlay"));

    auto screen = ui::Element::Create("advertScreen");
    screen->AddClass("advert-screen");
    screen->SetPicking(true);
    screen->On(ui::PointerEventType::Click, ui::EventPhase::BubbleUp, [this](ui::PointerEvent&) {
        // The close button's own click arrives here too, after it has finished the advert.
        if (_finished) return;
        if (auto advert = _advert.lock()) advert->OverlayClicked();
    });
    _title = ui::Label::Create("advertTitle");
    _title->AddClass("advert-title");
    _title->SetText(_captions.title);
    _countdown = ui::Label::Create("advertCountdown");
    _countdown->AddClass("advert-countdown");
    auto close = ui::Button::Create("advertCloseButton");
    close->AddClass("advert-close");
    close->SetText("X");
    close->Clicked().Add([this] { CloseByPlayer(); });
    screen->Add(_title);
    screen->Add(_countdown);
    screen->Add(close);
    root->Add(screen);
    ShowRemaining();
}

void AdvertOverlay::ShowRemaining() {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, _remaining)));
    _countdown->SetText(text::Format(_captions.countdown, seconds));
}

void AdvertOverlay::FrameStep() {
    if (_finished) return;
    if (_closeAtOnce) {
        CloseByPlayer();
        return;
    }
    _remaining -= Time::UnscaledFrameTime();
    ShowRemaining();
    if (_remaining <= 0.0f) Finish(true);
}

void AdvertOverlay::CloseByPlayer() {
    if (_finished) return;
    Finish(_remaining <= 0.0f);
}

void AdvertOverlay::Finish(bool watched) {
    _finished = true;
    if (auto advert = _advert.lock()) advert->OverlayFinished(watched);
    Close();
}

void AdvertOverlay::Close() {
    _finished = true;
    if (World* world = World::CurrentOrNull()) world->Destroy(Owner());
}

} // namespace engine::platform
