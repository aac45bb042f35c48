#pragma once
// One card of the decorations tab: the record it shows, its elements (icon, name, level, the
// next level's preview, price, action and upgrade buttons) and the pictures of its current and
// next level. A plain object owned by the decorations tab, which drops every card when it closes;
// the elements belong to the page. Its buttons call the handlers the tab gives it. Main thread.
#include "engine/assets/ContentAssets.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/gameplay/home/decorations/DecorationData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Managers {
class LocalizationManager;
}

namespace UI::Game::Controllers {

class DecorationItemView : public std::enable_shared_from_this<DecorationItemView> {
public:
    using DecorationData = Objects::Cave::Decorations::DecorationData;
    using Handler = std::function<void(DecorationItemView&)>;

    // "Textures/Shop/Decorations/Categories/{name}/{level}.png".
    static std::string PictureAddress(const std::string& name, std::uint32_t level);

    // Fails with std::invalid_argument "itemData" without a record.
    DecorationItemView(std::optional<DecorationData> itemData, const Managers::LocalizationManager* texts);

    // The record shown; changed in place by every action.
    std::optional<DecorationData> ItemData;
    // The card's container ("item-card").
    std::shared_ptr<engine::ui::Element> RootElement;
    // Texts come from here; without it every text is empty.
    const Managers::LocalizationManager* LocalizationManager = nullptr;

    // Set by the tab before SetupUI; the action button picks buy, place or remove by the state.
    Handler onBuy, onPlace, onRemove, onUpgrade;

    // Loads the current level's picture and, below the top level, the next one's; ends early,
    // touching nothing, once the token is cancelled.
    engine::Task<void> LoadTexturesAsync(engine::CancelToken token);
    // Builds the card's parts in order, then refreshes it in full; the view must be shared, as its
    // buttons hold it weakly.
    void SetupUI();
    // Action text, upgrade button, preview and price from the record.
    void UpdateUIState();
    // The action button's text alone (after placing or removing).
    void UpdateActionButton();
    // New level's picture and texts; the next level's picture and price below the top level.
    engine::Task<void> UpdateAfterUpgradeAsync(engine::CancelToken token);

    // The price of buying now and of the next upgrade: DefaultPrice × level.
    std::uint32_t Price() const { return ItemData ? ItemData->DefaultPrice * ItemData->level : 0; }
    bool CanGrow() const { return ItemData && ItemData->isPurchased && ItemData->level < ItemData->MaxLevel; }
    const std::shared_ptr<const engine::TextureAsset>& CurrentTexture() const { return _currentTexture; }
    const std::shared_ptr<const engine::TextureAsset>& NextLevelTexture() const { return _nextLevelTexture; }

private:
    std::string Text(std::string_view key) const;
    void OnActionClicked();
    void UpdateUpgradeButton();
    void RebuildPreview();

    std::shared_ptr<engine::ui::Element> _icon;
    std::shared_ptr<engine::ui::Label> _nameLabel;
    std::shared_ptr<engine::ui::Label> _levelLabel;
    std::shared_ptr<engine::ui::Element> _upgradeContainer;
    std::shared_ptr<engine::ui::Label> _priceLabel;
    std::shared_ptr<engine::ui::Button> _actionButton;
    std::shared_ptr<engine::ui::Button> _upgradeButton;
    std::shared_ptr<const engine::TextureAsset> _currentTexture;
    std::shared_ptr<const engine::TextureAsset> _nextLevelTexture;
};

} // namespace UI::Game::Controllers
