#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/framework/JsonLoader.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::TextAsset;
using engine::TextureAsset;
using engine::audio::AudioClip;
using Vantorel::Api::Utilities::AssetLoader;
using Vantorel::Api::Utilities::JsonLoader;

struct CreditsProbe {
    std::vector<std::string> developers;
    int year = 0;
};
ENGINE_REFLECT(CreditsProbe, "Tests.Framework.CreditsProbe") {
    type.Field("developers", &CreditsProbe::developers);
    type.Field("year", &CreditsProbe::year);
}

// Points the asset system at a content folder for the test and starts both caches empty.
class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() : _previousRoot(engine::Assets::ContentRoot()) { AssetLoader::ForgetLoadedAssets(); }
    ~AssetLoaderTest() override {
        AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }

    // A throw-away content folder with these catalog entries and files.
    void UseTemporaryContent(const std::string& catalogEntries,
                             const std::vector<std::pair<std::string, std::string>>& files) {
        const auto root = world.DataFolder() / "content";
        Write(root / "assets/catalog.json", "{\"assets\": [" + catalogEntries + "]}");
        for (const auto& [relative, bytes] : files)
            Write(root / relative, bytes);
        engine::Assets::SetContentRoot(root);
    }
    // The game's own content folder.
    void UseGameContent() {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
    }
    // Steps frames until the task is done (a load finishes within a frame or two).
    template <class T> T Finish(const engine::Task<T>& task) {
        for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame)
            world.StepFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    engine::testing::TestWorld world;

private:
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::filesystem::path _previousRoot;
};

TEST_F(AssetLoaderTest, RepeatedLoadsOfAnAddressShareOneLoadAndCountEveryUse) {
    UseTemporaryContent(R"({"address": "Text/a.txt", "type": "text"})", {{"assets/Text/a.txt", "first"}});

    auto first = AssetLoader::LoadAssetAsync<TextAsset>("Text/a.txt");
    EXPECT_FALSE(first.IsCompleted()) << "the first load goes to the asset system";
    std::shared_ptr<TextAsset> asset = Finish(first);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text(), "first");

    for (int again = 0; again < 2; ++again) {
        auto cached = AssetLoader::LoadAssetAsync<TextAsset>("Text/a.txt");
        ASSERT_TRUE(cached.IsCompleted()) << "a cached address answers at once";
        EXPECT_EQ(cached.Result(), asset);
    }
    EXPECT_EQ(AssetLoader::LoadedAssets().at("Text/a.txt").useCount, 3);
    EXPECT_EQ(engine::Assets::UseCount("Text/a.txt"), 1) << "one load reached the asset system";
}

TEST_F(AssetLoaderTest, ACachedAssetOfAnotherTypeIsALoadErrorThatStillCounts) {
    UseTemporaryContent(R"({"address": "Text/a.txt", "type": "text"})", {{"assets/Text/a.txt", "words"}});
    ASSERT_NE(Finish(AssetLoader::LoadAssetAsync<TextAsset>("Text/a.txt")), nullptr);

    auto asPicture = AssetLoader::LoadAssetAsync<TextureAsset>("Text/a.txt");
    ASSERT_TRUE(asPicture.IsCompleted());
    EXPECT_EQ(asPicture.Result(), nullptr);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Load error: "));
    EXPECT_EQ(AssetLoader::LoadedAssets().at("Text/a.txt").useCount, 2);
}

struct MissingCase {
    const char* name;
    bool clip; // asked for as a clip, else as a picture
    const char* expectedWarning;
    bool yieldsFallback;
};

class AssetLoaderMissing : public AssetLoaderTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AssetLoaderMissing, OnlyAClipFallsBackAndNothingIsCached) {
    UseGameContent();
    const MissingCase& c = GetParam();
    std::shared_ptr<engine::Asset> result;
    if (c.clip)
        result =
            Finish(AssetLoader::LoadAssetAsync<AudioClip>("Audio/Player/DialogueEvents/After/Missing.wav"));
    else
        result = Finish(AssetLoader::LoadAssetAsync<TextureAsset>("Textures/Missing.png"));

    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, c.expectedWarning));
    if (c.yieldsFallback) {
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->Address(), "Audio/Player/Test_Voice.mp3");
        EXPECT_GT(std::static_pointer_cast<AudioClip>(result)->Length(), 0.0f)
            << "the committed clip decodes";
    } else {
        EXPECT_EQ(result, nullptr);
    }
    EXPECT_TRUE(AssetLoader::LoadedAssets().empty()) << "neither a failure nor the fallback is cached";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssetLoaderMissing,
    ::testing::Values(
        MissingCase{"Clip", true, "Using fallback audio: assets/Audio/Player/Test_Voice.mp3", true},
        MissingCase{"Picture", false, "Failed to load Engine.Assets.TextureAsset at Textures/Missing.png",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLoaderTest, AClipWithoutAFallbackAtHandYieldsNone) {
    UseTemporaryContent(R"({"address": "Text/a.txt", "type": "text"})", {{"assets/Text/a.txt", "words"}});
    EXPECT_EQ(Finish(AssetLoader::LoadAssetAsync<AudioClip>("Audio/Missing.wav")), nullptr);
    EXPECT_TRUE(
        world.Logs().Contains(LogLevel::Warning, "Using fallback audio: assets/Audio/Player/Test_Voice.mp3"));
}

TEST_F(AssetLoaderTest, LabelLoadsTakeTheIntersectionAndCacheNothing) {
    UseTemporaryContent(R"({"address": "Text/a.txt", "type": "text", "labels": ["Player", "Voice"]},
                           {"address": "Text/b.txt", "type": "text", "labels": ["Player"]},
                           {"address": "Text/c.txt", "type": "text", "labels": ["Voice", "Game", "Player"]})",
                        {{"assets/Text/a.txt", "a"}, {"assets/Text/b.txt", "b"}, {"assets/Text/c.txt", "c"}});
    struct Case {
        std::vector<std::string> keys;
        std::optional<std::vector<std::string>> texts;
    };
    const std::vector<Case> cases = {
        {{"Player"}, std::vector<std::string>{"a", "b", "c"}},
        {{"Player", "Voice"}, std::vector<std::string>{"a", "c"}},
        {{"Voice", "Player", "Game"}, std::vector<std::string>{"c"}},
        {{"Player", "Music"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        world.Logs().Clear();
        const auto loaded = Finish(AssetLoader::LoadAssetsAsync<TextAsset>(c.keys));
        ASSERT_EQ(loaded.has_value(), c.texts.has_value());
        if (!loaded) {
            EXPECT_TRUE(world.Logs().Contains(
                LogLevel::Error,
                "Failed to load Engine.Assets.TextAsset: Resource not found. Path = [Player, Music]"));
            continue;
        }
        std::vector<std::string> texts;
        for (const auto& asset : *loaded)
            texts.push_back(asset->Text());
        EXPECT_EQ(texts, *c.texts);
    }
    EXPECT_TRUE(AssetLoader::LoadedAssets().empty());
}

TEST_F(AssetLoaderTest, JsonResourcesReadIntoRecordsOrReportWhyNot) {
    UseTemporaryContent("",
                        {{"resources/Jsons/credits.json", R"({"developers": ["Ann", "Bo"], "year": 2024})"},
                         {"resources/Jsons/broken.json", R"({"developers": )"}});

    const std::optional<CreditsProbe> credits = JsonLoader::LoadJsonFile<CreditsProbe>("Jsons/credits");
    ASSERT_TRUE(credits.has_value());
    EXPECT_EQ(credits->developers, (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(credits->year, 2024);

    EXPECT_FALSE(JsonLoader::LoadJsonFile<CreditsProbe>("Jsons/missing").has_value());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Файл по пути Jsons/missing не найден."));

    EXPECT_FALSE(JsonLoader::LoadJsonFile<CreditsProbe>("Jsons/broken").has_value());
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Ошибка при десериализации JSON: "));
}

} // namespace
