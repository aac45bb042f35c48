/*
 * Runs the save manager against real files in a test data folder. Values live in two in-memory
 * stores, system and progress, and a successful SaveData rewrites the whole enciphered file of the
 * store it changed. Start plays the part of a launch: it loads the files and logs one Error line,
 * "Load", which the error counts in these tests include. Reading through a second Start therefore
 * shows what reached the disk, while reading through the first manager shows what is held in
 * memory. DataStorage supplies the paths and a replaceable write call, and EncryptionUtility turns
 * file bytes back into JSON.
 */
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"

#include "SaveStoreFixture.h"
#include "engine/toolkit/Action.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Managers::DataStorage;
using Managers::GameSaveManager;
using Managers::SaveFileType;
using engine::LogLevel;

// A small record for testing class values, stored both by value and through a shared_ptr.
struct SavedCoins {
    int coins = 0;
    std::string name;
};

} // namespace

// The type name given here ends up in the file as "$type": "Tests.SavedCoins, CavePaws", and the
// field names become the JSON members in this order. Changing a name or the order breaks the exact
// text expected in TheFileHoldsIndentedJsonWithTypeNames.
ENGINE_REFLECT(SavedCoins, "Tests.SavedCoins") {
    type.Field("coins", &SavedCoins::coins);
    type.Field("name", &SavedCoins::name);
}

namespace {
// Counts its runs, as a save action of the manager's template would run.
class CountingAction : public engine::toolkit::Action {
public:
    explicit CountingAction(int& runs) : _runs(runs) {}
    const std::string& TypeName() const override {
        // Static, because the method returns a reference that must stay valid after the call.
        static const std::string name = "Tests.CountingAction";
        return name;
    }
    void Execute(engine::SceneObject*) override { ++_runs; }

private:
    // Refers to the test's own counter, which must therefore outlive any run of the action.
    int& _runs;
};
} // namespace

namespace {

using SaveStoreTest = persistence_test::SaveStoreFixture;
using persistence_test::kSalt;

TEST_F(SaveStoreTest, FirstLaunchLogsOnlyLoadAndTheFirstSaveCreatesTheFile) {
    auto& save = Start();
    const auto entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Load");
    // "Load" is logged at Error level even when nothing is wrong, so a missing file shows as the
    // absence of any second entry.
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_FALSE(fs::exists(File("progress_0.data")));
    save.SaveData(SaveFileType::Progress, "coins", 5);
    EXPECT_TRUE(fs::exists(File("progress_0.data")));
    EXPECT_FALSE(fs::exists(File("settings.data"))) << "one write touches one file";
    EXPECT_EQ(Read(File("progress_0.data")).find("coins"), std::string::npos) << "enciphered";
}

TEST_F(SaveStoreTest, PlainJsonIsReadAndTheNextWriteEnciphersIt) {
    // Both texts are plain JSON; the second has a length that is a multiple of four.
    for (const std::string text : {R"({"GameLevelIndex": 7})", R"({"GameLevelIndex":  7})"}) {
        Write(File("progress_0.data"), text);
        auto& save = Start();
        EXPECT_EQ(save.GetData<int>(SaveFileType::Progress, "GameLevelIndex"), 7) << text;
        save.SaveData(SaveFileType::Progress, "other", true);
        // An enciphered file does not begin with a brace, so the first character is enough to tell
        // that the plain text was replaced.
        EXPECT_NE(Read(File("progress_0.data")).front(), '{');
        fs::remove(File("progress_0.data"));
    }
}

// Covers a number, a fraction, non-ASCII text, a reflected record and a flag, all read back by a
// second start. The float is compared exactly, so its written form must lead back to the same
// 0.1f.
TEST_F(SaveStoreTest, TypedValuesSurviveARestart) {
    auto& save = Start();
    save.SaveData(SaveFileType::Progress, "int", 42);
    save.SaveData(SaveFileType::Progress, "float", 0.1f);
    save.SaveData(SaveFileType::Progress, "text", std::string("назад"));
    save.SaveData(SaveFileType::Progress, "record", SavedCoins{12, "cat"});
    save.SaveData(SaveFileType::System, "flag", true);

    auto& again = Start();
    EXPECT_EQ(again.GetData<int>(SaveFileType::Progress, "int"), 42);
    EXPECT_EQ(again.GetData<float>(SaveFileType::Progress, "float"), 0.1f);
    EXPECT_EQ(again.GetData<std::string>(SaveFileType::Progress, "text"), "назад");
    const auto record = again.GetData<SavedCoins>(SaveFileType::Progress, "record");
    EXPECT_EQ(record.coins, 12);
    EXPECT_EQ(record.name, "cat");
    EXPECT_TRUE(again.GetData<bool>(SaveFileType::System, "flag"));
    EXPECT_FALSE(again.HasKey(SaveFileType::System, "int")) << "the stores are separate";
    // A missing key reads as the type's default and logs no error, which the count of two below
    // confirms.
    EXPECT_EQ(again.GetData<int>(SaveFileType::Progress, "missing"), 0);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 2u) << "only the Load line of each start";
}

TEST_F(SaveStoreTest, AValueOutOfRangeFailsItsConversionAndReadsAsDefault) {
    // Ten billion is valid JSON but exceeds the int maximum of 2147483647, so the file loads and
    // the failure comes at GetData, which logs it and returns 0.
    Write(File("progress_0.data"), R"({"GameLevelIndex": 10000000000})");
    auto& save = Start();
    EXPECT_EQ(save.GetData<int>(SaveFileType::Progress, "GameLevelIndex"), 0);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Failed to deserialize to Engine.Int32"));
}

// The store keeps the shared pointer itself, not a snapshot of the record. Saving the unrelated
// key writes the whole progress store again, so the change from 1 to 99 goes to disk with it.
TEST_F(SaveStoreTest, AClassRecordChangedAfterSavingReachesTheFileAtTheNextWrite) {
    auto& save = Start();
    auto coins = std::make_shared<SavedCoins>();
    coins->coins = 1;
    save.SaveData(SaveFileType::Progress, "PlayerData", coins);
    coins->coins = 99;
    save.SaveData(SaveFileType::Progress, "other", 1);
    EXPECT_EQ(save.GetData<std::shared_ptr<SavedCoins>>(SaveFileType::Progress, "PlayerData"), coins);
    // A record saved through a pointer can be read back as a plain value.
    EXPECT_EQ(Start().GetData<SavedCoins>(SaveFileType::Progress, "PlayerData").coins, 99);
}

TEST_F(SaveStoreTest, TwoWritesOfTheSameContentDifferAndReadBackEqual) {
    auto& save = Start();
    save.SaveData(SaveFileType::System, "volume", 80);
    const std::string first = Read(File("settings.data"));
    save.SaveData(SaveFileType::System, "volume", 80);
    const std::string second = Read(File("settings.data"));
    EXPECT_NE(first, second) << "a fresh IV every write";
    // The file bytes differ between writes, so equal content can be shown only on the deciphered
    // text.
    EXPECT_EQ(Managers::EncryptionUtility::Decrypt(first), Managers::EncryptionUtility::Decrypt(second));
}

TEST_F(SaveStoreTest, NullValuesAndAbsentDeletesChangeNothing) {
    auto& save = Start();
    save.SaveData(SaveFileType::Progress, "PlayerData", SavedCoins{3, ""});
    const std::string before = Read(File("progress_0.data"));
    save.SaveData(SaveFileType::Progress, "PlayerData", std::shared_ptr<SavedCoins>());
    save.SaveData(SaveFileType::Progress, "PlayerData", nullptr);
    save.DeleteData(SaveFileType::Progress, "absent");
    // Equal bytes prove that no write took place at all: even a rewrite of the same content would
    // have changed the file, since the IV is fresh each time.
    EXPECT_EQ(Read(File("progress_0.data")), before);
    EXPECT_EQ(save.GetData<SavedCoins>(SaveFileType::Progress, "PlayerData").coins, 3);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 3u); // "Load" and two null lines
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Saved player data (Progress): PlayerData is null"));
    // The warning is worded as a deletion although the key was never there.
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Deleted Progress data: absent"));

    save.DeleteData(SaveFileType::System, "PlayerData");
    EXPECT_TRUE(save.HasKey(SaveFileType::Progress, "PlayerData")) << "a settings delete leaves progress alone";
    save.DeleteData(SaveFileType::Progress, "PlayerData");
    // The new start no longer finds the key, so a delete reaches the file without a separate save
    // call.
    EXPECT_FALSE(Start().HasKey(SaveFileType::Progress, "PlayerData"));
}

TEST_F(SaveStoreTest, AFileUnderAnotherSaltGivesAnEmptyStoreAndIsKeptAside) {
    Start().SaveData(SaveFileType::Progress, "coins", 5);
    const std::string original = Read(File("progress_0.data"));
    // Changing the salt after the write makes the existing file unreadable to the next start
    // without altering a byte of it.
    Managers::EncryptionUtility::SetSalt("zzzzzzzzzzzzzzzzzzzzzzzz");
    world.Logs().Clear();

    auto& save = Start();
    EXPECT_FALSE(save.HasKey(SaveFileType::Progress, "coins"));
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 2u); // "Load" and one failed load
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Failed to load Progress data: "));
    EXPECT_EQ(Read(File("progress_0.data")), original) << "the file is not touched at load";

    // Moving the old file aside is left to this write, so a launch that saves nothing leaves the
    // folder as it was.
    save.SaveData(SaveFileType::Progress, "coins", 1);
    std::vector<fs::path> kept;
    for (auto& entry : fs::directory_iterator(world.DataFolder()))
        if (entry.path().filename().string().starts_with("progress_0.data.unreadable-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), original) << "the player's old bytes are still on disk";
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Warning, kept[0].string()));
    // The replacement was written under the new salt, which is still set, so this start can read
    // it.
    EXPECT_EQ(Start().GetData<int>(SaveFileType::Progress, "coins"), 1);
}

// Fails every write once `budget` bytes have gone through.
std::size_t g_budget = 0;
// Writes at most what is left of the budget and returns that shorter count, as write may. With a
// budget of 10, the first call passes 10 bytes and the next one fails with ENOSPC.
ssize_t FailingWrite(int fd, const void* data, std::size_t size) {
    if (g_budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min(size, g_budget);
    g_budget -= n;
    return ::write(fd, data, n);
}

TEST_F(SaveStoreTest, AnInterruptedWriteLeavesThePreviousFileReadable) {
    auto& save = Start();
    save.SaveData(SaveFileType::Progress, "coins", 7);
    const std::string good = Read(File("progress_0.data"));
    // Covers a failure on the first call and after 1, 10 and 100 bytes. The four expected error
    // lines need a file longer than the largest budget, or that round would succeed.
    for (std::size_t k : {0u, 1u, 10u, 100u}) {
        g_budget = k;
        DataStorage::Ops().write = &FailingWrite;
        save.SaveData(SaveFileType::Progress, "coins", 8);
        // The file calls are shared static state, so they are restored before anything else uses
        // them.
        DataStorage::ResetOps();
        EXPECT_EQ(Read(File("progress_0.data")), good) << "after " << k << " bytes";
        EXPECT_FALSE(fs::exists(File("progress_0.data.tmp"))) << k;
    }
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u + 4u); // "Load" and one line per failed write
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Failed to save Progress data: "));
    // The first manager was given 8 four times, but a new start reads the file, which still holds
    // 7.
    EXPECT_EQ(Start().GetData<int>(SaveFileType::Progress, "coins"), 7);
}

TEST_F(SaveStoreTest, TheSaltNeverReachesTheLogOrTheFile) {
    auto& save = Start();
    save.SaveData(SaveFileType::System, "k", std::string("v"));
    for (const auto& e : world.Logs().Entries()) EXPECT_EQ(e.text.find(kSalt), std::string::npos);
    EXPECT_EQ(Read(File("settings.data")).find(kSalt), std::string::npos);
}

TEST_F(SaveStoreTest, TheFileHoldsIndentedJsonWithTypeNames) {
    auto& save = Start();
    save.SaveData(SaveFileType::Progress, "coins", 5);
    save.SaveData(SaveFileType::Progress, "speed", 0.1f);
    save.SaveData(SaveFileType::Progress, "PlayerData", SavedCoins{3, "cat"});
    save.SaveData(SaveFileType::Progress, "levels", std::vector<int>{1, 2});
    save.SaveData(SaveFileType::Progress, "coins", 6); // a replaced value keeps its place
    const std::string text = Managers::EncryptionUtility::Decrypt(Read(File("progress_0.data")));
    // Plain values stand bare, a record carries its "$type" among its members, and a list is
    // wrapped in an object so that its type has a place beside "$values". The float is written in
    // its short form, 0.1, and the keys keep the order in which they were first saved.
    EXPECT_EQ(text, "{\n"
                    "  \"$type\": \"Engine.Dictionary<Engine.String,Engine.Object>, CavePaws\",\n"
                    "  \"coins\": 6,\n"
                    "  \"speed\": 0.1,\n"
                    "  \"PlayerData\": {\n"
                    "    \"$type\": \"Tests.SavedCoins, CavePaws\",\n"
                    "    \"coins\": 3,\n"
                    "    \"name\": \"cat\"\n"
                    "  },\n"
                    "  \"levels\": {\n"
                    "    \"$type\": \"Engine.List<Engine.Int32>, CavePaws\",\n"
                    "    \"$values\": [\n"
                    "      1,\n"
                    "      2\n"
                    "    ]\n"
                    "  }\n"
                    "}");
    EXPECT_EQ(Start().GetData<std::vector<int>>(SaveFileType::Progress, "levels"), (std::vector<int>{1, 2}));
}

// The progress values come from a file and the system values were set in memory, and both must
// give the same text. Flags read as "True" and "False", capitalised unlike JSON, and an absent key
// reads as empty text.
TEST_F(SaveStoreTest, ReadingAsTextGivesTheValuesTextForm) {
    Write(File("progress_0.data"), R"({"n": 7, "yes": true, "word": "cat"})");
    auto& save = Start();
    save.SaveData(SaveFileType::System, "flag", false);
    save.SaveData(SaveFileType::System, "count", 12);
    const struct {
        SaveFileType type;
        const char* key;
        const char* text;
    } cases[] = {
        {SaveFileType::Progress, "n", "7"},     {SaveFileType::Progress, "yes", "True"},
        {SaveFileType::Progress, "word", "cat"}, {SaveFileType::System, "flag", "False"},
        {SaveFileType::System, "count", "12"},   {SaveFileType::System, "absent", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(save.GetData<std::string>(c.type, c.key), c.text) << c.key;
}

TEST_F(SaveStoreTest, FilePathsFollowTheTypeAndIndex) {
    // The system store has a single file, so index 3 has no effect on its path.
    EXPECT_EQ(DataStorage::GetSaveFilePath(SaveFileType::System, 3), File("settings.data").string());
    EXPECT_EQ(DataStorage::GetSaveFilePath(SaveFileType::Progress, 0), File("progress_0.data").string());
    EXPECT_EQ(DataStorage::GetSaveFilePath(SaveFileType::Progress, 255), File("progress_255.data").string());
    // Caught by hand rather than with EXPECT_THROW, because the message must also name the bad
    // argument.
    try {
        DataStorage::GetSaveFilePath(static_cast<SaveFileType>(7), 0);
        ADD_FAILURE() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos) << e.what();
    }
}

TEST_F(SaveStoreTest, ATypeNamingNoFileKeepsTheValueInTheProgressStoreAndWritesNothing) {
    auto& save = Start();
    // The value 7 matches neither store. Reads and writes in memory fall back to the progress
    // store, but no path exists for it, so the save is logged as failed, with the bare number in
    // place of a type name.
    const auto other = static_cast<SaveFileType>(7);
    save.SaveData(other, "coins", 5);
    EXPECT_TRUE(save.HasKey(SaveFileType::Progress, "coins"));
    EXPECT_EQ(save.GetData<int>(other, "coins"), 5);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Failed to save 7 data: "));
    save.DeleteData(other, "absent");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Deleted 7 data: absent"));
    EXPECT_TRUE(fs::is_empty(world.DataFolder()));

    save.SaveData(SaveFileType::Progress, "other", 1);
    EXPECT_EQ(Start().GetData<int>(SaveFileType::Progress, "coins"), 5) << "the next progress write takes it along";
}

TEST_F(SaveStoreTest, WholeStoreOperationsUseTheIndexAndRunTheirActions) {
    auto& save = Start();
    int loads = 0, saves = 0;
    // The actions are added after Start, so the loads done at launch are not counted.
    save.OnLoad.Add<CountingAction>(loads);
    save.OnSave.Add<CountingAction>(saves);

    save.SaveData(SaveFileType::Progress, "coins", 4);
    EXPECT_EQ(saves, 0) << "a single value's write runs no save actions";
    // Writes the whole store to index 3 and makes that the current index, which the later call
    // without an argument uses again.
    save.SaveUserSave(3);
    EXPECT_EQ(save.CurrentProgressIndex(), 3);
    EXPECT_TRUE(fs::exists(File("progress_3.data")));
    // A single value's write goes to progress_0.data even while the current index is 3. Index 0
    // now holds 9, and the SaveUserSave that follows puts 9 in index 3 as well.
    save.SaveData(SaveFileType::Progress, "coins", 9);
    save.SaveUserSave(); // the index last used
    save.SaveSystemSave();
    // Two progress saves and one system save ran the actions; the SaveData calls added nothing.
    EXPECT_EQ(saves, 3);

    save.LoadUserSave(3);
    EXPECT_EQ(save.GetData<int>(SaveFileType::Progress, "coins"), 9);
    save.LoadUserSave(0);
    EXPECT_EQ(save.GetData<int>(SaveFileType::Progress, "coins"), 9) << "index 0 was written by SaveData";
    // No file was written for index 5, and loading it empties the store instead of keeping the
    // coins from index 0.
    save.LoadUserSave(5);
    EXPECT_FALSE(save.HasKey(SaveFileType::Progress, "coins")) << "one progress store, replaced by the file read";
    save.LoadSystemSave();
    // Three progress loads and one system load, so loading an index without a file runs the
    // actions too.
    EXPECT_EQ(loads, 4);
}

} // namespace
