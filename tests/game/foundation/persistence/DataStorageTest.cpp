#include "game/foundation/persistence/DataStorage.h"

#include "SaveStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::LogLevel;
using Managers::DataStorage;
using Managers::SaveFileType;
using SaveFileTest = persistence_test::SaveStoreFixture;
namespace fs = std::filesystem;

// The step of a write that fails: the n-th call (from 1) of one of the file layer's calls.
enum class Call { Open, Write, Fsync, Close, Rename };
Call g_failing = Call::Open;
int g_failAt = 0;
int g_calls[5] = {};
int g_errno = 0;

bool Fails(Call call) {
    return ++g_calls[static_cast<int>(call)] == g_failAt && g_failing == call;
}

void FailAt(Call call, int nth, int error) {
    g_failing = call;
    g_failAt = nth;
    g_errno = error;
    std::fill(std::begin(g_calls), std::end(g_calls), 0);
    DataStorage::FileOps& ops = DataStorage::Ops();
    ops.open = [](const char* path, int flags, mode_t mode) {
        return Fails(Call::Open) ? (errno = g_errno, -1) : ::open(path, flags, mode);
    };
    ops.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        return Fails(Call::Write) ? (errno = g_errno, -1) : ::write(fd, data, size);
    };
    ops.fsync = [](int fd) { return Fails(Call::Fsync) ? (errno = g_errno, -1) : ::fsync(fd); };
    // A failed close still releases the descriptor, as on Linux.
    ops.close = [](int fd) {
        const int closed = ::close(fd);
        return Fails(Call::Close) ? (errno = g_errno, -1) : closed;
    };
    ops.rename = [](const char* from, const char* to) {
        return Fails(Call::Rename) ? (errno = g_errno, -1) : ::rename(from, to);
    };
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every step of the atomic write, in order. Until the rename the old file must stay exactly as it
// was (so an fsync after the rename, or a rename before it, fails here); after it the new file is
// whole. No step leaves the temporary file behind, and each failure is one line.
TEST_F(SaveFileTest, AFailedStepOfAWriteKeepsAWholeFileAndLeavesNoTemporary) {
    const std::string path = File("progress_0.data").string();
    struct Step {
        const char* name;
        Call call;
        int nth;
        int error;
        std::string reason;
        bool replaced;
    };
    const Step steps[] = {
        {"open", Call::Open, 1, EACCES, "cannot create " + path + ".tmp: " + std::strerror(EACCES), false},
        {"write", Call::Write, 1, ENOSPC, std::string("write failed: ") + std::strerror(ENOSPC), false},
        {"fsync", Call::Fsync, 1, EIO, std::string("fsync failed: ") + std::strerror(EIO), false},
        {"close", Call::Close, 1, EIO, std::string("close failed: ") + std::strerror(EIO), false},
        {"rename", Call::Rename, 1, EXDEV, std::string("rename failed: ") + std::strerror(EXDEV), false},
        {"folder open", Call::Open, 2, EACCES,
         std::string("cannot open the save folder: ") + std::strerror(EACCES), true},
        {"folder fsync", Call::Fsync, 2, EIO,
         std::string("fsync of the save folder failed: ") + std::strerror(EIO), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto& save = Start();
        save.SaveData(SaveFileType::Progress, "coins", 7);
        const std::string old = Read(path);
        world.Logs().Clear();

        FailAt(step.call, step.nth, step.error);
        save.SaveData(SaveFileType::Progress, "coins", 8);
        DataStorage::ResetOps();

        const auto errors = world.Logs().Entries();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].level, LogLevel::Error);
        EXPECT_EQ(errors[0].text, "Failed to save Progress data: " + step.reason);
        EXPECT_EQ(FilesIn(world.DataFolder()), std::vector<std::string>{"progress_0.data"}) << "no .tmp";
        if (!step.replaced) {
            EXPECT_EQ(Read(path), old);
        }
        EXPECT_EQ(Start().GetData<int>(SaveFileType::Progress, "coins"), step.replaced ? 8 : 7);
        fs::remove(path);
    }
}

TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedAsideIsNotReplaced) {
    Write(File("progress_0.data"), "damaged bytes");
    auto& save = Start();
    world.Logs().Clear();

    FailAt(Call::Rename, 1, EACCES);
    save.SaveData(SaveFileType::Progress, "coins", 1);
    DataStorage::ResetOps();

    const auto entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Failed to save Progress data: cannot keep the unreadable file " +
                                   File("progress_0.data").string() + ": " + std::strerror(EACCES));
    EXPECT_EQ(Read(File("progress_0.data")), "damaged bytes");
    EXPECT_EQ(FilesIn(world.DataFolder()), std::vector<std::string>{"progress_0.data"});
    EXPECT_EQ(g_calls[static_cast<int>(Call::Open)], 0) << "nothing is written before the file is aside";
}

// A file that failed to load and was mended before the next load (by the player, or a restore)
// is the player's again: it is not moved aside at the next write.
TEST_F(SaveFileTest, ARepairedFileIsNoLongerMovedAside) {
    Start().SaveData(SaveFileType::Progress, "coins", 3);
    const std::string good = Read(File("progress_0.data"));
    Write(File("progress_0.data"), "damaged bytes");
    Start();
    Write(File("progress_0.data"), good);
    auto& save = Start();
    ASSERT_EQ(save.GetData<int>(SaveFileType::Progress, "coins"), 3);

    save.SaveData(SaveFileType::Progress, "coins", 4);
    EXPECT_EQ(FilesIn(world.DataFolder()), std::vector<std::string>{"progress_0.data"});
    EXPECT_FALSE(world.Logs().ContainsFragment(LogLevel::Warning, "unreadable"));
}

TEST_F(SaveFileTest, AnEmptyFileIsAFirstLaunchWithAWarning) {
    Write(File("settings.data"), "");
    auto& save = Start();
    EXPECT_FALSE(save.HasKey(SaveFileType::System, "HasSettings"));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "The save file " + File("settings.data").string() +
                                                             " is empty; it is read as a first launch"));
    EXPECT_FALSE(world.Logs().ContainsFragment(LogLevel::Error, "Failed to load"));

    save.SaveData(SaveFileType::System, "HasSettings", true);
    EXPECT_EQ(FilesIn(world.DataFolder()), std::vector<std::string>{"settings.data"}) << "nothing kept aside";
}

// Keys that look like the typed form's own members: "$values" round-trips through the file,
// "$type" is refused and the old file kept.
TEST_F(SaveFileTest, EntriesNamedLikeTypeMembers) {
    auto& save = Start();
    save.SaveData(SaveFileType::Progress, "$values", 5);
    EXPECT_EQ(Start().GetData<int>(SaveFileType::Progress, "$values"), 5);

    const std::string old = Read(File("progress_0.data"));
    world.Logs().Clear();
    Start().SaveData(SaveFileType::Progress, "$type", 1);
    EXPECT_TRUE(world.Logs().Contains(
        LogLevel::Error, "Failed to save Progress data: \"$type\" cannot be the key of an entry"));
    EXPECT_EQ(Read(File("progress_0.data")), old);
}

// What a player's disk may hold in a save file's place, for each store: the store starts empty with
// one line naming the file, the damaged thing is kept aside untouched at the next write, and that
// write and a later start work.
TEST_F(SaveFileTest, ADamagedFileOrAFolderInItsPlaceIsKeptAsideAndTheNextWriteWorks) {
    struct Damage {
        const char* name;
        // Puts the damage at the path; the reason is the loader's own, empty for the JSON reader's.
        void (*make)(const fs::path& path);
        std::string (*reason)(const fs::path& path);
    };
    const Damage damages[] = {
        {"truncated",
         [](const fs::path& p) {
             Write(p, Managers::EncryptionUtility::Encrypt("{\"coins\": 5}").substr(0, 20));
         },
         [](const fs::path&) { return std::string(); }},
        {"not a store", [](const fs::path& p) { Write(p, "[1, 2, 3]"); },
         [](const fs::path&) { return std::string("the store is not a JSON object"); }},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             Write(p / "inside", "kept");
         },
         [](const fs::path& p) { return p.string() + " is not a file"; }},
        {"huge",
         [](const fs::path& p) { fs::resize_file((Write(p, "A"), p), DataStorage::MaxFileBytes + 4); },
         [](const fs::path& p) {
             return p.string() + " holds " + std::to_string(DataStorage::MaxFileBytes + 4) +
                    " bytes, more than a save file can (" + std::to_string(DataStorage::MaxFileBytes) + ")";
         }},
    };
    const struct {
        SaveFileType type;
        const char* file;
        const char* name;
    } stores[] = {{SaveFileType::System, "settings.data", "System"},
                  {SaveFileType::Progress, "progress_0.data", "Progress"}};
    for (const auto& store : stores) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(store.file) + ", " + damage.name);
            fs::remove_all(world.DataFolder());
            fs::create_directories(world.DataFolder());
            DataStorage::ForgetUnreadable();
            const fs::path path = File(store.file);
            damage.make(path);
            const bool folder = fs::is_directory(path);
            const std::uintmax_t size = folder ? 0 : fs::file_size(path);
            world.Logs().Clear();

            auto& save = Start();
            EXPECT_FALSE(save.HasKey(store.type, "coins"));
            const std::string failed = std::string("Failed to load ") + store.name + " data: ";
            const std::string reason = damage.reason(path);
            if (reason.empty())
                EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, failed));
            else
                EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, failed + reason));
            world.Logs().Clear();

            save.SaveData(store.type, "coins", 9);
            std::vector<fs::path> kept;
            for (const auto& entry : fs::directory_iterator(world.DataFolder()))
                if (entry.path().filename().string().starts_with(std::string(store.file) + ".unreadable-"))
                    kept.push_back(entry.path());
            ASSERT_EQ(kept.size(), 1u);
            const auto entries = world.Logs().Entries();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].text,
                      "The unreadable save file " + path.string() + " was kept as " + kept[0].string());
            if (folder)
                EXPECT_EQ(Read(kept[0] / "inside"), "kept");
            else
                EXPECT_EQ(fs::file_size(kept[0]), size);
            EXPECT_EQ(Start().GetData<int>(store.type, "coins"), 9);
        }
    }
}

// Random bytes reach the log only as text: the JSON reader quotes the byte it stopped at.
TEST_F(SaveFileTest, ALoadFailureQuotesTheFilesBytesAsText) {
    Write(File("progress_0.data"), std::string("\x9f\x01 player", 9));
    Start();
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error,
                                      "Failed to load Progress data: [json.exception.parse_error.101] parse error at "
                                      "line 1, column 1: syntax error while parsing value - invalid literal; last "
                                      "read: '\\x9F'"));
}

} // namespace
