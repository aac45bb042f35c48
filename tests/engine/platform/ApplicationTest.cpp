#include "engine/platform/Application.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace engine::platform {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnv;

// Every test starts from a blank application and leaves one behind.
class PlatformApplication : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Application::SetDataFolderOverride(std::nullopt);
        Application::SetProductName("");
        Application::SetCommandLineArguments({});
    }

    testsupport::TempFolder _temp;
    testsupport::LogCapture _log;
};

TEST_F(PlatformApplication, DataFolderOverrideIsCreated) {
    const fs::path folder = _temp.Path() / "saves" / "slot";
    ASSERT_TRUE(Application::SetDataFolderOverride(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Application::DataFolder(), folder);

    // Removed behind the game's back: made again when next asked for.
    fs::remove_all(folder);
    EXPECT_EQ(Application::DataFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PlatformApplication, UnusableOverrideKeepsThePreviousFolder) {
    const fs::path good = _temp.Path() / "good";
    ASSERT_TRUE(Application::SetDataFolderOverride(good));
    const fs::path file = _temp.Path() / "a-file";
    std::ofstream(file) << "x";

    EXPECT_FALSE(Application::SetDataFolderOverride(file));
    EXPECT_FALSE(Application::SetDataFolderOverride(file / "below"));
    EXPECT_EQ(_log.Sink().Count(LogLevel::Error), 2u);
    EXPECT_EQ(Application::DataFolder(), good);
}

TEST_F(PlatformApplication, DefaultDataFolderFollowsTheDesktopRules) {
    ScopedEnv home("HOME", "/home/cat");
    {
        ScopedEnv data("XDG_DATA_HOME", "/var/data");
        EXPECT_EQ(Application::DefaultDataFolder("Cave Paws").string(), "/var/data/Cave Paws/");
    }
    for (const std::optional<std::string>& unset :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relative"}}) {
        ScopedEnv data("XDG_DATA_HOME", unset);
        EXPECT_EQ(Application::DefaultDataFolder("Cave Paws").string(), "/home/cat/.local/share/Cave Paws/");
    }
}

TEST_F(PlatformApplication, DefaultDataFolderIsCreatedForTheProduct) {
    ScopedEnv data("XDG_DATA_HOME", _temp.Path().string());
    EXPECT_THROW(Application::DataFolder(), std::runtime_error); // no product name yet
    Application::SetProductName("Cave Paws");
    EXPECT_EQ(Application::ProductName(), "Cave Paws");
    const fs::path folder = Application::DataFolder();
    EXPECT_EQ(folder, _temp.Path() / "Cave Paws" / "");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PlatformApplication, PicturesFolderReadsUserDirs) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no user-dirs.dirs at all
        const char* expected;
    };
    const Case cases[] = {
        {"no file", nullptr, "/home/cat/Pictures"},
        {"home relative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/cat/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/cat/My \"Pics\""},
        {"other keys and comments",
         "# XDG_PICTURES_DIR=\"/commented\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME/Img\"\n",
         "/home/cat/Img"},
        {"relative value ignored", "XDG_PICTURES_DIR=\"Pictures2\"\n", "/home/cat/Pictures"},
        {"$HOMEX is not $HOME", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n", "/home/cat/Pictures"},
    };
    ScopedEnv home("HOME", "/home/cat");
    ScopedEnv config("XDG_CONFIG_HOME", _temp.Path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(_temp.Path() / "user-dirs.dirs");
        if (c.file) std::ofstream(_temp.Path() / "user-dirs.dirs") << c.file;
        EXPECT_EQ(Application::PicturesFolder(), fs::path(c.expected));
    }
}

TEST_F(PlatformApplication, CommandLineKeepsTheProgramPathFirst) {
    const char* argv[] = {"/opt/cave-paws/cave-paws", "--option", "--data-dir", "/tmp/x"};
    Application::SetCommandLineArguments(4, argv);
    EXPECT_EQ(Application::CommandLineArguments(),
              (std::vector<std::string>{"/opt/cave-paws/cave-paws", "--option", "--data-dir", "/tmp/x"}));
}

TEST_F(PlatformApplication, LocalNowHasCalendarFields) {
    const LocalDateTime now = Application::LocalNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_FALSE(Application::IsMobilePlatform());
}

} // namespace
} // namespace engine::platform
