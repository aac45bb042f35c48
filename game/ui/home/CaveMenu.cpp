#include "game/ui/home/CaveMenu.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/RunQueries.h"
#include "game/ui/pages/UIBaseController.h"

#include <cmath>
#include <numbers>

namespace UI::Game::Menus {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::EventPhase;
using engine::ui::Label;
using engine::ui::PointerEvent;
using engine::ui::PointerEventType;
using Managers::GameLogicManager;
using Managers::Events::PlayerEvents;
using UI::Utils::AnimateUtils;

ENGINE_REFLECT(CaveMenu, "UI.Game.Menus.CaveMenu", engine::Component) {
    type.Field("page", &CaveMenu::page);
    type.Field("uiBaseController", &CaveMenu::uiBaseController);
    type.Field("pulseSpeed", &CaveMenu::pulseSpeed);
    type.Field("pulseAmplitude", &CaveMenu::pulseAmplitude);
    type.Operation("Enable", &CaveMenu::Enable);
    type.Operation("Disable", &CaveMenu::Disable);
}

namespace {
void SetScaleAndRotation(Element& element, float x, float y, float degrees) {
    element.Style().scale = engine::ui::Scale2{x, y};
    element.Style().rotate = degrees;
}
} // namespace

void CaveMenu::Enable() {
    SetLinks();
    SetBinds();
    ApplyVisualEffects();
    _isPulsing = true;
    PlayerEvents::OnCoinsChanged.Add(this, &CaveMenu::OnCoinsChanged);
    OnCoinsChanged(RunQueries::PermanentCoins().value_or(-1));
    PlayerEvents::RaiseCharacterState(Shared::Enums::CharacterState::Cave);
}

void CaveMenu::SetLinks() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToPage(page.Get());
    _root = host.pageRootElement;
    _coinsLabel = RequireElement<Label>(*_root, "coinsLabel");
    _cameraButton = RequireElement<Button>(*_root, "cameraButton");
    _settingsButton = RequireElement<Button>(*_root, "settingsButton");
    _customizationButton = RequireElement<Button>(*_root, "customizationButton");
    _startButton = RequireElement<Button>(*_root, "startButton");
    _shopButton = RequireElement<Button>(*_root, "shopButton");
}

void CaveMenu::SetBinds() {
    // The page owns the buttons and their lists; both go when the page is cleared.
    auto enter = [this](const char* state) {
        return [this, state]() {
            if (auto* host = uiBaseController.Get()) host->EnterState(state);
        };
    };
    _startButton->Clicked().Add([this]() { OnStartButtonClicked(); });
    _customizationButton->Clicked().Add(enter("Customization"));
    _settingsButton->Clicked().Add([]() {
        if (!GameLogicManager::OnPauseStateChanged.Empty())
            GameLogicManager::OnPauseStateChanged.Invoke(true);
    });
    _shopButton->Clicked().Add(enter("Shop"));
    _cameraButton->Clicked().Add(enter("Portrait"));
}

void CaveMenu::ApplyVisualEffects() {
    for (const auto& button : {_cameraButton, _settingsButton, _customizationButton, _shopButton})
        AnimateUtils::AddButtonHoverAndClickEffects(button);
    Element* start = _startButton.get();
    start->On(PointerEventType::Enter, EventPhase::BubbleUp, [this, start](PointerEvent&) {
        _isPulsing = false;
        SetScaleAndRotation(*start, 1.4f, 1.3f, 5.0f);
    });
    start->On(PointerEventType::Leave, EventPhase::BubbleUp, [this, start](PointerEvent&) {
        SetScaleAndRotation(*start, 1.0f, 1.0f, 0.0f);
        _isPulsing = true;
    });
}

void CaveMenu::OnStartButtonClicked() {
    engine::toolkit::Messages::Send("ON_START", &Owner());
}

void CaveMenu::OnCoinsChanged(int value) {
    _coinsLabel->SetText(engine::text::Format("{0:N0}", value));
}

void CaveMenu::LateFrameStep() {
    if (_isPulsing && _startButton) PulseStartButton();
}

void CaveMenu::PulseStartButton() {
    const float s = 1.0f + pulseAmplitude * std::sin(_pulsePhase);
    // The tilt in degrees follows the scale, so the button stands about one degree askew.
    SetScaleAndRotation(*_startButton, s, s, s);
    _pulsePhase += pulseSpeed * engine::Time::FrameTime();
    constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
    if (_pulsePhase > TwoPi) _pulsePhase -= TwoPi;
}

void CaveMenu::Disable() {
    _isPulsing = false;
    for (const auto& button :
         {_cameraButton, _settingsButton, _customizationButton, _startButton, _shopButton})
        if (button) AnimateUtils::SetScale(*button, 1.0f);
    _root.reset();
    _cameraButton.reset();
    _settingsButton.reset();
    _customizationButton.reset();
    _startButton.reset();
    _shopButton.reset();
    PlayerEvents::OnCoinsChanged.Remove(this, &CaveMenu::OnCoinsChanged);
}

} // namespace UI::Game::Menus
