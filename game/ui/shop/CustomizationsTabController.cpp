#include "game/ui/shop/CustomizationsTabController.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/gameplay/home/customization/CustomizationPart.h"
#include "game/ui/pages/ItemNames.h"
#include "game/ui/pages/PageElements.h"

#include <algorithm>
#include <exception>

namespace UI::Game::Controllers {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::Label;
using Objects::Customizations::AllPartTypes;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::CustomizationPart;
using Objects::Customizations::PartTypeName;

CustomizationsTabController::CustomizationsTabController(std::shared_ptr<engine::ui::Element> root,
                                                         UIBaseController* baseController)
    : BaseTabController(std::move(root), baseController),
      _alive(std::make_shared<CustomizationsTabController*>(this)) {
    _customizationController = engine::Ref<CustomizationController>(CustomizationController::Get());
}

void CustomizationsTabController::SetLinks() {
    _gameController = engine::Ref<Healpers::Game::GameController>(Healpers::Game::GameController::Get());
    _customizationGrid = RequireElement(*Root, "customizationGrid");
    _categoriesScrollView = RequireElement<engine::ui::ScrollView>(*Root, "customizationCategories");
}

void CustomizationsTabController::GetValues() {
    _customizationGrid->Clear();
    _categoryButtons.clear();
    SetupCategories();
    LoadCustomizations(PartType::Head);
}

void CustomizationsTabController::RemoveActions() {
    BaseTabController::RemoveActions();
    _alive.reset();
    _customizationGrid.reset();
    _categoriesScrollView.reset();
    _categoryButtons.clear();
}

std::string CustomizationsTabController::Text(std::string_view key) const {
    return LocalizationManager ? LocalizationManager->GetLocalizedValue(key) : std::string();
}

void CustomizationsTabController::SetupCategories() {
    _categoriesScrollView->Clear();
    std::weak_ptr<CustomizationsTabController*> alive = _alive;
    for (PartType type : AllPartTypes) {
        const std::string name = PartTypeName(type);
        if (name.empty()) continue;
        auto button = Button::Create();
        button->SetText(Text(engine::text::ToLower(name) + "_label"));
        button->AddClass("category-button");
        if (type == PartType::Head) button->AddClass("active");
        Button* raw = button.get();
        button->Clicked().Add([alive, type, raw] {
            if (auto tab = alive.lock()) (*tab)->OnCategorySelected(type, *raw);
        });
        _categoriesScrollView->Add(button);
        _categoryButtons[type] = button;
    }
}

void CustomizationsTabController::OnCategorySelected(PartType partType, engine::ui::Button&) {
    if (partType == _selectedCategory) return;
    _selectedCategory = partType;
    for (auto& [type, button] : _categoryButtons) {
        if (type == partType)
            button->AddClass("active");
        else
            button->RemoveClass("active");
    }
    LoadCustomizations(partType);
}

void CustomizationsTabController::LoadCustomizations(PartType partType) {
    _customizationGrid->Clear();
    const CustomizationController* parts = _customizationController.Get();
    if (!parts) return;
    for (const CustomizationPart* part : parts->GetPartsByType(partType))
        if (part) CreateCustomizationItem(*part);
}

void CustomizationsTabController::CreateCustomizationItem(const CustomizationPart& part) {
    try {
        auto card = Element::Create();
        card->AddClass("item-card");
        auto imageHolder = Element::Create();
        auto icon = Element::Create();
        icon->AddClass("item-icon");
        icon->SetBackgroundTexture(engine::ui::TextureOfPicture(
            std::static_pointer_cast<const engine::TextureAsset>(part.preview.Resolved())));
        imageHolder->Add(icon);

        auto info = Element::Create();
        auto name = Label::Create();
        name->AddClass("item-name");
        name->SetText(ItemDisplayName(LocalizationManager, part.data.objectName));
        auto price = Label::Create();
        price->AddClass("item-price");
        price->SetText(engine::text::Format("{0}: {1}", Text("item_price_message"), part.data.GetPrice()));
        // The coin sits inside the price, so the card keeps its three parts in the stated order.
        auto coin = Element::Create();
        coin->AddClass("price-coin");
        price->Add(coin);
        auto buy = Button::Create();
        buy->SetText(Text("item_buy_message"));
        info->Add(name);
        info->Add(price);
        info->Add(buy);

        const CustomizationController* parts = _customizationController.Get();
        if (parts && parts->GetPartIsPurchased(part.data.partType, part.data.objectName)) {
            MarkBought(*buy, *price);
        } else {
            buy->AddClass("apply-button");
            std::weak_ptr<CustomizationsTabController*> alive = _alive;
            const CustomizationData* record = &part.data;
            Button* button = buy.get();
            Label* priceLabel = price.get();
            buy->Clicked().Add([alive, record, button, priceLabel] {
                if (auto tab = alive.lock()) (*tab)->OnBuyItemClicked(*record, *button, *priceLabel);
            });
        }
        card->Add(imageHolder);
        card->Add(info);
        _customizationGrid->Add(card);
    } catch (const std::exception& error) {
        engine::Log::Error(
            engine::text::Format("Error loading texture for {0}: {1}", part.data.objectName, error.what()));
    }
}

void CustomizationsTabController::MarkBought(engine::ui::Button& button,
                                             engine::ui::Label& priceLabel) const {
    button.SetVisible(false);
    button.SetEnabled(false);
    button.RemoveClass("apply-button");
    priceLabel.SetText(Text("item_bought_message"));
    priceLabel.AddClass("bought");
}

bool CustomizationsTabController::WouldAcceptPurchase(PartType partType,
                                                      const CustomizationData& data) const {
    const CustomizationController* parts = _customizationController.Get();
    const auto* list = parts ? parts->PurchasedList(partType) : nullptr;
    if (!list) return false;
    return std::none_of(list->begin(), list->end(), [&](const CustomizationData& r) { return &r == &data; });
}

void CustomizationsTabController::OnBuyItemClicked(const CustomizationData& data, engine::ui::Button& button,
                                                   engine::ui::Label& priceLabel) {
    CustomizationController* parts = _customizationController.Get();
    Healpers::Game::GameController* game = _gameController.Get();
    auto* coins = game ? game->playerCoinComponent.get() : nullptr;
    if (!parts || !coins || !button.IsEnabledSelf()) return;
    const int price = data.GetPrice();
    if (!coins->HasEnoughCoins(price)) return;
    // The purchase is asked first: coins once taken are never given back.
    if (!WouldAcceptPurchase(data.partType, data)) return;
    if (price != 0 && !coins->RemoveCoins(price)) return;
    if (!parts->PurchasePart(data.partType, data)) return;
    MarkBought(button, priceLabel);
    engine::Log::Info("Item purchased: " + data.objectName);
}

} // namespace UI::Game::Controllers
