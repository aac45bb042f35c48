// The shop's cat style tab: one card per catalogue part of the chosen kind with its price or its
// bought state, and buying that takes coins only for a purchase that goes through.
#include "engine/core/Log.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/home/customization/CustomizationPart.h"
#include "tests/game/ui/ShopFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::LogLevel;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::PartType;
using shop_test::PartOf;
using shop_test::TextOf;

// name, price text, whether the buy button can be clicked.
struct Card {
    std::string name;
    std::string price;
    bool buyable;
    bool operator==(const Card&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Card& c) {
        return out << "{" << c.name << ", " << c.price << ", " << (c.buyable ? "buyable" : "not buyable")
                   << "}";
    }
};

std::vector<Card> ReadCards(shop_test::ShopGame& game) {
    std::vector<Card> out;
    for (const auto& card : game.Cards("customizationGrid")) {
        auto buy = card->QueryAllOfType<engine::ui::Button>();
        const bool buyable = !buy.empty() && buy.front()->IsVisible() && buy.front()->IsEnabledSelf() &&
                             buy.front()->HasClass("apply-button");
        out.push_back({TextOf(PartOf(*card, "item-name")), TextOf(PartOf(*card, "item-price")), buyable});
    }
    return out;
}

TEST(ShopCustomizationsTest, ListsEveryPartOfTheChosenKindWithItsPriceOrBoughtState) {
    shop_test::ShopGame game;
    ASSERT_TRUE(CustomizationController::Get()->PurchasePartNamed(PartType::Head, "TopHat"));
    ASSERT_TRUE(game.ui.Click("customizationsTab"));
    EXPECT_TRUE(game.ui.Find("customizationsTab")->HasClass("active"));
    EXPECT_FALSE(game.ui.Find("decorationsTab")->HasClass("active"));

    std::vector<std::string> categories;
    for (const auto& button : game.ui.Find("customizationCategories")->QueryAll("category-button"))
        categories.push_back(TextOf(button) + (button->HasClass("active") ? "*" : ""));
    EXPECT_EQ(categories, (std::vector<std::string>{"Hat*", "Tail", "Belt", "Face", "Fur"}));
    // The row fits the page's width: nothing sticks out to the side or needs scrolling.
    auto row = std::dynamic_pointer_cast<engine::ui::ScrollView>(game.ui.Find("customizationCategories"));
    const auto& box = row->LayoutRect();
    for (const auto& button : row->QueryAll("category-button"))
        EXPECT_LE(button->LayoutRect().x + button->LayoutRect().width, box.x + box.width + 0.5f);
    EXPECT_EQ(row->MaxScrollOffset(), 0.0f);

    // Catalogue order; the price is price × rarity × interestingness.
    EXPECT_EQ(ReadCards(game), (std::vector<Card>{{"Party hat", "Price: 5", true},
                                                  {"Flower", "Price: 8", true},
                                                  {"Beanie", "Price: 15", true},
                                                  {"Top hat", "Bought", false},
                                                  {"Crown", "Price: 120", true}}));
    EXPECT_TRUE(PartOf(*game.Cards("customizationGrid").front(), "item-icon")->HasBackgroundTexture());

    // Another kind replaces the cards; choosing the shown kind again keeps the very same cards.
    auto furButton = game.ui.Find("customizationCategories")->QueryAll("category-button").back();
    game.ui.Click(*furButton);
    EXPECT_TRUE(furButton->HasClass("active"));
    EXPECT_EQ(ReadCards(game).size(), 7u);
    const auto before = game.Cards("customizationGrid");
    game.ui.Click(*furButton);
    EXPECT_EQ(game.Cards("customizationGrid"), before);

    ASSERT_TRUE(game.ui.Click("backButton"));
    game.world.StepFrames(1);
    EXPECT_EQ(game.home->CurrentStateName(), "Cave");
}

TEST(ShopCustomizationsTest, BuyingTakesTheCoinsOnlyForAPurchaseThatGoesThrough) {
    struct Case {
        const char* what;
        int coins, runCoins;
        const char* part;
        int price; // set on the catalogue part; -1 keeps the catalogue's own
        bool bought;
        int coinsAfter, runCoinsAfter;
    } cases[] = {
        {"run coins first, then permanent ones", 10, 10, "Beanie", -1, true, 5, 0},
        {"too few coins together", 5, 9, "Beanie", -1, false, 5, 9},
        {"a free part with an empty purse", 0, 0, "Flower", 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop_test::ShopGame game(c.coins, c.runCoins);
        auto* parts = CustomizationController::Get();
        if (c.price >= 0)
            for (const auto* part : parts->GetPartsByType(PartType::Head))
                if (part->data.objectName == c.part)
                    const_cast<Objects::Customizations::CustomizationPart*>(part)->data.price = c.price;
        ASSERT_TRUE(game.ui.Click("customizationsTab"));
        game.world.Logs().Clear();
        for (const auto& card : game.Cards("customizationGrid"))
            if (TextOf(PartOf(*card, "item-name")) == c.part) game.ui.Click(*PartOf(*card, "apply-button"));

        EXPECT_EQ(parts->GetPartIsPurchased(PartType::Head, c.part), c.bought);
        EXPECT_EQ(game.Purse().GetCoins(), c.coinsAfter);
        EXPECT_EQ(game.Purse().GetTemporaryCoins(), c.runCoinsAfter);
        EXPECT_EQ(game.world.Logs().Contains(LogLevel::Info, std::string("Item purchased: ") + c.part),
                  c.bought);
        EXPECT_EQ(game.world.Logs().Count(LogLevel::Warning), 0u) << "no refused coin removal";

        // The card says so at once and after the tab is built again.
        for (int pass = 0; pass < 2; ++pass) {
            bool found = false;
            for (const Card& card : ReadCards(game))
                if (card.name == c.part) {
                    found = true;
                    EXPECT_EQ(card.price == "Bought", c.bought);
                    EXPECT_EQ(card.buyable, !c.bought);
                }
            EXPECT_TRUE(found);
            game.ui.Click("decorationsTab");
            game.ui.Click("customizationsTab");
        }
    }
}

} // namespace
