/*
 * Builds the customization page from the scene's CustomizationController and sends put-on and
 * take-off clicks back to it. Enable collects the page's elements first, because the previews,
 * click handlers and texts set afterwards look them up in maps keyed by part kind. A tab click
 * empties the grid and builds new cards; a card's button leads to UpdateData, which changes the
 * worn part and then corrects the preview and the affected buttons without rebuilding the grid.
 * Without a controller the page still opens, with default previews and no cards.
 */
#include "game/ui/home/CustomizationMenu.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/ui/pages/ItemNames.h"
#include "game/ui/pages/PageElements.h"
#include "game/ui/pages/UIBaseController.h"

#include <exception>

namespace UI::Game::Menus {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::Label;
using Managers::LocalizationManager;
using Objects::Customizations::AllPartTypes;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::PartTypeName;

ENGINE_REFLECT(CustomizationMenu, "UI.Game.Menus.CustomizationMenu", engine::Component) {
    type.Field("page", &CustomizationMenu::page);
    type.Field("uiBaseController", &CustomizationMenu::uiBaseController);
    type.Field("defaultTexture", &CustomizationMenu::defaultTexture);
    type.Operation("Enable", &CustomizationMenu::Enable);
    type.Operation("Disable", &CustomizationMenu::Disable);
}

namespace {
// "head" for Head: the page's element names and text keys start with it.
std::string KindPrefix(Objects::Customizations::PartType type) {
    return engine::text::ToLower(PartTypeName(type));
}
} // namespace

// Setup has to come first: the later steps read the element maps with at(), which throws for a
// kind that has no entry. The last call sets the texts once by hand, since the channel only
// reports later changes.
void CustomizationMenu::Enable() {
    Setup();
    SetDefault();
    SetBinds();
    OnTabClicked(PartType::Head);
    LocalizationManager::OnTextUpdate.Add(this, &CustomizationMenu::OnManagerOnLocalizationUpdate);
    OnManagerOnLocalizationUpdate();
}

void CustomizationMenu::Setup() {
    if (!_localizationManager) _localizationManager = engine::toolkit::Managers::Find<LocalizationManager>();
    UIBaseController& host = *uiBaseController.Get();
    // The page is opened before the root is read, so that the lookups below search this page and
    // not the one shown before it.
    host.NavigateToPage(page.Get());
    _root = host.pageRootElement;
    // Buttons of an earlier showing belong to cards that are no longer on display.
    _itemButtons.clear();
    for (PartType type : AllPartTypes) {
        const std::string k = KindPrefix(type);
        // For Head the three names are "headTabButton", "headLabel" and "headElement"; a new part
        // kind needs the same three elements in the layout.
        _tabButtons[type] = RequireElement<Button>(*_root, k + "TabButton");
        _tabLabels[type] = RequireElement<Label>(*_root, k + "Label");
        _tabElements[type] = RequireElement(*_root, k + "Element");
    }
    _backButton = RequireElement<Button>(*_root, "backButton");
    _customizationGrid = RequireElement(*_root, "customizationGrid");
}

void CustomizationMenu::SetPreview(PartType type,
                                   const std::shared_ptr<const engine::TextureAsset>& picture) {
    _tabElements.at(type)->SetBackgroundTexture(engine::ui::TextureOfPicture(picture));
}

// A kind falls back to the default picture in three cases: there is no controller, nothing of that
// kind is worn, or the worn part has no sprite.
void CustomizationMenu::SetDefault() {
    const auto fallback = std::static_pointer_cast<const engine::TextureAsset>(defaultTexture.Resolved());
    const CustomizationController* parts = CustomizationController::Get();
    for (PartType type : AllPartTypes) {
        std::shared_ptr<const engine::TextureAsset> picture;
        if (parts)
            if (auto worn = parts->GetEquippedPartsByType(type))
                picture = parts->GetSprite(type, worn->objectName);
        SetPreview(type, picture ? picture : fallback);
    }
}

// The handler ids are kept because a lambda can't be found again by value; Disable needs them to
// remove exactly these handlers.
void CustomizationMenu::SetBinds() {
    for (PartType type : AllPartTypes)
        _tabClicks[type] = _tabButtons.at(type)->Clicked().Add([this, type] { OnTabClicked(type); });
    _backClick = _backButton->Clicked().Add([this] { OnBackButtonClicked(); });
}

// The grid and _itemButtons are emptied together, so a name in the map stands for a card of the
// current tab. The loop visits every tab button, which clears "active" from the tab left behind
// without having to remember which one it was.
void CustomizationMenu::OnTabClicked(PartType type) {
    _customizationGrid->Clear();
    _itemButtons.clear();
    SwitchTab(type);
    for (auto& [kind, button] : _tabButtons) {
        if (kind == type)
            button->AddClass("active");
        else
            button->RemoveClass("active");
    }
}

void CustomizationMenu::SwitchTab(PartType type) {
    const CustomizationController* parts = CustomizationController::Get();
    if (!parts) return;
    for (const CustomizationData& record : parts->GetPurchasedPartsByType(type)) {
        if (!record.isPurchased) continue;
        // The try block sits inside the loop so that one part that can't be built costs only its
        // own card; the rest of the list still appears.
        try {
            CreateItem(record);
        } catch (const std::exception& error) {
            engine::Log::Error("Part card '" + record.objectName + "' could not be built: " + error.what(),
                               this);
        }
    }
}

// Without a localization manager the result is an empty string, so callers can pass it straight to
// SetText.
std::string CustomizationMenu::Text(std::string_view key) const {
    const LocalizationManager* texts = _localizationManager.Get();
    return texts ? texts->GetLocalizedValue(key) : std::string();
}

void CustomizationMenu::CreateItem(const CustomizationData& data) {
    auto card = Element::Create();
    card->AddClass("item-card");
    auto icon = Element::Create();
    icon->AddClass("item-icon");
    if (const CustomizationController* parts = CustomizationController::Get())
        icon->SetBackgroundTexture(
            engine::ui::TextureOfPicture(parts->GetSprite(data.partType, data.objectName)));
    auto name = Label::Create();
    name->AddClass("item-name");
    name->SetText(ItemDisplayName(_localizationManager.Get(), data.objectName));
    auto apply = Button::Create();
    apply->AddClass("apply-button");
    // The record's state at build time picks the first caption and class: a worn part starts with
    // the "item_take_message" text and "active", any other with "item_put_message". SetButtonState
    // repeats the same pairing later, so the two must be changed together.
    apply->SetText(Text(data.isEquipment ? "item_take_message" : "item_put_message"));
    if (data.isEquipment) apply->AddClass("active");
    // Registered under the part's object name, which is how UpdateData reaches the button of a
    // part other than the clicked one.
    _itemButtons[data.objectName] = apply;
    // The record is captured by value because the handler outlives this call, while the reference
    // points into the list SwitchTab is looping over.
    apply->Clicked().Add([this, data] { UpdateData(data); });
    card->Add(icon);
    card->Add(name);
    card->Add(apply);
    _customizationGrid->Add(card);
}

void CustomizationMenu::SetButtonState(const std::string& objectName, bool worn) {
    auto found = _itemButtons.find(objectName);
    // A part without a card in the grid is simply skipped; this can happen to a worn part whose
    // card failed to build.
    if (found == _itemButtons.end()) return;
    found->second->SetText(Text(worn ? "item_take_message" : "item_put_message"));
    if (worn)
        found->second->AddClass("active");
    else
        found->second->RemoveClass("active");
}

// Toggles one part and keeps one worn part per kind. If A is worn and B is clicked, A is
// unequipped and noted in takenOff, B is equipped and previewed, then B's button turns active and
// A's turns inactive. If A itself is clicked, it is unequipped, the default picture returns and
// takenOff stays empty, so only A's button changes.
void CustomizationMenu::UpdateData(const CustomizationData& data) {
    CustomizationController* parts = CustomizationController::Get();
    if (!parts) return;
    // The card's record was copied when the card was built; what is worn now decides.
    const auto worn = parts->GetEquippedPartsByType(data.partType);
    const bool isWorn = worn && worn->objectName == data.objectName;
    std::string takenOff;
    if (isWorn) {
        parts->Unequip(*worn);
        SetPreview(data.partType,
                   std::static_pointer_cast<const engine::TextureAsset>(defaultTexture.Resolved()));
    } else {
        if (worn) {
            parts->Unequip(*worn);
            takenOff = worn->objectName;
        }
        parts->Equip(data);
        SetPreview(data.partType, parts->GetSprite(data.partType, data.objectName));
    }
    SetButtonState(data.objectName, !isWorn);
    if (!takenOff.empty()) SetButtonState(takenOff, false);
}

void CustomizationMenu::OnBackButtonClicked() {
    uiBaseController->NavigateBack();
}

void CustomizationMenu::OnManagerOnLocalizationUpdate() {
    try {
        for (PartType type : AllPartTypes) {
            const std::string k = KindPrefix(type);
            // The plural key goes to the tab button and the singular one to the caption:
            // "heads_label" and "head_label" for Head.
            _tabButtons.at(type)->SetText(Text(k + "s_label"));
            _tabLabels.at(type)->SetText(Text(k + "_label"));
        }
        _backButton->SetText(Text("back_label"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what(), this);
    }
}

void CustomizationMenu::Disable() {
    // The tabs go quiet; their buttons stay with the page until another page replaces it.
    for (auto& [type, id] : _tabClicks)
        if (auto button = _tabButtons[type]) button->Clicked().Remove(id);
    _tabClicks.clear();
    // The null checks let Disable run on a menu that was not enabled before.
    if (_backButton) _backButton->Clicked().Remove(_backClick);
    _root.reset();
    _itemButtons.clear();
    LocalizationManager::OnTextUpdate.Remove(this, &CustomizationMenu::OnManagerOnLocalizationUpdate);
}

} // namespace UI::Game::Menus
