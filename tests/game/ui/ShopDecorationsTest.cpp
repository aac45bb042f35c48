// The shop's decorations tab: a card per decoration template that buys, places, removes and
// upgrades it level by level with pictures per level; refused purchases and upgrades change
// nothing; a tab closed while its cards load is left alone by the load.
#include "engine/core/Log.h"
#include "engine/ui/PictureTexture.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "game/ui/shop/DecorationItemView.h"
#include "tests/game/ui/ShopFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using engine::LogLevel;
using Healpers::Decorations::DecorationController;
using shop_test::PartOf;
using shop_test::TextOf;
using UI::Game::Controllers::DecorationItemView;

// What one card shows.
struct Card {
    std::string name, level, price, action;
    std::string upgrade; // the upgrade button's text, or "" while it is hidden
    bool preview;        // the next level's picture is shown
    bool operator==(const Card&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Card& c) {
        return out << "{" << c.name << ", " << c.level << ", " << c.price << ", " << c.action << ", "
                   << (c.upgrade.empty() ? "no upgrade" : c.upgrade) << (c.preview ? ", preview" : "") << "}";
    }
};

Card Read(const engine::ui::Element& card) {
    auto upgrade = PartOf(card, "upgrade-button");
    auto preview = PartOf(card, "upgrade-container");
    return {TextOf(PartOf(card, "item-name")),
            TextOf(PartOf(card, "item-level")),
            TextOf(PartOf(card, "item-price")),
            TextOf(PartOf(card, "apply-button")),
            upgrade->IsVisible() ? TextOf(upgrade) : "",
            preview->IsVisible() && preview->Query("upgrade-icon") != nullptr};
}

// The shop open on the decorations tab with every card loaded.
struct DecorationsShop : shop_test::ShopGame {
    // `prepare` runs once the page is open; the tab is then opened anew so that it reads what
    // was prepared.
    explicit DecorationsShop(int coins, const std::function<void()>& prepare = {}) : ShopGame(coins) {
        if (prepare) {
            prepare();
            ui.Click("customizationsTab");
            ui.Click("decorationsTab");
        }
        world.StepFrames(20);
    }

    std::shared_ptr<engine::ui::Element> CardOf(std::string_view name) {
        for (const auto& card : Cards("decorationsGrid"))
            if (TextOf(PartOf(*card, "item-name")) == name) return card;
        return nullptr;
    }
    void Press(std::string_view name, std::string_view button) {
        ui.Click(*PartOf(*CardOf(name), button));
        world.StepFrames(3);
    }
    const Objects::Cave::Decorations::DecorationData* Stored(std::string_view name) {
        for (const auto& record : DecorationController::Get()->PlayerDecorations().purchasedDecorations)
            if (record.name == name) return &record;
        return nullptr;
    }
    // The texture the card shows for the decoration's picture of a level.
    static std::shared_ptr<const engine::render::Texture> Picture(const std::string& name, int level) {
        const auto& loaded = Vantorel::Api::Utilities::AssetLoader::LoadedAssets();
        auto found = loaded.find(DecorationItemView::PictureAddress(name, level));
        if (found == loaded.end()) return nullptr;
        return engine::ui::TextureOfPicture(
            std::dynamic_pointer_cast<const engine::TextureAsset>(found->second.asset));
    }
};

TEST(ShopDecorationsTest, ACardBuysPlacesRemovesAndUpgradesToTheTopLevel) {
    DecorationsShop shop(200);
    std::vector<std::string> names;
    for (const auto& card : shop.Cards("decorationsGrid"))
        names.push_back(TextOf(PartOf(*card, "item-name")));
    EXPECT_EQ(names, (std::vector<std::string>{"Bed", "Lamp", "Plant", "Scratching post", "Fish bowl"}));

    auto bed = shop.CardOf("Bed");
    auto icon = PartOf(*bed, "item-icon");
    EXPECT_EQ(Read(*bed), (Card{"Bed", "Level 1", "Price: 30", "Buy", "", false}));
    EXPECT_EQ(icon->BackgroundTexture(), DecorationsShop::Picture("Bed", 1));
    ASSERT_NE(icon->BackgroundTexture(), nullptr);

    shop.Press("Bed", "apply-button");
    EXPECT_EQ(Read(*bed), (Card{"Bed", "Level 1", "Bought", "Place", "Upgrade (30)", true}));
    EXPECT_EQ(bed->Query("upgrade-icon")->BackgroundTexture(), DecorationsShop::Picture("Bed", 2));
    EXPECT_EQ(shop.Purse().GetCoins(), 170);
    ASSERT_NE(shop.Stored("Bed"), nullptr);
    EXPECT_TRUE(shop.Stored("Bed")->isPurchased);
    EXPECT_FALSE(shop.Stored("Bed")->isPlaced);

    shop.Press("Bed", "apply-button");
    EXPECT_EQ(Read(*bed).action, "Remove");
    EXPECT_TRUE(shop.Stored("Bed")->isPlaced);
    EXPECT_EQ(DecorationController::Get()->SceneDecorations().size(), 1u);
    shop.Press("Bed", "apply-button");
    EXPECT_EQ(Read(*bed).action, "Place");
    EXPECT_FALSE(shop.Stored("Bed")->isPlaced);
    shop.Press("Bed", "apply-button"); // placed again: the upgrades below grow the copy in the cave

    shop.Press("Bed", "upgrade-button");
    EXPECT_EQ(Read(*bed), (Card{"Bed", "Level 2", "Bought", "Remove", "Upgrade (60)", true}));
    EXPECT_EQ(icon->BackgroundTexture(), DecorationsShop::Picture("Bed", 2));
    EXPECT_EQ(bed->Query("upgrade-icon")->BackgroundTexture(), DecorationsShop::Picture("Bed", 3));
    EXPECT_EQ(shop.Purse().GetCoins(), 140);
    EXPECT_EQ(shop.Stored("Bed")->level, 2u);

    shop.Press("Bed", "upgrade-button");
    EXPECT_EQ(Read(*bed), (Card{"Bed", "Level 3", "Bought", "Remove", "", false}));
    EXPECT_EQ(icon->BackgroundTexture(), DecorationsShop::Picture("Bed", 3));
    EXPECT_EQ(shop.Purse().GetCoins(), 80);
    EXPECT_EQ(shop.Stored("Bed")->level, 3u);
    EXPECT_EQ(DecorationController::Get()->SceneDecorations().front()->CurrentLevel(), 3u);
    EXPECT_TRUE(shop.world.Logs().Contains(LogLevel::Info,
                                           "[DecorationsTabController] Item upgraded: Bed to level 3"));

    // A new tab reads the stored record.
    shop.ui.Click("customizationsTab");
    shop.ui.Click("decorationsTab");
    shop.world.StepFrames(20);
    EXPECT_EQ(Read(*shop.CardOf("Bed")), (Card{"Bed", "Level 3", "Bought", "Remove", "", false}));
}

TEST(ShopDecorationsTest, ARefusedPurchaseOrUpgradeLeavesLevelAndCoinsAsTheyWere) {
    // A stored record may claim more levels than its template has: the controller then refuses.
    const Objects::Cave::Decorations::DecorationData tooTall{"Lamp", 3, 4, 25, true, false};
    struct Case {
        const char* what;
        int coins;
        const char* name;
        const char* button;
        bool storeTooTall;
        LogLevel level;
        const char* line;
    } cases[] = {
        {"buy, one coin short", 29, "Bed", "apply-button", false, LogLevel::Info,
         "[DecorationsTabController] Not enough coins to buy Bed"},
        {"upgrade, one coin short", 74, "Lamp", "upgrade-button", true, LogLevel::Info,
         "[DecorationsTabController] Not enough coins to upgrade Lamp"},
        {"upgrade the controller refuses", 500, "Lamp", "upgrade-button", true, LogLevel::Error,
         "[DecorationsTabController] Failed to upgrade Lamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecorationsShop shop(c.coins, [&] {
            if (c.storeTooTall) DecorationController::Get()->UpdatePurchasedDecoration(tooTall);
        });
        const Card before = Read(*shop.CardOf(c.name));
        if (c.storeTooTall) {
            EXPECT_EQ(before.upgrade, "Upgrade (75)");
        }
        shop.world.Logs().Clear();
        shop.Press(c.name, c.button);

        EXPECT_TRUE(shop.world.Logs().Contains(c.level, c.line));
        EXPECT_EQ(Read(*shop.CardOf(c.name)), before);
        EXPECT_EQ(shop.Purse().GetCoins(), c.coins);
        const auto* stored = shop.Stored(c.name);
        EXPECT_EQ(stored ? stored->level : 0u, c.storeTooTall ? 3u : 0u);
    }
}

TEST(ShopDecorationsTest, AFreeDecorationIsBoughtAndUpgradedWithAnEmptyPurse) {
    DecorationsShop shop(0, [] {
        for (const auto& prototype : DecorationController::Get()->DefaultSceneDecorations())
            if (prototype->DecorationName() == "Plant") prototype->defaultPrice = 0;
    });
    EXPECT_EQ(Read(*shop.CardOf("Plant")).price, "Price: 0");
    shop.world.Logs().Clear();

    shop.Press("Plant", "apply-button");
    shop.Press("Plant", "upgrade-button");
    EXPECT_EQ(Read(*shop.CardOf("Plant")),
              (Card{"Plant", "Level 2", "Bought", "Place", "Upgrade (0)", true}));
    EXPECT_EQ(shop.Stored("Plant")->level, 2u);
    EXPECT_EQ(shop.world.Logs().Count(LogLevel::Warning), 0u) << "no coin removal of nothing";
}

TEST(ShopDecorationsTest, ATabClosedWhileItsCardsLoadIsLeftAlone) {
    shop_test::ShopGame game(100);
    // The decorations tab opened with the page; its pictures arrive in later frames.
    ASSERT_TRUE(game.Cards("decorationsGrid").empty());
    game.ui.Click("customizationsTab");
    game.world.StepFrames(20);
    EXPECT_TRUE(game.Cards("decorationsGrid").empty());
    EXPECT_FALSE(
        game.world.Logs().ContainsFragment(LogLevel::Info, "[DecorationsTabController] Created decoration"));

    // Opened again, it loads once: one card per template, none left over from the first opening.
    game.ui.Click("decorationsTab");
    game.ui.Click("customizationsTab");
    game.ui.Click("decorationsTab");
    game.world.StepFrames(20);
    EXPECT_EQ(game.Cards("decorationsGrid").size(), 5u);

    // Leaving the shop while a load runs is as safe.
    game.ui.Click("customizationsTab");
    game.ui.Click("decorationsTab");
    game.ui.Click("backButton");
    game.world.StepFrames(20);
    EXPECT_EQ(game.home->CurrentStateName(), "Cave");
}

} // namespace
