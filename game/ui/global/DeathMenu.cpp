#include "game/ui/global/DeathMenu.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/media/AudioComponent.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/AdsEvents.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/run/GameController.h"
#include "game/ui/AdsManager.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/UIBaseController.h"

#include <exception>
#include <stdexcept>

namespace UI::Global::Menus {

using engine::ui::Button;
using engine::ui::DisplayMode;
using engine::ui::Label;
using Managers::DeathReason;
using Managers::GameLogicManager;
using Managers::LocalizationManager;
using Managers::Events::AdsEvents;
using Managers::Events::PlayerEvents;
using UI::Utils::AnimateUtils;

namespace {
constexpr DeathReason Reasons[] = {DeathReason::Stamina, DeathReason::Fall, DeathReason::Trap};
} // namespace

ENGINE_REFLECT(DeathMenu, "UI.Global.Menus.DeathMenu", engine::Component) {
    type.Field("page", &DeathMenu::page);
    type.Field("uiBaseController", &DeathMenu::uiBaseController);
    type.Field("backgroundDeathAudioComponent", &DeathMenu::backgroundDeathAudioComponent);
    type.Field("backgroundDeathSounds", &DeathMenu::backgroundDeathSounds);
    type.Field("backgroundPlayerDeathSounds", &DeathMenu::backgroundPlayerDeathSounds);
    type.Operation("Enable", &DeathMenu::Enable);
    type.Operation("Disable", &DeathMenu::Disable);
    // The overlay passes the reason by its name, so it needs no definition of this page.
    type.Operation("DeathHandle", [](DeathMenu& menu, std::string reason) {
        for (DeathReason known : Reasons)
            if (Managers::DeathReasonName(known) == reason) return menu.DeathHandle(known);
        engine::Log::Error("Error - unknown death reason \"" + reason + "\"", &menu);
    });
}

void DeathMenu::CreationStep() {
    AdsEvents::OnRewardCountChanged.Add(this, &DeathMenu::OnRewardCountChanged);
}

void DeathMenu::DestroyStep() {
    AdsEvents::OnRewardCountChanged.Remove(this, &DeathMenu::OnRewardCountChanged);
}

void DeathMenu::OnRewardCountChanged() {
    _adCounts = 1;
}

void DeathMenu::Enable() {
    engine::Log::Info("DeathMenu Enable", this);
    PlayerEvents::RaisePlayerControllerStateChange(false);
    Setup();
    SetDefaults();
    CheckAd();
    Subscribe();
    _open = true;
    StopRoutine(_catFallingCoroutine);
    _catFallingCoroutine = StartRoutine(CatFalling());
}

void DeathMenu::Setup() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToSecondPage(page.Get());
    _secondRoot = host.secondRootElement;
    _secondRoot->SetOpacity(0.0f);
    _secondRoot->SetDisplay(DisplayMode::None);
    const engine::ui::Element& root = *_secondRoot;
    _deathLabel = RequireElement<Label>(root, "deathLabel");
    _deathReasonLabel = RequireElement<Label>(root, "deathReasonLabel");
    _coinsLabel = RequireElement<Label>(root, "coinsLabel");
    _distanceLabel = RequireElement<Label>(root, "distanceLabel");
    _statsContainer = RequireElement(root, "statsContainer");
    _catFallingIcon = RequireElement(root, "catFallingIcon");
    RequireElement(root, "deathScreen");
    _content = RequireElement(root, "content");
    _buttonsElement = RequireElement(root, "buttonsElement");
    _continueButton = RequireElement<Button>(*_buttonsElement, "continueButton");
    _restartButton = RequireElement<Button>(*_buttonsElement, "restartButton");
    _quitButton = RequireElement<Button>(*_buttonsElement, "quitButton");
}

void DeathMenu::SetDefaults() {
    _buttonsElement->SetEnabled(true);
    AnimateUtils::SetScale(*_content, 0.8f);
    _statsContainer->SetOpacity(0.0f);
    _buttonsElement->SetOpacity(0.0f);
    _secondRoot->SetOpacity(0.0f);
    _secondRoot->SetDisplay(DisplayMode::Flex);
}

void DeathMenu::CheckAd() {
    auto* ads = engine::toolkit::Managers::Find<Managers::Ads::AdsManager>();
    const bool offered = _adCounts > 0 && ads && ads->RewardAd();
    _continueButton->SetEnabled(offered);
    _continueButton->SetVisible(offered);
    // Out of the layout too, so no empty slot sits above the other two buttons.
    _continueButton->SetDisplay(offered ? DisplayMode::Flex : DisplayMode::None);
}

void DeathMenu::Subscribe() {
    auto bind = [this](const std::shared_ptr<Button>& button, void (DeathMenu::*handler)()) {
        _clicks.emplace_back(button, button->Clicked().Add([this, handler] { (this->*handler)(); }));
    };
    bind(_continueButton, &DeathMenu::OnContinueClicked);
    bind(_restartButton, &DeathMenu::OnRestartClicked);
    bind(_quitButton, &DeathMenu::OnQuitClicked);
    for (const auto& button : {_continueButton, _restartButton, _quitButton})
        AnimateUtils::AddButtonHoverAndClickEffects(button);
    LocalizationManager::OnTextUpdate.Add(this, &DeathMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
    AdsEvents::OnAdsDismissed.Add(this, &DeathMenu::OnAdsDismissedAction);
    AdsEvents::OnAdsRewarded.Add(this, &DeathMenu::OnAdsRewardedAction);
    AdsEvents::OnAdsFailedToShow.Add(this, &DeathMenu::OnAdsFailedToShowAction);
}

void DeathMenu::DeathHandle(DeathReason reason) {
    try {
        auto* run = Healpers::Game::GameController::Get();
        if (!run) throw std::runtime_error("GameController is null");
        if (!_deathReasonLabel) throw std::runtime_error("the death page is not open");
        _finalCoins = run->GetTemporaryCoins();
        _finalDistance = run->GetTargetPathZ();
        _deathReasonLabel->SetText(GetDeathReason(reason));
        _deathCoroutine = StartRoutine(DeathSequence());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
        // Left at the defaults the buttons would be invisible yet take clicks.
        ShowWholePage();
    }
}

void DeathMenu::ShowWholePage() {
    if (!_open) return;
    _secondRoot->Style().transitionDuration.reset();
    _secondRoot->SetOpacity(1.0f);
    AnimateUtils::SetScale(*_content, 1.0f);
    _statsContainer->SetOpacity(1.0f);
    _buttonsElement->SetOpacity(1.0f);
}

std::string DeathMenu::GetDeathReason(DeathReason reason) const {
    auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
    if (!texts) throw std::runtime_error("LocalizationManager is null");
    std::string key = "death_reason_label_";
    for (char c : Managers::DeathReasonName(reason))
        key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return texts->GetLocalizedValue(key);
}

void DeathMenu::OnManagerOnLocalizationUpdate() {
    try {
        auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
        if (!texts) throw std::runtime_error("LocalizationManager is null");
        _deathLabel->SetText(texts->GetLocalizedValue("death_label"));
        _continueButton->SetText(texts->GetLocalizedValue("continue_label"));
        _restartButton->SetText(texts->GetLocalizedValue("restart_label"));
        _quitButton->SetText(texts->GetLocalizedValue("quit_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void DeathMenu::SetButtonsEnabled(bool enabled) {
    if (_buttonsElement) _buttonsElement->SetEnabled(enabled);
}

void DeathMenu::OnContinueClicked() {
    SetButtonsEnabled(false);
    auto* ads = engine::toolkit::Managers::Find<Managers::Ads::AdsManager>();
    // Nothing loaded (a failed load, or the next advert still on its way): no notification will
    // ever come, so the buttons come back at once and the continue stays for a later press.
    if (!ads || !ads->ShowAd(Managers::Ads::AdsType::Reward)) SetButtonsEnabled(true);
}

void DeathMenu::OnRestartClicked() {
    SetButtonsEnabled(false);
    GameLogicManager::OnPauseStateChanged.Invoke(false);
    GameLogicManager::ResetState();
    engine::toolkit::Messages::Send("ON_RESTART");
}

void DeathMenu::OnQuitClicked() {
    SetButtonsEnabled(false);
    engine::toolkit::Messages::Send("ON_RESET");
    GameLogicManager::OnPauseStateChanged.Invoke(false);
    GameLogicManager::ResetState();
}

void DeathMenu::OnAdsRewardedAction(const std::string&, int) {
    engine::toolkit::Messages::Send("ON_CONTINUE");
    GameLogicManager::OnPauseStateChanged.Invoke(false);
    GameLogicManager::ResetState();
    --_adCounts;
}

void DeathMenu::OnAdsDismissedAction(const engine::platform::AdEventArgs&) {
    SetButtonsEnabled(true);
}

void DeathMenu::OnAdsFailedToShowAction(const std::string&) {
    SetButtonsEnabled(true);
}

void DeathMenu::Disable() {
    for (auto& [button, id] : _clicks)
        button->Clicked().Remove(id);
    _clicks.clear();
    if (_secondRoot) {
        // The pages drawn in this root after the death page fade in by their own rules.
        _secondRoot->Style().opacity.reset();
        _secondRoot->Style().transitionDuration.reset();
        _secondRoot->Style().display.reset();
    }
    if (auto* host = uiBaseController.Get()) host->ClearSecondPage();
    LocalizationManager::OnTextUpdate.Remove(this, &DeathMenu::OnManagerOnLocalizationUpdate);
    StopAllRoutines();
    _deathCoroutine = _catFallingCoroutine = _pulseStatsCoroutine = _pulseButtonsCoroutine = {};
    if (auto* audio = backgroundDeathAudioComponent.Get()) audio->Stop();
    AdsEvents::OnAdsDismissed.Remove(this, &DeathMenu::OnAdsDismissedAction);
    AdsEvents::OnAdsRewarded.Remove(this, &DeathMenu::OnAdsRewardedAction);
    AdsEvents::OnAdsFailedToShow.Remove(this, &DeathMenu::OnAdsFailedToShowAction);
    _open = false;
    _deathReasonLabel.reset();
}

} // namespace UI::Global::Menus
