/*
 * Drives the run display from event channels: Enable opens the page, collects its elements, wires
 * the buttons and subscribes, after which each handler updates its own piece of the screen.
 * Punches and arrow fades run as routines, and the stored handle is used to stop the old one
 * before its successor starts, so that two do not write the same element. The stamina shake is
 * split instead: the stamina event chooses the amplitude and the late-frame step applies it.
 * Clicks on the buttons raise events and leave the response to the listeners.
 */
#include "game/ui/hud/GameMenu.h"

#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/foundation/services/UserInterfaceEvents.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/RunQueries.h"
#include "game/ui/pages/UIBaseController.h"

#include <cmath>
#include <numbers>

namespace UI::Game::Menus {

using engine::math::ApproximatelyEqual;
using engine::math::Clamp01;
using engine::ui::Button;
using engine::ui::DisplayMode;
using engine::ui::Element;
using engine::ui::EventPhase;
using engine::ui::Label;
using engine::ui::PointerEvent;
using engine::ui::PointerEventType;
using Managers::EventManager;
using Managers::GameLogicManager;
using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;
using Managers::Events::UserInterfaceEvents;
using UI::Utils::AnimateUtils;

ENGINE_REFLECT(GameMenu, "UI.Game.Menus.GameMenu", engine::Component) {
    type.Field("page", &GameMenu::page);
    type.Field("uiBaseController", &GameMenu::uiBaseController);
    type.Field("fadeStartPosition", &GameMenu::fadeStartPosition);
    type.Field("maxPosition", &GameMenu::maxPosition);
    type.Field("fadeDuration", &GameMenu::fadeDuration);
    type.Field("shakeSpeed", &GameMenu::shakeSpeed);
    type.Field("minShakeAmplitude", &GameMenu::minShakeAmplitude);
    type.Field("maxShakeAmplitude", &GameMenu::maxShakeAmplitude);
    type.Operation("Enable", &GameMenu::Enable);
    type.Operation("Disable", &GameMenu::Disable);
}

namespace {

// Length of one half of the punch in seconds; growing and shrinking back take 0.4 together.
constexpr float PunchDuration = 0.2f;
constexpr float PunchScale = 1.2f;
constexpr float PressedScale = 0.9f;
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Down on the button shrinks the target, up restores it; seen on the way down the tree so the
// button's own handlers cannot stop it.
void AddPressEffect(Button& button, const std::shared_ptr<Element>& target) {
    // A shared pointer captured here would make the auto-move button, which is its own target,
    // keep itself alive through its own handler.
    Element* shown = target.get(); // dies with the page, as the button does
    button.On(PointerEventType::Down, EventPhase::TrickleDown,
              [shown](PointerEvent&) { AnimateUtils::SetScale(*shown, PressedScale); });
    button.On(PointerEventType::Up, EventPhase::TrickleDown,
              [shown](PointerEvent&) { AnimateUtils::SetScale(*shown, 1.0f); });
}

// Emptying the handle after the stop keeps a later call from stopping the same routine a second
// time.
void StopIfRunning(engine::Component& owner, engine::RoutineHandle& handle) {
    owner.StopRoutine(handle);
    handle = {};
}

} // namespace

// The order matters: SetLinks supplies the elements that everything below writes to, and the
// subscription follows it so that no channel handler meets a missing label. The arrows start
// hidden, and the first distance event fades them in. Coins and distance are then filled in by
// hand, because the channels report only changes; -1 is shown when the run's coins or the player
// can't be found.
void GameMenu::Enable() {
    // A new run starts with the hints unaimed, so block 0 fades them in again.
    _currentTargetPosition = -1;
    SetLinks();
    SetBinds();
    PlayerEvents::RaiseCharacterState(Shared::Enums::CharacterState::Game);
    SetArrows(0.0f);
    Subscribe(true);
    OnTemporaryCoinsChanged(RunQueries::TemporaryCoins().value_or(-1));
    auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>();
    auto* cat = players ? players->PlayerController() : nullptr;
    ShowNumber(_distanceTraveledLabel, _distancePunch, cat ? cat->GetCurrentPathZ() : -1);
}

void GameMenu::SetLinks() {
    // Created once and kept across runs; only its Enable is repeated, with the new page's element.
    if (!_subtitles) _subtitles = std::make_unique<Controllers::SubtitleControllerUI>();
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToPage(page.Get());
    const Element& root = *host.pageRootElement;
    _effectsVisualElement = RequireElement(root, "effectsVisualElement");
    _subtitlesElement = RequireElement(root, "subtitlesElement");
    // The results are dropped on purpose: these two calls only make a layout without the subtitle
    // lanes fail here, before the subtitle controller is given their parent.
    RequireElement(*_subtitlesElement, "subtitleElement");
    RequireElement(*_subtitlesElement, "prioritySubtitleElement");
    _staminaSlider = RequireElement<engine::ui::Slider>(root, "staminaSlider");
    _settingsButton = RequireElement<Button>(root, "settingsButton");
    _coinsLabel = RequireElement<Label>(root, "coinsLabel");
    _distanceTraveledLabel = RequireElement<Label>(root, "distanceTraveledLabel");
    _leftButton = RequireElement<Button>(root, "leftButton");
    _rightButton = RequireElement<Button>(root, "rightButton");
    _leftArrow = RequireElement(root, "leftArrow");
    _rightArrow = RequireElement(root, "rightArrow");
    _autoMoveButton = RequireElement<Button>(root, "autoMoveButton");

    // The bar only shows stamina; a drag must not reach it.
    _staminaSlider->SetPicking(false);
    _staminaSlider->Track()->SetPicking(false);
    _staminaSlider->Dragger()->SetPicking(false);
    AnimateUtils::AddButtonHoverAndClickEffects(_settingsButton);
    AnimateUtils::AddButtonHoverAndClickEffects(_autoMoveButton);
    AddPressEffect(*_autoMoveButton, _autoMoveButton);
    AddPressEffect(*_leftButton, _leftArrow);
    AddPressEffect(*_rightButton, _rightArrow);
    _subtitles->Enable(*_subtitlesElement);
    _autoMoveButton->SetEnabled(false);
    _autoMoveButton->SetDisplay(DisplayMode::None);
    // Moves icons left from an earlier run to the spares. It needs _effectsVisualElement, so it
    // can't run before the lookups above.
    ClearBonusIcons();
}

// The handlers capture nothing, so they hold no pointer to this component and Disable has no ids
// to remove. The flag of the tap event is true for left and false for right.
void GameMenu::SetBinds() {
    _leftButton->Clicked().Add([] { PlayerEvents::RaiseScreenTapChanged(true); });
    _rightButton->Clicked().Add([] { PlayerEvents::RaiseScreenTapChanged(false); });
    _autoMoveButton->Clicked().Add([] { PlayerEvents::RaiseAutoMoveChange(); });
    _settingsButton->Clicked().Add([] {
        if (!GameLogicManager::OnPauseStateChanged.Empty())
            GameLogicManager::OnPauseStateChanged.Invoke(true);
    });
}

// Adds or removes the whole set of handlers, and does nothing when already in the wanted state.
// That makes a second Enable harmless to the lists and lets Disable run again from DestroyStep.
// Both directions share one list, so a channel added below is also removed.
void GameMenu::Subscribe(bool on) {
    if (on == _subscribed) return;
    _subscribed = on;
    auto both = [this, on](auto& list, auto method) {
        if (on)
            list.Add(this, method);
        else
            list.Remove(this, method);
    };
    both(EventManager::OnDistanceChange, &GameMenu::UpdateViewUI);
    both(PlayerEvents::OnAutoMove, &GameMenu::OnPlayerEventsOnOnAutoMove);
    both(UserInterfaceEvents::OnStaminaChanged, &GameMenu::OnUserInterfaceEventsOnOnStaminaChanged);
    both(PlayerEvents::OnTemporaryCoinsChanged, &GameMenu::OnTemporaryCoinsChanged);
    both(BonusEvents::OnAddDoubleCoin, &GameMenu::OnAddDoubleCoin);
    both(BonusEvents::OnAddExtraLife, &GameMenu::OnAddExtraLife);
    both(BonusEvents::OnAddJumpOnWrongBlock, &GameMenu::OnAddJumpOnWrongBlock);
    both(BonusEvents::OnAddStaminaStop, &GameMenu::OnAddStaminaStop);
    both(BonusEvents::OnDoubleCoinEnded, &GameMenu::OnEndedDoubleCoin);
    both(BonusEvents::OnExtraLifeEnded, &GameMenu::OnEndedExtraLife);
    both(BonusEvents::OnJumpOnWrongBlockEnded, &GameMenu::OnEndedJumpOnWrongBlock);
    both(BonusEvents::OnStaminaStopEnded, &GameMenu::OnEndedStaminaStop);
    both(BonusEvents::OnStaminaStopTimerChanged, &GameMenu::OnStaminaStopTimerChanged);
    both(BonusEvents::OnDoubleCoinTimerChanged, &GameMenu::OnDoubleCoinTimerChanged);
}

void GameMenu::Disable() {
    if (_subtitles) _subtitles->Disable();
    Subscribe(false);
}

void GameMenu::DestroyStep() {
    Disable();
}

// The old punch is stopped before the new one starts; otherwise two routines would scale the same
// label in turn when values change faster than a punch lasts.
void GameMenu::ShowNumber(const std::shared_ptr<Label>& label, engine::RoutineHandle& punch, int value) {
    label->SetText(engine::text::Format("{0:N0}", value));
    StopIfRunning(*this, punch);
    punch = StartRoutine(AnimateIncrease(label));
}

void GameMenu::OnTemporaryCoinsChanged(int value) {
    ShowNumber(_coinsLabel, _coinsPunch, value);
}

void GameMenu::UpdateViewUI(int position) {
    ShowNumber(_distanceTraveledLabel, _distancePunch, position);
    // The number above is updated for every block, but the arrows react only up to maxPosition and
    // once per block. With the default 8, block 9 and later leave the fade alone, and a repeated
    // report of the same block does not restart it.
    if (position > maxPosition || position == _currentTargetPosition) return;
    _currentTargetPosition = position;
    StopIfRunning(*this, _fade);
    _fade = StartRoutine(FadeToPosition(position));
}

// Scales the label up to 1.2 and back in game time. Halfway through the first half, at t = 0.1, k
// is 0.5 and the scale 1.1. The label is taken by value so that the routine's own copy keeps it
// alive across the waits.
engine::Routine GameMenu::AnimateIncrease(std::shared_ptr<Label> label) {
    if (!label) co_return;
    for (bool up : {true, false}) {
        for (float t = 0.0f; t < PunchDuration; t += GameLogicManager::DeltaTime()) {
            const float k = Clamp01(t / PunchDuration);
            AnimateUtils::SetScale(*label,
                                   up ? std::lerp(1.0f, PunchScale, k) : std::lerp(PunchScale, 1.0f, k));
            co_await engine::NextFrame();
        }
    }
    // The loop ends before k reaches 1, so the last frame may leave the label slightly enlarged;
    // this puts it back to exactly 1.
    AnimateUtils::SetScale(*label, 1.0f);
}

// Full opacity before fadeStartPosition, none from maxPosition on, and a straight line between
// them. With 4 and 8, block 6 gives 1 - 2/4 = 0.5; with the defaults 7 and 8, block 7 still gives
// 1 and block 8 gives 0. The two early returns also guard the division: it is reached only when
// maxPosition is greater than fadeStartPosition.
float GameMenu::CalculateOpacity(int position) const {
    if (position < fadeStartPosition) return 1.0f;
    if (position >= maxPosition) return 0.0f;
    return Clamp01(1.0f - static_cast<float>(position - fadeStartPosition) /
                              static_cast<float>(maxPosition - fadeStartPosition));
}

// At zero opacity the arrows are also taken out of the layout. The tap buttons are separate
// elements and are not touched.
void GameMenu::SetArrows(float opacity) {
    for (const auto& arrow : {_leftArrow, _rightArrow}) {
        arrow->SetOpacity(opacity);
        arrow->SetDisplay(opacity > 0.0f ? DisplayMode::Flex : DisplayMode::None);
    }
}

engine::Routine GameMenu::FadeToPosition(int position) {
    // Starting from the current opacity lets a fade that replaces an unfinished one continue
    // without a jump. The left arrow speaks for both, since the two are always written together.
    const float start = _leftArrow->Opacity();
    const float target = CalculateOpacity(position);
    for (float t = 0.0f; t < fadeDuration; t += GameLogicManager::DeltaTime()) {
        const float v = std::lerp(start, target, Clamp01(t / fadeDuration));
        if (!ApproximatelyEqual(v, _leftArrow->Opacity())) {
            _leftArrow->SetOpacity(v);
            _rightArrow->SetOpacity(v);
        }
        const DisplayMode shown = v > 0.0f ? DisplayMode::Flex : DisplayMode::None;
        if (_leftArrow->Display() != shown) {
            _leftArrow->SetDisplay(shown);
            _rightArrow->SetDisplay(shown);
        }
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, which the loop stops short of. With a fadeDuration of 0 the
    // loop is skipped and this line does the whole change.
    SetArrows(target);
    _fade = {};
}

// Above 70 the shake is switched off, below 25 it has full amplitude, and between them it grows as
// the value falls. With the default amplitudes 0.02 and 0.1, a value of 70 gives 0.02, 47.5 gives
// 0.06 and 25 gives 0.1. The 45 is the width of that range, 70 - 25, and must follow if either
// limit changes.
void GameMenu::OnUserInterfaceEventsOnOnStaminaChanged(float value) {
    if (_staminaSlider) _staminaSlider->SetValueWithoutNotify(value);
    if (value > 70.0f) {
        _isShaking = false;
        return;
    }
    _currentShakeAmplitude = value < 25.0f ? maxShakeAmplitude
                                           : std::lerp(minShakeAmplitude, maxShakeAmplitude,
                                                       Clamp01(1.0f - (value - 25.0f) / 45.0f));
    _isShaking = true;
}

void GameMenu::LateFrameStep() {
    UpdateStaminaVisual();
}

void GameMenu::UpdateStaminaVisual() {
    if (!_staminaSlider || !_isShaking) return;
    _pulsePhase += shakeSpeed * GameLogicManager::DeltaTime();
    // Keeps the phase small so that it does not lose float precision over a long run. One
    // subtraction is enough while a single step stays below a full turn. The rotation's 1.5 factor
    // fits this wrap: sin(3 pi) is 0, as is sin(0), so the angle does not jump.
    if (_pulsePhase > TwoPi) _pulsePhase -= TwoPi;
    const float scale = 1.0f + _currentShakeAmplitude * std::sin(_pulsePhase);
    // The last written scale and angle are remembered so that the slider is touched only when they
    // really change. At amplitude 0.1 the scale moves between 0.9 and 1.1 and the angle between
    // -0.8 and 0.8.
    if (!ApproximatelyEqual(scale, _currentScale)) {
        _currentScale = scale;
        AnimateUtils::SetScale(*_staminaSlider, scale);
    }
    const float angle = _currentShakeAmplitude * std::sin(1.5f * _pulsePhase) * 8.0f;
    if (!ApproximatelyEqual(angle, _currentRotate)) {
        _currentRotate = angle;
        _staminaSlider->Style().rotate = angle;
    }
}

void GameMenu::OnPlayerEventsOnOnAutoMove(bool on) {
    _autoMoveButton->SetText(on ? "Auto Move: On" : "Auto Move: Off");
}

} // namespace UI::Game::Menus
