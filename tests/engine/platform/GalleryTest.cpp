// The desktop gallery: where the pictures folder is, the permission switch, and saves that
// never replace a file.
#include "engine/platform/Gallery.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::platform::Gallery;
using engine::platform::GalleryPermission;
using engine::platform::testsupport::LogCapture;
using engine::platform::testsupport::ScopedEnv;
using engine::platform::testsupport::TempFolder;

engine::render::Image TinyImage() {
    engine::render::Image image;
    image.width = 2;
    image.height = 2;
    image.rgb.assign(12, 200);
    return image;
}

struct SaveResult {
    bool success = false;
    std::string path;
};

SaveResult Save(std::string_view album, std::string_view name) {
    SaveResult result;
    Gallery::SaveImage(TinyImage(), album, name, [&](bool success, const std::string& path) {
        result = {success, path};
    });
    return result;
}

TEST(GalleryTest, PicturesDirIsReadFromUserDirsWithOnlyHomeExpanded) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/h/Bilder"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  "
         "XDG_PICTURES_DIR=\"/srv/pics\"\n",
         "/srv/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/h/B"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/h/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/h"},
        // Nothing a shell would run or expand is taken.
        {"XDG_PICTURES_DIR=\"$(touch /tmp/x)\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"`id`/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$USER/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEX/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/p\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/p\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto dir = Gallery::ParsePicturesDir(c.text, "/h");
        ASSERT_EQ(dir.has_value(), c.expected.has_value());
        if (dir) {
            EXPECT_EQ(dir->string(), *c.expected);
        }
    }
}

TEST(GalleryTest, PicturesFolderPrefersUserDirsOverHomePictures) {
    TempFolder home;
    ScopedEnv homeVar("HOME", home.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", (home.Path() / "cfg").string());
    EXPECT_EQ(*Gallery::PicturesFolder(), home.Path() / "Pictures") << "no user-dirs.dirs";

    std::filesystem::create_directories(home.Path() / "cfg");
    std::ofstream(home.Path() / "cfg" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(*Gallery::PicturesFolder(), home.Path() / "Fotos");

    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directories(home.Path() / ".config");
    std::ofstream(home.Path() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(*Gallery::PicturesFolder(), home.Path() / "Bilder") << "~/.config without XDG_CONFIG_HOME";
}

TEST(GalleryTest, SavesIntoTheAlbumAndNeverReplacesAFile) {
    TempFolder home;
    ScopedEnv homeVar("HOME", home.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    const std::filesystem::path album = home.Path() / "Pictures" / "Cave Paws";
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const SaveResult result = Save("Cave Paws", "Shot.png");
        EXPECT_TRUE(result.success);
        paths.push_back(result.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{(album / "Shot.png").string(), (album / "Shot-1.png").string(),
                                               (album / "Shot-2.png").string()}));
    for (const auto& path : paths) {
        std::ifstream file(path, std::ios::binary);
        char magic[4] = {};
        file.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << path;
    }
}

TEST(GalleryTest, NamesWithAFolderPartAreRefused) {
    TempFolder home;
    ScopedEnv homeVar("HOME", home.Path().string());
    LogCapture logs;
    const std::pair<const char*, const char*> cases[] = {
        {"Cave Paws", "../escape.png"}, {"..", "a.png"}, {"Cave Paws", ""}, {"a/b", "a.png"}};
    for (const auto& [album, name] : cases) {
        SCOPED_TRACE(std::string(album) + " " + name);
        const SaveResult result = Save(album, name);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.path, "");
        ASSERT_FALSE(logs.Sink().Entries().empty());
        EXPECT_EQ(logs.Sink().Entries().back().text, std::string("Gallery: refused to save \"") + name +
                                                         "\" into album \"" + album + "\": not a plain name");
    }
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "Pictures" / "escape.png"));
}

TEST(GalleryTest, TheSwitchDecidesCheckAndRequest) {
    struct Case {
        std::optional<std::string> value;
        GalleryPermission check;
        GalleryPermission request;
    };
    const Case cases[] = {
        {std::nullopt, GalleryPermission::Granted, GalleryPermission::Granted},
        {"deny", GalleryPermission::Denied, GalleryPermission::Denied},
        {"ask", GalleryPermission::ShouldAsk, GalleryPermission::Granted},
    };
    engine::testing::TestWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("unset"));
        ScopedEnv mode(Gallery::SwitchVariable, c.value);
        EXPECT_EQ(Gallery::CheckWritePermission(), c.check);
        engine::Task<GalleryPermission> answer = Gallery::RequestWritePermission();
        EXPECT_FALSE(answer.IsCompleted()) << "the answer never arrives inside the call";
        world.StepFrames(2);
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), c.request);
    }
}

} // namespace
