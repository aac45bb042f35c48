#include "game/ui/credits/CreditsMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/framework/JsonLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/UIBaseController.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

namespace UI::Global::Menus {

using engine::ui::Button;
using engine::ui::DisplayMode;
using engine::ui::Element;
using engine::ui::Label;
using engine::ui::ScrollView;
using Managers::LocalizationManager;

ENGINE_REFLECT(CreditsMenu::Developer, "UI.Global.Menus.CreditsMenu.Developer") {
    type.Field("name", &CreditsMenu::Developer::name);
    type.Field("role", &CreditsMenu::Developer::role);
    type.Field("contacts", &CreditsMenu::Developer::contacts);
    type.Field("website", &CreditsMenu::Developer::website);
}
ENGINE_REFLECT(CreditsMenu::Asset, "UI.Global.Menus.CreditsMenu.Asset") {
    type.Field("name", &CreditsMenu::Asset::name);
    type.Field("author", &CreditsMenu::Asset::author);
    type.Field("link", &CreditsMenu::Asset::link);
}
ENGINE_REFLECT(CreditsMenu::Acknowledgment, "UI.Global.Menus.CreditsMenu.Acknowledgment") {
    type.Field("message", &CreditsMenu::Acknowledgment::message);
}
ENGINE_REFLECT(CreditsMenu::CreditsData, "UI.Global.Menus.CreditsMenu.CreditsData") {
    type.Field("developers", &CreditsMenu::CreditsData::developers);
    type.Field("assets", &CreditsMenu::CreditsData::assets);
    type.Field("acknowledgments", &CreditsMenu::CreditsData::acknowledgments);
}
ENGINE_REFLECT(CreditsMenu, "UI.Global.Menus.CreditsMenu", engine::Component) {
    type.Field("page", &CreditsMenu::page);
    type.Field("uiBaseController", &CreditsMenu::uiBaseController);
    type.Operation("Enable", &CreditsMenu::Enable);
    type.Operation("Disable", &CreditsMenu::Disable);
}

namespace {

LocalizationManager& Texts() {
    auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
    if (!texts) throw std::runtime_error("LocalizationManager is null");
    return *texts;
}

// A caption of the credits file: the captions that are ours are text-table keys and read in the
// player's language; names and addresses are not keys and are shown as written.
std::string Caption(const LocalizationManager& texts, const std::string& value) {
    return texts.HasLocalizedValue(value) ? texts.GetLocalizedValue(value) : value;
}

// One row of a list: the text and a link button that opens the address.
std::shared_ptr<Element> LinkRow(std::string text, const std::string& caption, std::string address) {
    auto row = Element::Create();
    row->AddClass("input-action-item");
    auto label = Label::Create();
    label->AddClass("item-name");
    label->SetText(std::move(text));
    row->Add(label);
    auto button = Button::Create();
    button->AddClass("apply-button");
    button->SetText(caption);
    // The opener refuses what is not an http(s) address; the row hands it on as it stands.
    button->Clicked().Add([address = std::move(address)]() { engine::platform::UrlOpener::Open(address); });
    row->Add(button);
    return row;
}

} // namespace

void CreditsMenu::Enable() {
    UIBaseController& host = *uiBaseController.Get();
    host.NavigateToSecondPage(page.Get());
    const Element& root = *host.Root();
    _backButton = RequireElement<Button>(root, "backButton");
    _developersTabButton = RequireElement<Button>(root, "developersTab");
    _assetsTabButton = RequireElement<Button>(root, "assetsTab");
    _acknowledgmentsTabButton = RequireElement<Button>(root, "acknowledgmentsTab");
    _developersContent = RequireElement(root, "developersContent");
    _assetsContent = RequireElement(root, "assetsContent");
    _acknowledgmentsContent = RequireElement(root, "acknowledgmentsContent");
    _developersScrollView = RequireElement<ScrollView>(root, "developersScrollView");
    _assetsScrollView = RequireElement<ScrollView>(root, "assetsScrollView");
    _acknowledgmentsScrollView = RequireElement<ScrollView>(root, "acknowledgmentsScrollView");

    auto bind = [this](const std::shared_ptr<Button>& button, void (CreditsMenu::*handler)()) {
        _clicks.emplace_back(button, button->Clicked().Add([this, handler]() { (this->*handler)(); }));
    };
    bind(_backButton, &CreditsMenu::OnBack);
    bind(_developersTabButton, &CreditsMenu::ShowDevelopersTab);
    bind(_assetsTabButton, &CreditsMenu::ShowAssetsTab);
    bind(_acknowledgmentsTabButton, &CreditsMenu::ShowAcknowledgmentsTab);
    LocalizationManager::OnTextUpdate.Add(this, &CreditsMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
    const std::optional<CreditsData> data =
        Vantorel::Api::Utilities::JsonLoader::LoadJsonFile<CreditsData>(CreditsFile);
    PopulateUI(data ? &*data : nullptr);
    ShowDevelopersTab();
}

void CreditsMenu::OnBack() {
    uiBaseController->NavigateBack();
}

void CreditsMenu::OnManagerOnLocalizationUpdate() {
    try {
        LocalizationManager& texts = Texts();
        auto upper = [&texts](std::string_view key) {
            return engine::text::ToUpper(texts.GetLocalizedValue(key));
        };
        _backButton->SetText(upper("back_label"));
        _developersTabButton->SetText(upper("developers_tab_label"));
        _assetsTabButton->SetText(upper("assets_tab_label"));
        _acknowledgmentsTabButton->SetText(upper("acknowledgments_tab_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void CreditsMenu::PopulateUI(const CreditsData* data) {
    try {
        _developersScrollView->Clear();
        _assetsScrollView->Clear();
        _acknowledgmentsScrollView->Clear();
        LocalizationManager& texts = Texts();
        const std::string asset = texts.GetLocalizedValue("asset_label");
        const std::string author = texts.GetLocalizedValue("author_label");
        const std::string link = texts.GetLocalizedValue("link_label");
        const std::string userName = texts.GetLocalizedValue("user_name_label");
        const std::string role = texts.GetLocalizedValue("role_label");
        const std::string contacts = texts.GetLocalizedValue("contacts_label");
        if (!data) throw std::runtime_error("the credits data is missing");
        for (const Developer& developer : data->developers)
            _developersScrollView->Add(LinkRow(userName + ": " + Caption(texts, developer.name) + "\n" +
                                                   role + ": " + Caption(texts, developer.role) + "\n" +
                                                   contacts + ": " + Caption(texts, developer.contacts),
                                               link, developer.website));
        for (const Asset& entry : data->assets)
            _assetsScrollView->Add(LinkRow(asset + ": " + Caption(texts, entry.name) + "\n" + author + ": " +
                                               Caption(texts, entry.author),
                                           link, entry.link));
        for (const Acknowledgment& acknowledgment : data->acknowledgments) {
            auto label = Label::Create();
            label->AddClass("item-name");
            label->SetText(Caption(texts, acknowledgment.message));
            _acknowledgmentsScrollView->Add(label);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void CreditsMenu::ShowDevelopersTab() {
    ShowTab(0);
}
void CreditsMenu::ShowAssetsTab() {
    ShowTab(1);
}
void CreditsMenu::ShowAcknowledgmentsTab() {
    ShowTab(2);
}

void CreditsMenu::ShowTab(std::size_t index) {
    const std::array<std::pair<Element*, Button*>, 3> tabs{{
        {_developersContent.get(), _developersTabButton.get()},
        {_assetsContent.get(), _assetsTabButton.get()},
        {_acknowledgmentsContent.get(), _acknowledgmentsTabButton.get()},
    }};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto [content, button] = tabs[i];
        content->SetDisplay(i == index ? DisplayMode::Flex : DisplayMode::None);
        if (i != index)
            button->RemoveClass("active");
        else if (!button->HasClass("active"))
            button->AddClass("active");
    }
}

void CreditsMenu::Disable() {
    for (auto& [button, id] : _clicks)
        button->Clicked().Remove(id);
    _clicks.clear();
    if (auto* host = uiBaseController.Get()) host->ClearSecondPage();
    LocalizationManager::OnTextUpdate.Remove(this, &CreditsMenu::OnManagerOnLocalizationUpdate);
}

} // namespace UI::Global::Menus
