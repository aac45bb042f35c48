#include "game/ui/shop/ShopMenu.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/UIBaseController.h"
#include "game/ui/shop/CustomizationsTabController.h"
#include "game/ui/shop/DecorationsTabController.h"

#include <exception>

namespace UI::Game::Menus {

using engine::ui::Button;
using engine::ui::DisplayMode;
using Managers::LocalizationManager;

ENGINE_REFLECT(ShopMenu, "UI.Game.Menus.ShopMenu", engine::Component) {
    type.Field("page", &ShopMenu::page);
    type.Field("uiBaseController", &ShopMenu::uiBaseController);
    type.Operation("Enable", &ShopMenu::Enable);
    type.Operation("Disable", &ShopMenu::Disable);
}

void ShopMenu::Enable() {
    Setup();
    SetBinds();
    OnDecorationsTabClicked();
    LocalizationManager::OnTextUpdate.Add(this, &ShopMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
}

void ShopMenu::Setup() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToPage(page.Get());
    _root = host.pageRootElement;
    _decorationsTab = RequireElement<Button>(*_root, "decorationsTab");
    _customizationsTab = RequireElement<Button>(*_root, "customizationsTab");
    _backButton = RequireElement<Button>(*_root, "backButton");
    _decorationsContent = RequireElement(*_root, "decorationsContent");
    _customizationsContent = RequireElement(*_root, "customizationsContent");
}

void ShopMenu::SetBinds() {
    _decorationsClick = _decorationsTab->Clicked().Add([this] { OnDecorationsTabClicked(); });
    _customizationsClick = _customizationsTab->Clicked().Add([this] { OnCustomizationsTabClicked(); });
    _backClick = _backButton->Clicked().Add([this] { OnBackButtonClicked(); });
}

void ShopMenu::CloseCurrentTab() {
    if (_currentTabController) _currentTabController->RemoveActions();
    _currentTabController.reset();
}

void ShopMenu::OnDecorationsTabClicked() {
    SwitchTab(true);
    CloseCurrentTab();
    _currentTabController =
        std::make_unique<Controllers::DecorationsTabController>(_decorationsContent, uiBaseController.Get());
    _currentTabController->Open();
}

void ShopMenu::OnCustomizationsTabClicked() {
    SwitchTab(false);
    CloseCurrentTab();
    _currentTabController = std::make_unique<Controllers::CustomizationsTabController>(
        _customizationsContent, uiBaseController.Get());
    _currentTabController->Open();
}

void ShopMenu::SwitchTab(bool showDecorations) {
    _decorationsContent->SetDisplay(showDecorations ? DisplayMode::Flex : DisplayMode::None);
    _customizationsContent->SetDisplay(showDecorations ? DisplayMode::None : DisplayMode::Flex);
    Button& shown = showDecorations ? *_decorationsTab : *_customizationsTab;
    Button& hidden = showDecorations ? *_customizationsTab : *_decorationsTab;
    if (!shown.HasClass("active")) shown.AddClass("active");
    hidden.RemoveClass("active");
}

void ShopMenu::OnBackButtonClicked() {
    uiBaseController->NavigateBack();
}

void ShopMenu::OnManagerOnLocalizationUpdate() {
    try {
        const LocalizationManager* texts = engine::toolkit::Managers::Find<LocalizationManager>();
        auto text = [texts](std::string_view key) {
            return texts ? texts->GetLocalizedValue(key) : std::string();
        };
        _decorationsTab->SetText(text("decorations_tab_label"));
        _customizationsTab->SetText(text("customizations_tab_label"));
        _backButton->SetText(text("back_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void ShopMenu::Disable() {
    if (_decorationsTab) _decorationsTab->Clicked().Remove(_decorationsClick);
    if (_customizationsTab) _customizationsTab->Clicked().Remove(_customizationsClick);
    if (_backButton) _backButton->Clicked().Remove(_backClick);
    CloseCurrentTab();
    _root.reset();
    _decorationsTab.reset();
    _customizationsTab.reset();
    _backButton.reset();
    _decorationsContent.reset();
    _customizationsContent.reset();
    LocalizationManager::OnTextUpdate.Remove(this, &ShopMenu::OnManagerOnLocalizationUpdate);
}

} // namespace UI::Game::Menus
