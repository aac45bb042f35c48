#include "game/ui/global/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/ui/pages/AnimateUtils.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/RunQueries.h"
#include "game/ui/pages/UIBaseController.h"

#include <exception>

namespace UI::Global::Menus {

using engine::ui::Button;
using engine::ui::DisplayMode;
using engine::ui::Label;
using Managers::GameLogicManager;
using Managers::LocalizationManager;
using UI::Utils::AnimateUtils;

ENGINE_REFLECT(PauseMenu, "UI.Global.Menus.PauseMenu", engine::Component) {
    type.Field("page", &PauseMenu::page);
    type.Field("uiBaseController", &PauseMenu::uiBaseController);
    type.Operation("Enable", &PauseMenu::Enable);
    type.Operation("Disable", &PauseMenu::Disable);
}

void PauseMenu::Enable() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToSecondPage(page.Get());
    const engine::ui::Element& root = *host.secondRootElement;
    RequireElement(root, "pauseElement");
    _buttonsElement = RequireElement(root, "buttonsElement");
    _pauseLabel = RequireElement<Label>(root, "pauseLabel");
    _resumeButton = RequireElement<Button>(root, "resumeButton");
    _settingsButton = RequireElement<Button>(root, "settingsButton");
    _creditsButton = RequireElement<Button>(root, "creditsButton");
    _quitButton = RequireElement<Button>(root, "quitButton");

    for (const auto& button : {_resumeButton, _settingsButton, _creditsButton, _quitButton})
        AnimateUtils::AddButtonHoverAndClickEffects(button);
    auto bind = [this](const std::shared_ptr<Button>& button, void (PauseMenu::*handler)()) {
        _clicks.emplace_back(button, button->Clicked().Add([this, handler] { (this->*handler)(); }));
    };
    bind(_resumeButton, &PauseMenu::OnResumeClicked);
    bind(_settingsButton, &PauseMenu::OnSettingsClicked);
    bind(_creditsButton, &PauseMenu::OnCreditsClicked);
    bind(_quitButton, &PauseMenu::OnQuitClicked);

    LocalizationManager::OnTextUpdate.Add(this, &PauseMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
    ChooseLayout();
}

void PauseMenu::ChooseLayout() {
    bool inRun = true;
    try {
        inRun = RunQueries::IsGameStarted().value_or(true);
    } catch (const std::exception&) {
        inRun = true;
    }
    auto show = [](Button& button, bool shown) {
        button.SetVisible(shown);
        button.SetDisplay(shown ? DisplayMode::Flex : DisplayMode::None);
        button.SetEnabled(shown);
    };
    show(*_quitButton, inRun);
    show(*_creditsButton, !inRun);
}

void PauseMenu::OnManagerOnLocalizationUpdate() {
    try {
        auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
        if (!texts) throw std::runtime_error("LocalizationManager is null");
        auto upper = [texts](std::string_view key) {
            return engine::text::ToUpper(texts->GetLocalizedValue(key));
        };
        _pauseLabel->SetText(upper("pause_label"));
        _resumeButton->SetText(upper("continue_label"));
        _settingsButton->SetText(upper("settings_label"));
        _creditsButton->SetText(upper("credits_label"));
        _quitButton->SetText(upper("quit_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error in localization: ") + error.what(), this);
    }
}

void PauseMenu::OnResumeClicked() {
    GameLogicManager::OnPauseStateChanged.Invoke(false);
}

void PauseMenu::OnSettingsClicked() {
    uiBaseController->EnterState("Settings");
}

void PauseMenu::OnCreditsClicked() {
    uiBaseController->EnterState("Credits");
}

void PauseMenu::OnQuitClicked() {
    // A second click before the page goes must not send the message again.
    _buttonsElement->SetEnabled(false);
    engine::toolkit::Messages::Send("ON_RESET", &Owner());
    OnResumeClicked();
}

void PauseMenu::Disable() {
    for (auto& [button, id] : _clicks)
        button->Clicked().Remove(id);
    _clicks.clear();
    if (auto* host = uiBaseController.Get()) host->ClearSecondPage();
    LocalizationManager::OnTextUpdate.Remove(this, &PauseMenu::OnManagerOnLocalizationUpdate);
}

} // namespace UI::Global::Menus
