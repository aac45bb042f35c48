#include "game/ui/shop/DecorationItemView.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/ui/pages/ItemNames.h"

#include <exception>
#include <stdexcept>

namespace UI::Game::Controllers {

using engine::ui::Button;
using engine::ui::Element;
using engine::ui::Label;
using Vantorel::Api::Utilities::AssetLoader;

namespace {
constexpr const char* Tag = "[DecorationsTabController]";

// A price label carries its coin as a child; a bought one shows no coin.
std::shared_ptr<Label> PriceLabel() {
    auto price = Label::Create();
    price->AddClass("item-price");
    auto coin = Element::Create();
    coin->AddClass("price-coin");
    price->Add(coin);
    return price;
}
} // namespace

std::string DecorationItemView::PictureAddress(const std::string& name, std::uint32_t level) {
    return engine::text::Format("Textures/Shop/Decorations/Categories/{0}/{1}.png", name, level);
}

DecorationItemView::DecorationItemView(std::optional<DecorationData> itemData,
                                       const Managers::LocalizationManager* texts)
    : ItemData(std::move(itemData)), RootElement(Element::Create()), LocalizationManager(texts) {
    if (!ItemData) throw std::invalid_argument("itemData");
    RootElement->AddClass("item-card");
}

std::string DecorationItemView::Text(std::string_view key) const {
    return LocalizationManager ? LocalizationManager->GetLocalizedValue(key) : std::string();
}

engine::Task<void> DecorationItemView::LoadTexturesAsync(engine::CancelToken token) {
    // The view may be gone once a load resumes: everything it needs is copied first.
    const std::string name = ItemData->name;
    const std::uint32_t level = ItemData->level;
    const bool hasNext = level < ItemData->MaxLevel;
    try {
        auto current = AssetLoader::LoadAssetAsync<engine::TextureAsset>(PictureAddress(name, level));
        std::shared_ptr<engine::TextureAsset> picture = co_await current;
        if (token.Cancelled()) co_return;
        _currentTexture = picture;
        if (hasNext) {
            auto next = AssetLoader::LoadAssetAsync<engine::TextureAsset>(PictureAddress(name, level + 1));
            std::shared_ptr<engine::TextureAsset> nextPicture = co_await next;
            if (token.Cancelled()) co_return;
            _nextLevelTexture = nextPicture;
        }
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(Tag) + " Error loading textures for " + name + ": " + error.what());
    }
}

void DecorationItemView::SetupUI() {
    if (!ItemData) return;
    _icon = Element::Create();
    _icon->AddClass("item-icon");
    if (_currentTexture) _icon->SetBackgroundTexture(engine::ui::TextureOfPicture(_currentTexture));

    _nameLabel = Label::Create();
    _nameLabel->AddClass("item-name");
    _nameLabel->SetText(ItemDisplayName(LocalizationManager, ItemData->name));

    _levelLabel = Label::Create();
    _levelLabel->AddClass("item-level");
    _levelLabel->SetText(engine::text::Format("{0} {1}", Text("item_level_message"), ItemData->level));

    _upgradeContainer = Element::Create();
    _upgradeContainer->AddClass("upgrade-container");
    RebuildPreview();

    _priceLabel = PriceLabel();

    _actionButton = Button::Create();
    _actionButton->AddClass("apply-button");
    // The buttons outlive the view (the page owns them): a click after the tab closed does nothing.
    std::weak_ptr<DecorationItemView> self = weak_from_this();
    _actionButton->Clicked().Add([self] {
        if (auto view = self.lock()) view->OnActionClicked();
    });

    _upgradeButton = Button::Create();
    _upgradeButton->AddClass("upgrade-button");
    _upgradeButton->Clicked().Add([self] {
        if (auto view = self.lock(); view && view->onUpgrade) view->onUpgrade(*view);
    });
    UpdateUpgradeButton();

    for (const auto& part : std::initializer_list<std::shared_ptr<Element>>{
             _icon, _nameLabel, _levelLabel, _upgradeContainer, _priceLabel, _actionButton, _upgradeButton})
        RootElement->Add(part);
    UpdateUIState();
}

void DecorationItemView::OnActionClicked() {
    if (!ItemData) return;
    const Handler& handler = !ItemData->isPurchased ? onBuy : ItemData->isPlaced ? onRemove : onPlace;
    if (handler) handler(*this);
}

void DecorationItemView::UpdateActionButton() {
    if (!_actionButton || !ItemData) return;
    const char* key = !ItemData->isPurchased ? "item_buy_message"
                      : ItemData->isPlaced   ? "item_remove_message"
                                             : "item_place_message";
    _actionButton->SetText(Text(key));
    // The styles tell the three states apart at a glance.
    _actionButton->RemoveClass("buy");
    _actionButton->RemoveClass("place");
    _actionButton->RemoveClass("remove");
    _actionButton->AddClass(!ItemData->isPurchased ? "buy" : ItemData->isPlaced ? "remove" : "place");
    if (ItemData->isPlaced)
        RootElement->AddClass("placed");
    else
        RootElement->RemoveClass("placed");
}

void DecorationItemView::UpdateUpgradeButton() {
    if (!_upgradeButton || !ItemData) return;
    const bool shown = CanGrow();
    if (shown)
        _upgradeButton->SetText(engine::text::Format("{0} ({1})", Text("item_upgrade_message"),
                                                     ItemData->level * ItemData->DefaultPrice));
    _upgradeButton->SetVisible(shown);
}

void DecorationItemView::RebuildPreview() {
    if (!_upgradeContainer) return;
    _upgradeContainer->Clear();
    const bool shown = CanGrow() && _nextLevelTexture;
    if (shown) {
        auto arrow = Label::Create();
        arrow->AddClass("upgrade-arrow");
        arrow->SetText("→");
        auto next = Element::Create("upgrade-icon");
        next->AddClass("upgrade-icon");
        next->SetBackgroundTexture(engine::ui::TextureOfPicture(_nextLevelTexture));
        _upgradeContainer->Add(arrow);
        _upgradeContainer->Add(next);
    }
    _upgradeContainer->SetVisible(shown);
}

void DecorationItemView::UpdateUIState() {
    if (!ItemData) return;
    UpdateActionButton();
    UpdateUpgradeButton();
    RebuildPreview();
    if (!_priceLabel) return;
    if (ItemData->isPurchased) {
        _priceLabel->SetText(Text("item_bought_message"));
        _priceLabel->AddClass("bought");
    } else {
        _priceLabel->SetText(engine::text::Format("{0}: {1}", Text("item_price_message"), Price()));
        _priceLabel->RemoveClass("bought");
    }
}

engine::Task<void> DecorationItemView::UpdateAfterUpgradeAsync(engine::CancelToken token) {
    try {
        const std::string name = ItemData->name;
        const std::uint32_t level = ItemData->level;
        auto current = AssetLoader::LoadAssetAsync<engine::TextureAsset>(PictureAddress(name, level));
        std::shared_ptr<engine::TextureAsset> picture = co_await current;
        if (token.Cancelled()) co_return;
        _currentTexture = picture;
        if (_icon) {
            _icon->SetBackgroundTexture(engine::ui::TextureOfPicture(_currentTexture));
            _icon->SetVisible(_currentTexture != nullptr);
        }
        if (_levelLabel)
            _levelLabel->SetText(engine::text::Format("{0} {1}", Text("item_level_message"), level));
        if (level >= ItemData->MaxLevel) {
            if (_upgradeButton) _upgradeButton->SetVisible(false);
            if (_upgradeContainer) _upgradeContainer->SetVisible(false);
            co_return;
        }
        auto next = AssetLoader::LoadAssetAsync<engine::TextureAsset>(PictureAddress(name, level + 1));
        std::shared_ptr<engine::TextureAsset> nextPicture = co_await next;
        if (token.Cancelled()) co_return;
        _nextLevelTexture = nextPicture;
        UpdateUpgradeButton();
        RebuildPreview();
    } catch (const engine::TaskCanceled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(Tag) + " Error updating textures after upgrade: " + error.what());
    }
}

} // namespace UI::Game::Controllers
