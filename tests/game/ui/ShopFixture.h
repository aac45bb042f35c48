#pragma once
// The shop tests' world: the interface world of UiFixture.h with the shop page open and helpers
// that read its cards back as plain values.

#include "engine/ui/controls/Label.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/gameplay/run/GameController.h"
#include "game/ui/shop/ShopMenu.h"
#include "tests/game/ui/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace shop_test {

// The text of a label, or "<none>" when the element is missing or is no label.
inline std::string TextOf(const std::shared_ptr<engine::ui::Element>& element) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(element);
    return label ? label->Text() : "<none>";
}

// The first element of a class inside a card, or null.
inline std::shared_ptr<engine::ui::Element> PartOf(const engine::ui::Element& card,
                                                   std::string_view className) {
    auto found = card.QueryAll(className);
    return found.empty() ? nullptr : found.front();
}

class ShopGame : public ui_test::UiGame {
public:
    // Permanent and run coins, then the shop through the cave menu's button.
    explicit ShopGame(int coins = 0, int runCoins = 0) {
        // Pictures cached by an earlier test would arrive at once; here they arrive as in a game.
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        Purse().coins = coins;
        Purse().temporaryCoins = runCoins;
        ui.Click("shopButton");
        world.StepFrames(1);
        shop = world->FindFirst<UI::Game::Menus::ShopMenu>();
    }

    Healpers::Game::Components::PlayerCoinComponent& Purse() {
        return *Healpers::Game::GameController::Get()->playerCoinComponent;
    }
    // Every card below a grid, in order.
    std::vector<std::shared_ptr<engine::ui::Element>> Cards(std::string_view grid) {
        ui.Refresh();
        return ui.Find(grid)->QueryAll("item-card");
    }

    engine::testing::UiDriver ui = HomeDriver();
    UI::Game::Menus::ShopMenu* shop = nullptr;
};

} // namespace shop_test
