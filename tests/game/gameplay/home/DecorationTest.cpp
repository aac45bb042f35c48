#include "game/gameplay/home/decorations/DecorationController.h"

#include "game/gameplay/run/PlayerCoinComponent.h"
#include "tests/game/gameplay/home/HomeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Healpers::Decorations::DecorationController;
using Healpers::Decorations::Components::SceneDecoration;
using home_test::Holding;
using Managers::SaveFileType;
using Objects::Cave::Decorations::DecorationData;
using Objects::Cave::Decorations::PlayerDecorationsData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A decoration template of three levels, one object each.
std::string DecorationTemplate(const std::string& name, int price) {
    return R"({"name": ")" + name +
           R"(", "components": [{"$type": "Healpers.Decorations.Components.SceneDecoration",
        "decorationName": ")" +
           name + R"(", "levelObjects": [{"$ref": "l1"}, {"$ref": "l2"}, {"$ref": "l3"}],
        "savedPosition": [1, 0, 2], "savedRotation": [0, 90, 0], "positionSaved": true, "defaultPrice": )" +
           std::to_string(price) + R"(}],
        "children": [{"id": "l1", "name": "Level1"}, {"id": "l2", "name": "Level2"}, {"id": "l3", "name": "Level3"}]})";
}

// One run of the game with a bed and a lamp to buy.
class Cave {
public:
    explicit Cave(const std::filesystem::path& data,
                  const std::function<void(Managers::GameSaveManager&)>& beforeStart = {})
        : session(data) {
        if (beforeStart) beforeStart(session.Saves());
        engine::SceneObject& object = session.Prepared("Decorations");
        controller = &object.Attach<DecorationController>();
        for (const auto& [name, price] : {std::pair{"Bed", 100}, std::pair{"Lamp", 50}})
            controller->defaultSceneDecorations.push_back(
                Holding(home_test::TemplateOf(DecorationTemplate(name, price)),
                        std::string("Templates/Decorations/") + name + ".json"));
        object.SetActive(true);
    }

    // "Name@level showing n" for every copy standing in the cave, in child order.
    std::vector<std::string> Standing() {
        session.world.StepFrames(1); // destroyed copies leave at the end of the frame
        std::vector<std::string> out;
        for (SceneDecoration* copy : controller->Owner().FindAllInChildren<SceneDecoration>(false)) {
            int shown = 0;
            for (const auto& level : copy->levelObjects)
                shown += level && level->ActiveInTree();
            out.push_back(copy->DecorationName() + "@" + std::to_string(copy->CurrentLevel()) + " showing " +
                          std::to_string(shown));
        }
        return out;
    }
    // Buys, places and upgrades as the shop does: change the record, then hand it back.
    void Buy(const std::string& name) { ASSERT_TRUE(controller->PurchaseDecorationNamed(name)); }
    void Place(const std::string& name) { ASSERT_TRUE(controller->PlaceDecorationNamed(name)); }
    void Remove(const std::string& name) {
        std::optional<DecorationData> record = controller->GetPurchasedDecoration(name);
        ASSERT_TRUE(controller->RemoveDecorationFromScene(name));
        record->isPlaced = false;
        controller->UpdatePurchasedDecoration(record);
    }
    const std::vector<engine::LogEntry> Lines() { return session.world.Logs().Entries(); }
    bool Logged(LogLevel level, const std::string& text) {
        return session.world.Logs().Contains(level, text);
    }

    home_test::Session session;
    DecorationController* controller = nullptr;
};

TEST(SceneDecorationTest, ALevelShowsThatManyObjectsAndLevelsOutsideOneToMaxAreRefused) {
    home_test::DataFolder data;
    Cave cave(data.Path());
    cave.Buy("Bed");
    std::optional<DecorationData> record = cave.controller->GetPurchasedDecoration("Bed");
    record->level = 2;
    cave.controller->PlaceDecorationInScene(record);
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@2 showing 2"));
    SceneDecoration& bed = *cave.controller->SceneDecorations().front();

    struct Case {
        std::uint32_t level;
        bool accepted;
        std::uint32_t after;
    };
    for (const Case& c : {Case{0, false, 2}, Case{4, false, 2}, Case{1, true, 1}, Case{3, true, 3}}) {
        EXPECT_EQ(bed.SetLevel(c.level), c.accepted) << c.level;
        EXPECT_EQ(bed.CurrentLevel(), c.after) << c.level;
    }
    EXPECT_TRUE(cave.Logged(LogLevel::Warning, "[SceneDecoration] Level 0 not available for Bed. Max: 3"));
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@3 showing 3"));
}

TEST(SceneDecorationTest, UpgradePricesDoubleTheDefaultPricePerLevelAndStopAtTheTop) {
    home_test::DataFolder data;
    Cave cave(data.Path());
    SceneDecoration& bed = *cave.controller->GetValidDefaultDecorations().front();
    std::vector<int> prices;
    for (std::uint32_t level : {1u, 2u, 3u}) {
        bed.currentLevel = level;
        prices.push_back(bed.GetUpgradePrice());
    }
    EXPECT_THAT(prices, ElementsAre(200, 400, -1));
}

TEST(DecorationControllerTest, UpgradesRaiseThePlacedCopyOrTheRecordAndStopAtTheHighestLevel) {
    home_test::DataFolder data;
    Cave cave(data.Path());
    cave.Buy("Bed");
    cave.Place("Bed");
    std::optional<DecorationData> bed = cave.controller->GetPurchasedDecoration("Bed");
    EXPECT_TRUE(cave.controller->TryUpgradeDecoration(bed));
    EXPECT_TRUE(cave.controller->TryUpgradeDecoration(bed));
    EXPECT_FALSE(cave.controller->TryUpgradeDecoration(bed));
    EXPECT_EQ(bed->level, 3u);
    EXPECT_TRUE(cave.Logged(LogLevel::Info, "[SceneDecoration] Bed already at max level"));
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@3 showing 3"));

    // Not placed: the record itself goes up, and placing it later shows its level.
    cave.Buy("Lamp");
    std::optional<DecorationData> lamp = cave.controller->GetPurchasedDecoration("Lamp");
    lamp->level = 2;
    EXPECT_TRUE(cave.controller->TryUpgradeDecoration(lamp));
    EXPECT_EQ(lamp->level, 3u);
    EXPECT_TRUE(
        cave.Logged(LogLevel::Info, "[DecorationController] Decoration upgraded silently: Lamp to level 3"));
    EXPECT_FALSE(cave.controller->TryUpgradeDecoration(lamp));
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@3 showing 3"));
    cave.controller->PlaceDecorationInScene(lamp);
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@3 showing 3", "Lamp@3 showing 3"));

    std::optional<DecorationData> unknown = DecorationData("Sofa", 1, 3, 10, true, false);
    EXPECT_FALSE(cave.controller->TryUpgradeDecoration(unknown));
    EXPECT_TRUE(cave.Logged(LogLevel::Warning,
                            "[DecorationController] Default decoration not found for upgrade: Sofa"));
}

TEST(DecorationControllerTest, BoughtPlacedRemovedAndUpgradedDecorationsComeBackAfterARestart) {
    home_test::DataFolder data;
    {
        Cave first(data.Path());
        first.Buy("Bed");
        first.Place("Bed");
        ASSERT_TRUE(first.controller->UpgradeDecorationNamed("Bed"));
        ASSERT_TRUE(first.controller->UpgradeDecorationNamed("Bed"));
        EXPECT_FALSE(first.controller->UpgradeDecorationNamed("Bed")) << "past the highest level";
        first.Buy("Lamp");
        first.Place("Lamp");
        first.Remove("Lamp");
        EXPECT_FALSE(first.controller->RemoveDecorationFromScene("Lamp"));
        EXPECT_TRUE(
            first.Logged(LogLevel::Warning, "[DecorationController] Decoration not found for removal: Lamp"));
        EXPECT_THAT(first.Standing(), ElementsAre("Bed@3 showing 3"));
    }
    Cave again(data.Path());

    EXPECT_THAT(again.Standing(), ElementsAre("Bed@3 showing 3"));
    ASSERT_EQ(again.controller->PlayerDecorations().purchasedDecorations.size(), 2u);
    const DecorationData lamp = *again.controller->GetPurchasedDecoration("Lamp");
    EXPECT_TRUE(lamp.isPurchased);
    EXPECT_FALSE(lamp.isPlaced);
    EXPECT_EQ(lamp.level, 1u);
    EXPECT_EQ(lamp.MaxLevel, 3u) << "a bought card reads its levels after a restart";
    EXPECT_EQ(lamp.DefaultPrice, 50u);
    EXPECT_TRUE(again.Logged(LogLevel::Info, "[DecorationController] Restored 1 placed decorations"));
    EXPECT_TRUE(
        again.Logged(LogLevel::Info, "[DecorationController] Player decorations data loaded: 2 items"));
    const SceneDecoration& bed = *again.controller->SceneDecorations().front();
    EXPECT_EQ(bed.Owner().GetTransform().Position(), engine::Vector3(1, 0, 2))
        << "at the template's saved pose";
}

// As the shop buys and upgrades: a level costs the default price times that level, taken from the
// purse before the record changes; a purse that falls short changes nothing, after a restart too.
TEST(DecorationControllerTest, APurseBuysAndUpgradesAsFarAsItCoversTheLevelPrices) {
    home_test::DataFolder data;
    {
        Cave first(data.Path());
        Healpers::Game::Components::PlayerCoinComponent purse;
        purse.coins = 350; // the bed at 100, its level 2 at 200, not its level 3 at 300
        auto buyLevel = [&](const std::string& name) {
            std::optional<DecorationData> record = first.controller->GetPurchasedDecoration(name);
            const std::uint32_t level = record ? record->level + 1 : 1;
            const std::uint32_t price =
                record ? record->DefaultPrice * level : 100; // the bed's default price
            if (!purse.RemoveCoins(static_cast<int>(price))) return false;
            if (!record) return first.controller->PurchaseDecorationNamed(name);
            return first.controller->UpgradeDecorationNamed(name);
        };
        EXPECT_TRUE(buyLevel("Bed"));
        first.Place("Bed");
        EXPECT_TRUE(buyLevel("Bed"));
        EXPECT_EQ(purse.GetCoins(), 50);
        EXPECT_FALSE(buyLevel("Bed"));
        EXPECT_EQ(purse.GetCoins(), 50) << "nothing is spent when the purse falls short";
        EXPECT_THAT(first.Standing(), ElementsAre("Bed@2 showing 2"));
    }
    Cave again(data.Path());
    EXPECT_THAT(again.Standing(), ElementsAre("Bed@2 showing 2"));
    EXPECT_EQ(again.controller->GetPurchasedDecoration("Bed")->level, 2u);
}

TEST(DecorationControllerTest, EnablingAgainPlacesEachPlacedDecorationOnce) {
    home_test::DataFolder data;
    Cave cave(data.Path());
    cave.Buy("Bed");
    cave.Place("Bed");
    cave.Buy("Lamp");

    for (int i = 0; i < 3; ++i) {
        cave.controller->SetEnabled(false);
        cave.controller->SetEnabled(true);
    }

    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@1 showing 1"));
    EXPECT_EQ(cave.controller->SceneDecorations().size(), 1u);
}

TEST(DecorationControllerTest,
     AStoredRecordWithoutLevelsOrPriceTakesThemFromItsTemplateAndAMissingTemplateIsLogged) {
    home_test::DataFolder data;
    Cave cave(data.Path(), [](Managers::GameSaveManager& saves) {
        // As a record written before the levels and the price were stored, read back from the file.
        auto plain = nlohmann::ordered_json::parse(R"({"purchasedDecorations": [
            {"name": "Bed", "level": 2, "isPurchased": true, "isPlaced": true},
            {"name": "Sofa", "level": 1, "isPurchased": true, "isPlaced": true}]})");
        PlayerDecorationsData old;
        std::string error;
        ASSERT_TRUE(engine::serialize::FromJson(plain, old, error)) << error;
        saves.SaveData(SaveFileType::Progress, DecorationController::SaveKey, old);
    });

    const DecorationData bed = *cave.controller->GetPurchasedDecoration("Bed");
    EXPECT_EQ(bed.MaxLevel, 3u);
    EXPECT_EQ(bed.DefaultPrice, 100u);
    EXPECT_THAT(cave.Standing(), ElementsAre("Bed@2 showing 2"));
    EXPECT_TRUE(cave.controller->GetPurchasedDecoration("Sofa").has_value()) << "kept in the record";
    EXPECT_TRUE(cave.Logged(LogLevel::Warning, "[DecorationController] Decoration template not found: Sofa"));
}

TEST(DecorationControllerTest, AnUnreadableStoredRecordIsKeptAsideOnceAndLaterPurchasesAreSaved) {
    struct Case {
        const char* what;
        bool earlierBackup;
    };
    for (const Case& c : {Case{"first loss", false}, Case{"an earlier copy exists", true}}) {
        SCOPED_TRACE(c.what);
        home_test::DataFolder data;
        const std::string raw = R"({"purchasedDecorations":"broken"})";
        {
            Cave first(data.Path(), [&](Managers::GameSaveManager& saves) {
                saves.SaveData(SaveFileType::Progress, DecorationController::SaveKey, std::string(raw));
                if (c.earlierBackup)
                    saves.SaveData(SaveFileType::Progress, DecorationController::UnreadableKey,
                                   std::string("older"));
            });
            EXPECT_THAT(first.controller->PlayerDecorations().purchasedDecorations, IsEmpty());
            EXPECT_EQ(first.session.world.Logs().Count(LogLevel::Warning), 1u);
            EXPECT_EQ(first.session.Saves().GetData<std::string>(SaveFileType::Progress,
                                                                 DecorationController::UnreadableKey),
                      c.earlierBackup ? "older" : raw);
            first.Buy("Lamp");
        }
        Cave again(data.Path());
        EXPECT_TRUE(again.controller->GetPurchasedDecoration("Lamp").has_value());
        EXPECT_EQ(again.session.Saves().GetData<std::string>(SaveFileType::Progress,
                                                             DecorationController::UnreadableKey),
                  c.earlierBackup ? "older" : raw);
    }
}

} // namespace
