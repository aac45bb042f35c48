#include "game/ui/global/SettingsMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/UIBaseController.h"
#include "game/ui/settings/AudioTabController.h"
#include "game/ui/settings/ControlsTabController.h"
#include "game/ui/settings/GeneralTabController.h"
#include "game/ui/settings/GraphicsTabController.h"

#include <exception>
#include <string_view>

namespace UI::Global::Menus {

using engine::ui::Button;
using engine::ui::DisplayMode;
using Managers::LocalizationManager;
namespace Tabs = Controllers::SettingsControllers;

ENGINE_REFLECT(SettingsMenu, "UI.Global.Menus.SettingsMenu", engine::Component) {
    type.Field("page", &SettingsMenu::page);
    type.Field("uiBaseController", &SettingsMenu::uiBaseController);
    type.Operation("Enable", &SettingsMenu::Enable);
    type.Operation("Disable", &SettingsMenu::Disable);
}

namespace {

// One row per tab, in button order: its button, its pane, its text key and how to make it.
struct TabEntry {
    std::string_view button;
    std::string_view content;
    std::string_view textKey;
    std::unique_ptr<Tabs::BaseTabController> (*make)(std::shared_ptr<engine::ui::Element>, UIBaseController*);
};

template <class T>
std::unique_ptr<Tabs::BaseTabController> Make(std::shared_ptr<engine::ui::Element> root,
                                              UIBaseController* host) {
    return std::make_unique<T>(std::move(root), host);
}

constexpr std::array<TabEntry, 4> TabTable{{
    {"generalTab", "generalContent", "general_label", &Make<Tabs::GeneralTabController>},
    {"audioTab", "audioContent", "audio_label", &Make<Tabs::AudioTabController>},
    {"graphicsTab", "graphicsContent", "graphics_label", &Make<Tabs::GraphicsTabController>},
    {"controlsTab", "controlsContent", "controls_label", &Make<Tabs::ControlsTabController>},
}};

} // namespace

void SettingsMenu::Enable() {
    Setup();
    for (std::size_t i = 0; i < TabTable.size(); ++i) {
        const Tab tab = static_cast<Tab>(i);
        _clicks.emplace_back(_tabButtons[i],
                             _tabButtons[i]->Clicked().Add([this, tab]() { SelectTab(tab); }));
    }
    _clicks.emplace_back(_backButton, _backButton->Clicked().Add([this]() { OnBackButtonOnclicked(); }));
    SelectTab(Tab::General);
    LocalizationManager::OnTextUpdate.Add(this, &SettingsMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
}

void SettingsMenu::Setup() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToSecondPage(page.Get());
    const engine::ui::Element& root = *host.secondRootElement;
    for (std::size_t i = 0; i < TabTable.size(); ++i) {
        _tabButtons[i] = RequireElement<Button>(root, TabTable[i].button);
        _tabContents[i] = RequireElement(root, TabTable[i].content);
    }
    _backButton = RequireElement<Button>(root, "backButton");
    if (engine::platform::Application::IsMobilePlatform()) {
        // Phones have no keyboard to rebind.
        auto& button = *_tabButtons[static_cast<std::size_t>(Tab::Controls)];
        button.SetDisplay(DisplayMode::None);
        button.SetPicking(false);
        button.SetEnabled(false);
        button.SetVisible(false);
        auto& content = *_tabContents[static_cast<std::size_t>(Tab::Controls)];
        content.SetDisplay(DisplayMode::None);
        content.SetPicking(false);
    }
}

void SettingsMenu::UpdateTabButtonStyle(Tab selected) {
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        if (static_cast<Tab>(i) == selected)
            _tabButtons[i]->AddClass("active");
        else
            _tabButtons[i]->RemoveClass("active");
    }
}

void SettingsMenu::SelectTab(Tab tab) {
    UpdateTabButtonStyle(tab);
    if (_baseTabController) _baseTabController->RemoveActions();
    const auto index = static_cast<std::size_t>(tab);
    _baseTabController = TabTable[index].make(_tabContents[index], uiBaseController.Get());
    _baseTabController->Open();
}

void SettingsMenu::OnBackButtonOnclicked() {
    uiBaseController->NavigateBack();
}

void SettingsMenu::OnManagerOnLocalizationUpdate() {
    try {
        auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
        if (!texts) throw std::runtime_error("LocalizationManager is null");
        for (std::size_t i = 0; i < TabTable.size(); ++i)
            _tabButtons[i]->SetText(texts->GetLocalizedValue(TabTable[i].textKey));
        _backButton->SetText(texts->GetLocalizedValue("back_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void SettingsMenu::Disable() {
    for (auto& [button, id] : _clicks)
        button->Clicked().Remove(id);
    _clicks.clear();
    if (_baseTabController) _baseTabController->RemoveActions();
    _baseTabController.reset();
    if (auto* host = uiBaseController.Get()) host->ClearSecondPage();
    LocalizationManager::OnTextUpdate.Remove(this, &SettingsMenu::OnManagerOnLocalizationUpdate);
}

} // namespace UI::Global::Menus
