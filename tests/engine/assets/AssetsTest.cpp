/*
 * Exercises asset loading by address and by label against a temporary content folder with a
 * catalog written by the test. A load hands back a handle that is still loading; stepping the
 * world by a frame completes it, after which status, result and log lines are checked. That
 * deferral also holds for cached assets, awaiting tasks and late callbacks. Loads of one address
 * share a cached asset whose uses are counted, and releasing the last use lets the file be read
 * again. The content root, the cache and the loader table are static state, so the order of
 * writing, loading and stepping matters.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

// The test's own encoder, so the picture it decodes is stated here pixel by pixel.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <string>
#include <vector>

namespace {

using engine::Asset;
using engine::Assets;
using engine::LoadStatus;
using engine::LogLevel;
using engine::TextAsset;
using engine::assettest::ContentFolder;
using engine::testing::TestWorld;

// Takes the result list of a label load of whatever asset type and keeps its order, so that a test
// can compare order and content in one check.
std::vector<std::string> Addresses(const auto& assets) {
    std::vector<std::string> out;
    for (const auto& asset : assets)
        out.push_back(asset->Address());
    return out;
}

TEST(Assets, AddressesOutsideTheRootAreRefusedWithALogLine) {
    TestWorld world;
    // Declared after the world because it lives in the world's data folder. It is therefore
    // destroyed first, and the previous content root is back before the world goes.
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/a.txt", "type": "text"})");
    content.Write("assets/Text/a.txt", "inside");
    // Lies next to the assets folder, so "../secret.txt" names a file that really exists. The load
    // must fail because of the address and not because nothing is there.
    content.Write("secret.txt", "outside");

    // The address with a NUL is built with an explicit length, as a plain literal would end at the
    // NUL and become just "a".
    const std::vector<std::string> refused = {
        "..", "../x", "a/../b", "../secret.txt", "/etc/passwd", "a\\b", std::string("a\0b", 3), ""};
    for (const std::string& address : refused) {
        SCOPED_TRACE(engine::AssetAddress::Escape(address));
        // Cleared for each address, so that a line left by the one before cannot satisfy the
        // check.
        world.Logs().Clear();
        auto handle = Assets::Load(address);
        world.StepFrames(1);
        EXPECT_EQ(handle.Status(), LoadStatus::Failed);
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Refused asset address"));
        EXPECT_TRUE(engine::assettest::LinesArePrintable(world.Logs()));
    }
    world.Logs().Clear();
    Assets::Load(std::string("a\0b", 3));
    world.StepFrames(1);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error,
                                      "Refused asset address \"a\\x00b\": it contains a NUL character"));
    world.Logs().Clear();
    // A line break is not a reason for refusal: this address gets as far as the catalog lookup and
    // fails there, but its log line must still show the break as \x0a.
    Assets::Load("a\nb");
    world.StepFrames(1);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "No asset at address \"a\\x0ab\""))
        << "escaped in any line";

    auto inside = Assets::Load<TextAsset>("Text/a.txt");
    world.StepFrames(1);
    ASSERT_EQ(inside.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(inside.Result()->Text(), "inside");
}

TEST(Assets, LabelLoadsTakeTheIntersectionInAddressOrder) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    // Listed out of address order on purpose.
    content.Catalog(R"({"address": "Text/c.txt", "type": "text", "labels": ["A"]},
                       {"address": "Text/b.txt", "type": "text", "labels": ["A", "B"]},
                       {"address": "Text/a.txt", "type": "text", "labels": ["B"]},
                       {"address": "Data/a.json", "type": "json", "labels": ["A"]})");
    for (const char* file : {"a.txt", "b.txt", "c.txt"})
        content.Write(std::string("assets/Text/") + file, file);
    content.Write("assets/Data/a.json", "{}");

    // Only b.txt carries both A and B. For A alone, the text load leaves out Data/a.json because
    // of its kind, while the load as plain Asset includes it. Label C is on no entry, so the last
    // load ends as failed with an empty list.
    auto both = Assets::LoadAll<TextAsset>({"A", "B"});
    auto onlyA = Assets::LoadAll<TextAsset>({"A"});
    auto anyKind = Assets::LoadAll<Asset>({"A"});
    auto none = Assets::LoadAll<TextAsset>({"A", "C"});
    EXPECT_EQ(both.Status(), LoadStatus::Loading);
    world.StepFrames(1);

    EXPECT_EQ(Addresses(both.Result()), (std::vector<std::string>{"Text/b.txt"}));
    EXPECT_EQ(Addresses(onlyA.Result()), (std::vector<std::string>{"Text/b.txt", "Text/c.txt"}));
    EXPECT_EQ(Addresses(anyKind.Result()),
              (std::vector<std::string>{"Data/a.json", "Text/b.txt", "Text/c.txt"}));
    EXPECT_EQ(onlyA.Result()[0]->Text(), "b.txt");
    EXPECT_EQ(none.Status(), LoadStatus::Failed) << "nothing carries both labels";
    EXPECT_TRUE(none.Result().empty());
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u) << "an empty answer is the caller's to report";
}

// Runs at once up to the co_await and continues when the load is done. The log is held by
// reference across that wait, so the caller's vector must outlive the task. A failed load resumes
// with null, which gives "none".
engine::Task<std::string> ReadText(std::string address, std::vector<std::string>& log) {
    log.push_back("start");
    auto text = co_await Assets::Load<TextAsset>(address);
    log.push_back("resumed");
    co_return text ? text->Text() : "none";
}

TEST(Assets, LoadsCompleteInTheFrameLoopNeverInsideTheCall) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/a.txt", "type": "text"})");
    content.Write("assets/Text/a.txt", "hello");

    std::vector<std::string> log;
    auto task = ReadText("Text/a.txt", log);
    // Only "start" is there: the coroutine has begun inside the call, but the load has not been
    // answered yet.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "hello");

    // Already cached, and still not answered inside the call.
    auto again = Assets::Load<TextAsset>("Text/a.txt");
    EXPECT_EQ(again.Status(), LoadStatus::Loading);
    auto asTask = again.AsTask();
    // Turning the handle into a task must not shorten the wait, even though the asset is in the
    // cache.
    EXPECT_FALSE(asTask.IsCompleted());
    world.StepFrames(1);
    ASSERT_TRUE(asTask.IsCompleted());
    EXPECT_EQ(asTask.Result()->Text(), "hello");

    // A callback added to a finished load runs at the next drain, not at once.
    int called = 0;
    again.OnCompleted([&](const engine::AssetHandle<TextAsset>& done) {
        EXPECT_EQ(done.Status(), LoadStatus::Succeeded);
        ++called;
    });
    // Code that attaches a callback can rely on it not running before OnCompleted has returned,
    // whether the load is finished or not.
    EXPECT_EQ(called, 0);
    world.StepFrames(1);
    EXPECT_EQ(called, 1);
}

// Starts a load after the frame's drain and has its owner destroyed in the same frame.
class LateLoader : public engine::Component {
    ENGINE_TYPE_NAME("Tests.LateLoader")
public:
    LateLoader(int* resumed, std::shared_ptr<engine::TaskCoreBase>* started)
        : _resumed(resumed), _started(started) {}
    void LateFrameStep() override {
        // The shared core doubles as the flag that the load was started, so a further late step
        // would not start another.
        if (*_started) return;
        // Run goes as far as its co_await and leaves the load pending. The core is then shared
        // with the test, which can look at it after the component is gone, and only then is the
        // owner destroyed.
        _pending = Run();
        *_started = _pending.Core();
        engine::World::Current().Destroy(Owner());
    }

private:
    engine::Task<> Run() {
        co_await Assets::Load("Text/a.txt");
        // Reads a member through this, so resuming after the component was destroyed would touch
        // freed memory. The counter must stay at zero.
        ++*_resumed;
    }
    int* _resumed;
    std::shared_ptr<engine::TaskCoreBase>* _started;
    engine::Task<> _pending;
};

TEST(Assets, ALoadNeverResumesATaskIntoADestroyedComponent) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/a.txt", "type": "text"})");
    content.Write("assets/Text/a.txt", "hello");
    int resumed = 0;
    std::shared_ptr<engine::TaskCoreBase> core;
    world.Object().Attach<LateLoader>(&resumed, &core);
    // The first frame starts the load and destroys the owner; the others give the load time to
    // finish and, if it wrongly could, to resume the task.
    world.StepFrames(3);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(core->canceled);
}

// A stand-in for the records the serialisation module will register for "data".
class CountAsset : public Asset {
public:
    // The same word stands as the type in the catalog entry and as the name in the Register call;
    // the typed load depends on them agreeing.
    static constexpr std::string_view KindName = "data";
    explicit CountAsset(std::size_t count) : count(count) {}
    std::size_t count;
};

TEST(Assets, FailedLoadsGiveAFailedHandleAndOneLogLine) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Audio/missing.mp3", "type": "audio"},
                       {"address": "Text/a.txt", "type": "text"},
                       {"address": "Pictures/broken.png", "type": "texture"},
                       {"address": "Data/record.json", "type": "data"})");
    content.Write("assets/Text/a.txt", "hello");
    content.Write("assets/Pictures/broken.png", "not a picture");
    content.Write("assets/Data/record.json", "[1, 2, 3]");

    struct Case {
        std::string address;
        bool asTexture;
        std::string fragment;
    };
    // The rows fail at different stages: a listed file that is absent, an address that is not
    // listed, an existing text asked for as a texture, a file of the right type that cannot be
    // decoded, and a type without a loader.
    const std::vector<Case> cases = {
        {"Audio/missing.mp3", false, "Asset file missing for \"Audio/missing.mp3\""},
        {"Text/none.txt", false, "No asset at address \"Text/none.txt\""},
        {"Text/a.txt", true, "Asset \"Text/a.txt\" is of type text, not texture"},
        {"Pictures/broken.png", true,
         "Could not load asset \"Pictures/broken.png\": cannot decode the picture"},
        {"Data/record.json", false, "No loader for asset type \"data\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        world.Logs().Clear();
        // The two branches have handles of different types, so the lambda reduces both to the
        // status that the checks share.
        auto status = [&] {
            if (c.asTexture) {
                auto handle = Assets::Load<engine::TextureAsset>(c.address);
                world.StepFrames(1);
                EXPECT_EQ(handle.Result(), nullptr);
                return handle.Status();
            }
            auto handle = Assets::Load(c.address);
            world.StepFrames(1);
            EXPECT_EQ(handle.Result(), nullptr);
            return handle.Status();
        }();
        EXPECT_EQ(status, LoadStatus::Failed);
        // Counts entries of every level, so a second line about the same failure, even a mere
        // warning, fails the case.
        EXPECT_EQ(world.Logs().Entries().size(), 1u);
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, c.fragment));
    }
    EXPECT_EQ(Assets::UseCount("Audio/missing.mp3"), 0) << "a failure is not cached";

    // The kind's loader, once registered, serves the same entry.
    engine::AssetKinds::Register("data", [](const engine::AssetSource& source) {
        // The parsed text "[1, 2, 3]" has three elements, hence the count of 3 below.
        return std::make_shared<CountAsset>(nlohmann::ordered_json::parse(source.bytes).size());
    });
    // The same address failed in the table above. It can succeed now only because that failure was
    // not remembered.
    auto record = Assets::Load<CountAsset>("Data/record.json");
    world.StepFrames(1);
    // Must come after the frame that completes the load, which needs the loader, and before the
    // ASSERT_EQ, which leaves the test on failure and would let the loader stay registered for
    // later tests.
    engine::AssetKinds::Register("data", nullptr);
    ASSERT_EQ(record.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(record.Result()->count, 3u);
    EXPECT_EQ(record.Result()->Name(), "record");
    EXPECT_EQ(record.Result()->Kind(), "data");
}

TEST(Assets, LoadsOfOneAddressShareTheCachedAssetUntilEveryUseIsGivenBack) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/a.txt", "type": "text", "labels": ["L"]})");
    content.Write("assets/Text/a.txt", "first");

    auto one = Assets::Load<TextAsset>("Text/a.txt");
    auto two = Assets::Load<TextAsset>("Text/a.txt");
    world.StepFrames(1);
    // Changes the file while the asset is cached, so the text tells which read an asset came from:
    // "first" means the cache, "second" a new read.
    content.Write("assets/Text/a.txt", "second");
    auto three = Assets::Load<TextAsset>("Text/a.txt");
    auto byLabel = Assets::LoadAll<TextAsset>({"L"});
    world.StepFrames(1);

    ASSERT_NE(one.Result(), nullptr);
    EXPECT_EQ(one.Result(), two.Result());
    EXPECT_EQ(one.Result(), three.Result());
    EXPECT_EQ(byLabel.Result().at(0), one.Result()) << "label loads share the cache too";
    EXPECT_EQ(three.Result()->Text(), "first") << "read once";
    // Three single loads and one label load make four uses, although the file was read once.
    EXPECT_EQ(Assets::UseCount("Text/a.txt"), 4);

    one.Release();
    // The second Release finds the handle already empty and must not take away a use that belongs
    // to another handle: the count goes from 4 to 3, not to 2.
    one.Release();
    EXPECT_EQ(one.Status(), LoadStatus::None);
    EXPECT_EQ(one.Result(), nullptr);
    EXPECT_EQ(Assets::UseCount("Text/a.txt"), 3) << "a handle gives its use back once";
    two.Release();
    three.Release();
    byLabel.Release();
    EXPECT_EQ(Assets::UseCount("Text/a.txt"), 0);

    auto fresh = Assets::Load<TextAsset>("Text/a.txt");
    world.StepFrames(1);
    EXPECT_EQ(fresh.Result()->Text(), "second") << "read again once nothing held it";
}

TEST(Assets, BuiltInKindsLoadAndKnowTheirNames) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/Localization/en.csv", "type": "text"},
                       {"address": "Data/order.json", "type": "json"},
                       {"address": "Audio/Player/Test_Voice.mp3", "type": "audio"},
                       {"address": "Pictures/tiny.png", "type": "texture"})");
    content.Write("assets/Text/Localization/en.csv", "\xEF\xBB\xBF\"title\" = \"Cave\";");
    content.Write("assets/Data/order.json", R"({"z": 1, "a": 2})");
    // The length is given because of the NUL inside; without it the string would end after three
    // bytes and the size check of 5 would fail.
    content.Write("assets/Audio/Player/Test_Voice.mp3", std::string("ID3\0\x01", 5));
    // Sixteen bytes for 2 x 2 pixels of four channels. PNG is lossless, so the decoded pixels can
    // be compared byte for byte.
    const std::vector<unsigned char> pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                                               0,   0, 255, 255, 255, 255, 255, 128};
    const auto png = (content.Root() / "assets/Pictures/tiny.png").string();
    // The picture is written by the encoder and not through content.Write, so nothing else creates
    // its folder, and the encoder cannot open a file in a folder that is missing.
    std::filesystem::create_directories(content.Root() / "assets/Pictures");
    ASSERT_NE(stbi_write_png(png.c_str(), 2, 2, 4, pixels.data(), 2 * 4), 0);

    auto text = Assets::Load<TextAsset>("Text/Localization/en.csv");
    auto json = Assets::Load<engine::JsonAsset>("Data/order.json");
    auto audio = Assets::Load<engine::AudioAsset>("Audio/Player/Test_Voice.mp3");
    auto texture = Assets::Load<engine::TextureAsset>("Pictures/tiny.png");
    world.StepFrames(1);

    ASSERT_EQ(text.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(text.Result()->Text(), "\"title\" = \"Cave\";") << "the byte-order mark is dropped";
    EXPECT_EQ(text.Result()->Name(), "en");
    ASSERT_EQ(json.Status(), LoadStatus::Succeeded);
    // A JSON object with sorted members would begin with "a".
    EXPECT_EQ(json.Result()->Json().begin().key(), "z") << "member order kept";
    ASSERT_EQ(audio.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(audio.Result()->Bytes().size(), 5u);
    // The name is the last part of the address without its extension.
    EXPECT_EQ(audio.Result()->Name(), "Test_Voice");
    ASSERT_EQ(texture.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(texture.Result()->Width(), 2);
    EXPECT_EQ(texture.Result()->Height(), 2);
    EXPECT_EQ(texture.Result()->Pixels(), pixels);
    EXPECT_EQ(texture.Result()->Name(), "tiny");
    EXPECT_EQ(texture.Result()->Address(), "Pictures/tiny.png");
}

} // namespace
