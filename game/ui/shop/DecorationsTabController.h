#pragma once
// The shop tab that sells cave decorations: one card per decoration template of the scene, built
// one after another once each card's pictures are loaded. A card's action button buys, places or
// removes its decoration; its upgrade button raises the level by one for a price. A plain object
// made by the shop page on each click of its tab and closed with RemoveActions; it owns its cards'
// views, and a card load still running when it closes stops at its next step without touching
// the tab (a cancellation source held by the tab). The records, their saving and the copies in
// the cave are DecorationController's; the coins are the run controller's. Main thread only.
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "game/gameplay/run/GameController.h"
#include "game/ui/pages/BaseTabController.h"
#include "game/ui/shop/DecorationItemView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UI::Game::Controllers {

class DecorationsTabController : public Global::Controllers::SettingsControllers::BaseTabController {
public:
    using DecorationData = Objects::Cave::Decorations::DecorationData;

    using BaseTabController::BaseTabController;
    // Stops a card load that is still running.
    ~DecorationsTabController() override;

    // Finds "decorationsGrid", the decoration controller and the run controller; each missing one
    // is logged.
    void SetLinks() override;
    // Texts are set as each card is built.
    void SetNames() override { OnLocalizationUpdate(); }
    // Empties the grid and starts loading the cards without waiting for them.
    void GetValues() override;
    // Closes the tab: the running load stops, the cards go inert and the grid is forgotten.
    void RemoveActions() override;
    // Nothing: the cards' texts do not follow a language change.
    void OnLocalizationUpdate() override {}

    // The card handlers.
    void OnBuyItemClicked(DecorationItemView& view);
    void OnPlaceItemClicked(DecorationItemView& view);
    void OnRemoveItemClicked(DecorationItemView& view);
    void OnUpgradeItemClicked(DecorationItemView& view);

    // The cards built so far, in grid order.
    const std::vector<std::shared_ptr<DecorationItemView>>& Views() const { return _views; }

private:
    engine::Task<void> LoadDecorations(engine::CancelToken token);
    engine::Task<void> CreateDecorationItemAsync(std::string name, engine::CancelToken token);
    std::optional<DecorationData> GetOrCreateDecorationData(const std::string& name);
    void SetupCallbacks(DecorationItemView& view);
    engine::Task<void> UpgradeAsync(std::shared_ptr<DecorationItemView> view, engine::CancelToken token);
    // TryUpgradeDecoration's own refusals, asked before any coin is taken.
    bool WouldAcceptUpgrade(const DecorationData& record) const;
    Healpers::Game::Components::PlayerCoinComponent* Coins() const;

    std::shared_ptr<engine::ui::Element> _decorationsGrid;
    engine::Ref<Healpers::Decorations::DecorationController> _decorationController;
    engine::Ref<Healpers::Game::GameController> _gameController;
    std::vector<std::shared_ptr<DecorationItemView>> _views;
    engine::CancelSource _cancel;
};

} // namespace UI::Game::Controllers
