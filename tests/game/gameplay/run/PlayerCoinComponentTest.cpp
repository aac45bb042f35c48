#include "game/gameplay/run/PlayerCoinComponent.h"

#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/run/PlayerData.h"
#include "tests/game/gameplay/run/RunFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Healpers::Game::PlayerData;
using Healpers::Game::Components::PlayerCoinComponent;
using Managers::SaveFileType;
using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;

// Spending: run coins first, then permanent ones; a spend from run coins alone reports on the run
// channel, one that reaches the permanent coins on the permanent channel.
TEST(PlayerCoinComponentTest, RemoveCoinsSpendsRunCoinsFirstAndChangesNothingWhenShort) {
    engine::testing::TestWorld world;
    struct Row {
        int run, permanent, amount;
        bool result;
        int runAfter, permanentAfter;
        const char* reported; // "run", "permanent" or ""
    };
    const Row rows[] = {
        {10, 50, 30, true, 0, 30, "permanent"}, {10, 15, 30, false, 10, 15, ""},
        {40, 0, 30, true, 10, 0, "run"},        {10, 15, 25, true, 0, 0, "permanent"},
        {10, 15, 0, false, 10, 15, ""},         {10, 15, -3, false, 10, 15, ""},
    };
    for (const Row& row : rows) {
        PlayerCoinComponent coins;
        coins.temporaryCoins = row.run;
        coins.coins = row.permanent;
        std::string reported;
        auto onRun = PlayerEvents::OnTemporaryCoinsChanged.Add([&](int) { reported += "run"; });
        auto onPermanent = PlayerEvents::OnCoinsChanged.Add([&](int) { reported += "permanent"; });
        const bool enough = coins.HasEnoughCoins(row.amount);
        EXPECT_EQ(coins.RemoveCoins(row.amount), row.result)
            << row.amount << " of " << row.run << "+" << row.permanent;
        PlayerEvents::OnTemporaryCoinsChanged.Remove(onRun);
        PlayerEvents::OnCoinsChanged.Remove(onPermanent);
        EXPECT_EQ(enough, row.run + row.permanent >= row.amount);
        EXPECT_EQ(coins.GetTemporaryCoins(), row.runAfter) << row.amount;
        EXPECT_EQ(coins.GetCoins(), row.permanentAfter) << row.amount;
        EXPECT_EQ(reported, row.reported) << row.amount;
    }
    EXPECT_TRUE(world.Logs().Contains(
        engine::LogLevel::Info,
        "Отнято 30 монеток. Использованы все временные (10) и 20 постоянных. Всего монеток: 30"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                      "Недостаточно монеток для списания. Требуется: 30, Доступно: 15"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                      "Попытка отнять нулевое или отрицательное количество монеток"));
}

class CoinsInARunTest : public RunTests::RunFixture {
protected:
    PlayerData Stored() { return Saves().GetData<PlayerData>(SaveFileType::Progress, "PlayerData"); }
};

// Picking up a double coin, then a coin bonus of 3, adds 6; a second double coin 1 s into a 5 s
// one runs its own full 5 s from then.
TEST_F(CoinsInARunTest, DoubleCoinDoublesPickupsAndASecondOneRestartsTheTimer) {
    BuildRun();
    int ended = 0;
    auto token = BonusEvents::OnDoubleCoinEnded.Add([&] { ++ended; });
    BonusEvents::RaiseAddDoubleCoin(nullptr, 5.0f);
    BonusEvents::RaiseAddCoinBonus(3);
    EXPECT_EQ(run->GetTemporaryCoins(), 6);

    world.StepSeconds(1.0);
    BonusEvents::RaiseAddDoubleCoin(nullptr, 5.0f);
    world.StepSeconds(4.5);
    EXPECT_TRUE(run->playerCoinComponent->IsDoubleCoin()) << "5.5 s after the first pickup";
    EXPECT_EQ(ended, 0);
    world.StepSeconds(0.6);
    BonusEvents::OnDoubleCoinEnded.Remove(token);
    EXPECT_FALSE(run->playerCoinComponent->IsDoubleCoin());
    EXPECT_EQ(ended, 1);
    BonusEvents::RaiseAddCoinBonus(3);
    EXPECT_EQ(run->GetTemporaryCoins(), 9);
    BonusEvents::RaiseAddCoinBonus(0);
    EXPECT_EQ(run->GetTemporaryCoins(), 9);
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Warning,
                              "Попытка добавить нулевое или отрицательное количество временных монеток"));
}

// When the progress file is written: not when the scene starts and restores what it holds; at
// every start (also with no run coins to convert); on a spend that reaches the permanent coins,
// never on a pickup or a spend from run coins alone.
TEST_F(CoinsInARunTest, TheProgressFileIsWrittenWhenThePermanentCoinsChangeAndNotOnRestore) {
    Saves().SaveData(SaveFileType::Progress, "PlayerData", PlayerData{42}, 0);
    progressWrites = 0;
    BuildRun();
    EXPECT_EQ(progressWrites, 0) << "restoring the stored value writes nothing";
    EXPECT_EQ(run->playerCoinComponent->GetCoins(), 42);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Info, "Restored PlayerData: 42 coins"));

    struct Step {
        const char* what;
        void (*act)(Healpers::Game::GameController&);
        int writes;
        int stored;
    };
    const Step steps[] = {
        {"start with no run coins", [](Healpers::Game::GameController& c) { c.StartGame(); }, 1, 42},
        {"pickup", [](Healpers::Game::GameController&) { BonusEvents::RaiseAddCoinBonus(5); }, 0, 42},
        {"spend from run coins",
         [](Healpers::Game::GameController& c) { c.playerCoinComponent->RemoveCoins(2); }, 0, 42},
        {"spend into permanent coins",
         [](Healpers::Game::GameController& c) { c.playerCoinComponent->RemoveCoins(13); }, 1, 32},
        {"pickup, then the return to the cave",
         [](Healpers::Game::GameController& c) {
             BonusEvents::RaiseAddCoinBonus(8);
             c.ResetGame();
         },
         1, 40},
    };
    for (const Step& step : steps) {
        progressWrites = 0;
        step.act(*run);
        StepUntilSettled();
        EXPECT_EQ(progressWrites, step.writes) << step.what;
        EXPECT_EQ(Stored().coins, step.stored) << step.what;
    }
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Info, "Saved PlayerData: 40 coins"));
}

// A damaged count (negative) is mended to 0 and that mended value is written back once.
TEST_F(CoinsInARunTest, ANegativeStoredCountIsRestoredAsZeroAndWrittenBack) {
    Saves().SaveData(SaveFileType::Progress, "PlayerData", PlayerData{-5}, 0);
    progressWrites = 0;
    BuildRun();
    EXPECT_EQ(run->playerCoinComponent->GetCoins(), 0);
    EXPECT_EQ(progressWrites, 1);
    EXPECT_EQ(Stored().coins, 0);
}

// A stored record that cannot be read as coins (a player's edit, another version's form) restores
// 0 coins; its text is kept under its own key first, so that the next save of the coins does not
// overwrite the only copy. A readable record keeps nothing aside.
TEST_F(CoinsInARunTest, AnUnreadableStoredRecordIsKeptAsideBeforeTheCoinsAreSavedAgain) {
    const struct {
        const char* file;
        int coins;
        bool kept;
    } rows[] = {
        {R"({"PlayerData": {"coins": "many"}})", 0, true},
        {R"({"PlayerData": 5})", 0, true},
        {R"({"PlayerData": [1, 2]})", 0, true},
        {R"({"PlayerData": {"coins": 42, "extra": true}})", 42, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::ofstream(world.DataFolder() / "progress_0.data") << row.file;
        Saves().LoadUserSave(0);
        const std::string text = Saves().GetData<std::string>(SaveFileType::Progress, "PlayerData");
        world.Logs().Clear();
        if (!run) {
            BuildRun();
        } else {
            // A new run controller restores the coins again, on the path already built.
            world->Destroy(*runObject);
            world.StepFrames(1);
            runObject = &world->CreateInactiveObject("Run");
            run = &runObject->Attach<Healpers::Game::GameController>();
            run->pathController = controller;
            run->movableTransform = follower;
            runObject->SetActive(true);
            world.StepFrames(15);
        }
        EXPECT_EQ(run->playerCoinComponent->GetCoins(), row.coins);
        EXPECT_EQ(world.Logs().Contains(engine::LogLevel::Warning,
                                        "Stored PlayerData cannot be read; kept under PlayerData.unreadable"),
                  row.kept);

        run->StartGame();
        StepUntilSettled();
        EXPECT_EQ(Stored().coins, row.coins);
        Saves().LoadUserSave(0);
        EXPECT_EQ(Saves().HasKey(SaveFileType::Progress, "PlayerData.unreadable"), row.kept);
        if (row.kept) {
            EXPECT_EQ(Saves().GetData<std::string>(SaveFileType::Progress, "PlayerData.unreadable"), text);
        }
        std::filesystem::remove(world.DataFolder() / "progress_0.data");
    }
}

} // namespace
