// The names item cards show: a text of each language for every part and decoration the game
// sells, the shop's and the customization menu's cards reading it, and the fallbacks.
#include "game/ui/pages/ItemNames.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/gameplay/home/customization/CustomizationController.h"
#include "game/gameplay/home/decorations/DecorationController.h"
#include "game/gameplay/home/decorations/SceneDecoration.h"
#include "tests/game/ui/ShopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Managers::LocalizationManager;
using Objects::Customizations::AllPartTypes;
using Objects::Customizations::CustomizationController;
using Objects::Customizations::PartType;
using shop_test::PartOf;
using shop_test::TextOf;

LocalizationManager& LoadLanguage(engine::testing::TestWorld& world, const char* language) {
    auto* texts = engine::toolkit::Managers::Find<LocalizationManager>();
    auto loading = texts->LoadLocalizedText(language);
    world.StepFrames(3);
    EXPECT_TRUE(loading.IsCompleted()) << language;
    return *texts;
}

std::vector<std::string> CardNames(shop_test::ShopGame& game, std::string_view grid) {
    std::vector<std::string> names;
    for (const auto& card : game.Cards(grid))
        names.push_back(TextOf(PartOf(*card, "item-name")));
    return names;
}

TEST(ItemNamesTest, EveryPartAndDecorationForSaleHasANameInEveryLanguage) {
    ui_test::UiGame game;
    const auto* parts = CustomizationController::Get();
    const auto* decorations = Healpers::Decorations::DecorationController::Get();
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(decorations, nullptr);
    std::vector<std::string> items;
    for (PartType type : AllPartTypes)
        for (const auto* part : parts->GetPartsByType(type))
            items.push_back(part->data.objectName);
    for (const auto& decoration : decorations->DefaultSceneDecorations())
        if (decoration) items.push_back(decoration->DecorationName());
    ASSERT_GT(items.size(), 5u);
    for (const char* language : {"en", "ru"}) {
        LocalizationManager& texts = LoadLanguage(game.world, language);
        for (const std::string& item : items) {
            EXPECT_TRUE(texts.HasLocalizedValue(UI::ItemNameKey(item))) << language << ": " << item;
            EXPECT_NE(UI::ItemDisplayName(&texts, item), "") << language << ": " << item;
        }
    }
}

TEST(ItemNamesTest, CardsShowTheNameOfTheLoadedLanguageNotTheObjectName) {
    shop_test::ShopGame game(0);
    LoadLanguage(game.world, "ru");
    ASSERT_TRUE(CustomizationController::Get()->PurchasePartNamed(PartType::Head, "TopHat"));
    // The tabs build their cards afresh when they open.
    ASSERT_TRUE(game.ui.Click("customizationsTab"));
    EXPECT_EQ(CardNames(game, "customizationGrid"),
              (std::vector<std::string>{"Колпачок", "Цветок", "Шапочка", "Цилиндр", "Корона"}));
    ASSERT_TRUE(game.ui.Click("decorationsTab"));
    game.world.StepFrames(20);
    EXPECT_EQ(CardNames(game, "decorationsGrid"),
              (std::vector<std::string>{"Лежанка", "Лампа", "Растение", "Когтеточка", "Аквариум"}));

    // The customization menu's cards of the bought parts read the same names.
    ASSERT_TRUE(game.ui.Click("backButton"));
    game.world.StepFrames(1);
    game.home->EnterState("Customization");
    auto home = game.HomeDriver();
    std::vector<std::string> worn;
    for (const auto& card : home.Find("customizationGrid")->QueryAll("item-card"))
        worn.push_back(TextOf(PartOf(*card, "item-name")));
    EXPECT_EQ(worn, (std::vector<std::string>{"Цилиндр"}));
}

// The name stays inside its card: beside the card, not under the next one, on no more lines than
// its box holds, and broken only between words.
void ExpectNamesFit(const std::vector<std::shared_ptr<engine::ui::Element>>& cards,
                    const std::string& where) {
    ASSERT_FALSE(cards.empty()) << where;
    for (const auto& card : cards) {
        auto name = std::dynamic_pointer_cast<engine::ui::Label>(PartOf(*card, "item-name"));
        ASSERT_NE(name, nullptr) << where;
        SCOPED_TRACE(where + ": " + name->Text());
        const engine::ui::Rect box = card->LayoutRect();
        const engine::ui::Rect text = name->LayoutRect();
        float width = 0.0f, height = 0.0f;
        name->MeasureContent(text.width, width, height);
        EXPECT_GE(text.x, box.x);
        EXPECT_LE(text.x + text.width, box.x + box.width);
        EXPECT_LE(width, text.width + 0.5f);
        EXPECT_LE(height, text.height + 0.5f) << "more lines than the box holds";
        // A line break only between words: a word too long for the card would be cut in two.
        float lineWidth = 0.0f, lineHeight = 0.0f;
        name->MeasureContent(1.0e9f, lineWidth, lineHeight);
        const auto words = 1 + std::count(name->Text().begin(), name->Text().end(), ' ');
        EXPECT_LE(std::lround(height / lineHeight), words) << "a word broken across lines";
    }
}

TEST(ItemNamesTest, EveryNameFitsItsCardInEveryLanguage) {
    shop_test::ShopGame game(0);
    auto* parts = CustomizationController::Get();
    for (PartType type : AllPartTypes)
        for (const auto* part : parts->GetPartsByType(type))
            ASSERT_TRUE(parts->PurchasePartNamed(type, part->data.objectName)) << part->data.objectName;
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        LoadLanguage(game.world, language);
        game.home->EnterState("Shop");
        game.world.StepFrames(20);
        ExpectNamesFit(game.Cards("decorationsGrid"), "shop decorations");
        ASSERT_TRUE(game.ui.Click("customizationsTab"));
        for (const auto& category : game.ui.Find("customizationCategories")->QueryAll("category-button")) {
            game.ui.Click(*category);
            ExpectNamesFit(game.Cards("customizationGrid"), "shop " + TextOf(category));
        }
        game.home->EnterState("Customization");
        game.world.StepFrames(1);
        auto home = game.HomeDriver();
        for (const char* tab :
             {"headTabButton", "tailTabButton", "beltTabButton", "faceTabButton", "furTabButton"}) {
            ASSERT_TRUE(home.Click(tab));
            home.Refresh();
            ExpectNamesFit(home.Find("customizationGrid")->QueryAll("item-card"), std::string("menu ") + tab);
        }
        game.home->EnterState("Cave");
        game.world.StepFrames(1);
    }
}

TEST(ItemNamesTest, AnItemWithoutANameOfItsOwnFallsBack) {
    ui_test::UiGame game;
    const LocalizationManager& texts = LoadLanguage(game.world, "en");
    const struct {
        const LocalizationManager* texts;
        const char* objectName;
        const char* shown;
    } cases[] = {
        {&texts, "ScratchingPost", "Scratching post"},
        {&texts, "SoftRug", "SoftRug"}, // an item added without its texts
        {&texts, "", "Unknown"},
        {nullptr, "ScratchingPost", "ScratchingPost"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI::ItemDisplayName(c.texts, c.objectName), c.shown)
            << c.objectName << (c.texts ? "" : " without texts");
}

} // namespace
