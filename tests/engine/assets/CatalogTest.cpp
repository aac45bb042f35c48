/*
 * Covers the way from a catalog file to loadable entries, and the separate lookup of built-in
 * resources. Initialising reads the catalog in the frame loop and yields a locator, which turns a
 * key, either an address or a label, into locations that can be loaded. A catalog that cannot be
 * read fails the initialisation as a whole, while a bad entry is logged and left out. Resources
 * are found directly by path without extension, where absence is silent and only a refused path is
 * logged.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/testing/TestWorld.h"

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Asset;
using engine::Assets;
using engine::LoadStatus;
using engine::LogLevel;
using engine::ResourceLocator;
using engine::assettest::ContentFolder;
using engine::testing::TestWorld;

// The walk the game makes at its first frame: initialise, then load every location of every key.
TEST(AssetCatalog, InitialisationYieldsTheLocatorThatThePreloadWalks) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    content.Catalog(R"({"address": "Text/b.txt", "type": "text", "labels": ["Words", "Menu"]},
                       {"address": "Text/a.txt", "type": "text", "labels": ["Words"]},
                       {"address": "Data/c.json", "type": "json"})");
    content.Write("assets/Text/a.txt", "a");
    content.Write("assets/Text/b.txt", "b");
    content.Write("assets/Data/c.json", "{}");

    auto init = Assets::Initialize();
    EXPECT_EQ(init.Status(), LoadStatus::Loading);
    world.StepFrames(1);
    ASSERT_EQ(init.Status(), LoadStatus::Succeeded);
    const auto locator = init.Result();
    ASSERT_NE(locator, nullptr);
    // Addresses come first, in sorted order, and the labels follow. "Words" stands before "Menu",
    // so the labels are not sorted, and a label shared by two entries is listed once.
    EXPECT_EQ(locator->Keys(),
              (std::vector<std::string>{"Data/c.json", "Text/a.txt", "Text/b.txt", "Words", "Menu"}));

    const auto words = locator->Locate<Asset>("Words");
    ASSERT_TRUE(words.has_value());
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[0].address, "Text/a.txt");
    // The internal id is the address with the assets folder in front; the walk below loads by this
    // form.
    EXPECT_EQ((*words)[0].internalId, "assets/Text/a.txt");
    EXPECT_EQ((*words)[1].name, "b");
    EXPECT_FALSE(locator->Locate<Asset>("Nothing").has_value());
    // The label exists, but both of its entries are texts, so as JSON it has no location and gives
    // no value rather than an empty list.
    EXPECT_FALSE(locator->Locate<engine::JsonAsset>("Words").has_value()) << "located as a kind";

    // As the game does it: callbacks attached, no handle kept.
    std::vector<std::string> loaded;
    // The handle is a temporary, so the callback has to run without anyone keeping it. The inner
    // callbacks run a frame after this one has returned; they may use the test's own list, but not
    // key, location or the other locals of the walk.
    Assets::Initialize().OnCompleted([&](const engine::CatalogHandle& done) {
        const auto& keys = done.Result()->Keys();
        for (const std::string& key : keys)
            if (auto locations = done.Result()->Locate<Asset>(key))
                for (const auto& location : *locations)
                    Assets::Load(location.internalId).OnCompleted([&](const engine::AssetHandle<>& load) {
                        if (load.Status() == LoadStatus::Succeeded)
                            loaded.push_back(load.Result()->Address());
                    });
    });
    world.StepFrames(1);
    EXPECT_TRUE(loaded.empty()) << "the loads started in the initialisation's drain finish in the next one";
    world.StepFrames(1);
    // The six loads follow the keys: the three addresses, then a.txt and b.txt for "Words", then
    // b.txt for "Menu".
    EXPECT_EQ(loaded, (std::vector<std::string>{"Data/c.json", "Text/a.txt", "Text/b.txt", "Text/a.txt",
                                                "Text/b.txt", "Text/b.txt"}));
    // The uses still count although the handles were dropped: letting go of a handle is not a
    // Release.
    EXPECT_EQ(Assets::UseCount("Text/b.txt"), 3) << "one load per key reaching it: address and two labels";
    EXPECT_EQ(Assets::UseCount("Data/c.json"), 1);
}

TEST(AssetCatalog, AnUnreadableCatalogFailsTheInitialisationWithOneLine) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    struct Case {
        const char* catalog; // nullptr: no file at all
        const char* line;
    };
    const std::vector<Case> cases = {
        {nullptr, "Asset catalog missing: "},
        {"{\"assets\": [", " is not valid JSON: "},
        {"[]", ": \"assets\" must be a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Removing a file that is not there is no error, so this also works when no catalog has
        // been written yet.
        std::filesystem::remove(content.Root() / "assets/catalog.json");
        if (c.catalog) content.Write("assets/catalog.json", c.catalog);
        // Set again, though it is the same folder, once the catalog file has changed, so that a
        // case does not go on with what the one before had read.
        Assets::SetContentRoot(content.Root());
        world.Logs().Clear();
        auto init = Assets::Initialize();
        auto load = Assets::Load("Text/a.txt");
        world.StepFrames(1);
        EXPECT_EQ(init.Status(), LoadStatus::Failed);
        EXPECT_EQ(init.Result(), nullptr);
        EXPECT_EQ(load.Status(), LoadStatus::Failed);
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, c.line));
        // The initialisation and the load both need the catalog, yet its problem is reported once.
        // The second error is the load's own.
        EXPECT_EQ(world.Logs().Count(LogLevel::Error), 2u) << "the catalog's line once, then the load's";
    }
}

TEST(AssetCatalog, BadEntriesAreLoggedAndLeftOut) {
    TestWorld world;
    struct Case {
        const char* entry;
        const char* line;
    };
    // The entry under test is at index 0, which is why the lines name assets[0]. Bad labels cost
    // the entry its place altogether, not just its labels.
    const std::vector<Case> cases = {
        {R"("Text/a.txt")", "assets[0]: an entry must be an object"},
        {R"({"type": "text"})", "assets[0]: \"address\" must be a text"},
        {R"({"address": "../a.txt", "type": "text"})",
         "assets[0]: address \"../a.txt\" is refused: it leaves the asset root"},
        {R"({"address": "Text/a.txt"})", "assets[0]: \"type\" must be a text"},
        {R"({"address": "Text/a.txt", "type": "txet"})", "assets[0]: unknown asset type \"txet\""},
        {R"({"address": "Text/a.txt", "type": "text", "labels": "A"})",
         "assets[0]: \"labels\" must be a list of texts"},
        {R"({"address": "Text/a.txt", "type": "text", "labels": [""]})",
         "assets[0]: \"labels\" must be a list of texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        world.Logs().Clear();
        auto locator = ResourceLocator::Parse(std::string("{\"assets\": [") + c.entry +
                                                  R"(, {"address": "Text/ok.txt", "type": "text"}]})",
                                              "test.json");
        // A bad entry does not make Parse fail; the good entry after it must still be there, and
        // must be the only key.
        ASSERT_TRUE(locator.has_value());
        EXPECT_EQ(locator->Keys(), (std::vector<std::string>{"Text/ok.txt"}));
        EXPECT_TRUE(
            world.Logs().Contains(LogLevel::Error, std::string("Asset catalog test.json: ") + c.line));
    }
    world.Logs().Clear();
    // The two entries differ in type, so the kind that is found shows which one was kept.
    auto twice = ResourceLocator::Parse(R"({"assets": [{"address": "a.txt", "type": "text"},
                                                       {"address": "a.txt", "type": "json"}]})",
                                        "test.json");
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->Find("a.txt")->kind, "text") << "the first entry stands";
    EXPECT_TRUE(
        world.Logs().ContainsFragment(LogLevel::Error, "assets[1]: address \"a.txt\" is listed twice"));
}

TEST(AssetCatalog, TheGamesCatalogReadsAndEveryFileItListsExists) {
    TestWorld world;
    // Reads the catalog from the source tree, whose path is compiled in, and so needs no temporary
    // content folder.
    const auto root = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content" / "assets";
    auto locator = ResourceLocator::Read(root / "catalog.json");
    ASSERT_TRUE(locator.has_value());
    // The check in this loop does not end the test, so one run names all the files that are
    // missing.
    for (const auto& location : locator->Locations())
        EXPECT_TRUE(std::filesystem::is_regular_file(root / location.address)) << location.address;
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST(AssetResources, BuiltInResourcesAreFoundByPathWithoutExtension) {
    TestWorld world;
    ContentFolder content(world.DataFolder() / "content");
    // Starts with a byte-order mark, which LoadText must drop for the comparison below to hold.
    content.Write("resources/Jsons/credits-data.json", "\xEF\xBB\xBF{\"lines\": []}");
    content.Write("resources/Managers/GameLogicManager.json", "{}");

    EXPECT_EQ(engine::Resources::LoadText("Jsons/credits-data"), "{\"lines\": []}");
    EXPECT_EQ(engine::Resources::Find("Managers/GameLogicManager"),
              content.Root() / "resources/Managers/GameLogicManager.json");
    // A path that already carries its extension is simply not found, although the file exists, and
    // nothing is logged.
    EXPECT_EQ(engine::Resources::LoadText("Jsons/credits-data.json"), std::nullopt)
        << "named without extension";
    EXPECT_EQ(engine::Resources::LoadText("Jsons/missing"), std::nullopt);
    EXPECT_EQ(engine::Resources::LoadText("Nowhere/missing"), std::nullopt);
    EXPECT_EQ(world.Logs().Entries().size(), 0u) << "absence is the caller's to report";

    for (const std::string& path : std::vector<std::string>{"../config/app", "/etc/passwd",
                                                            "Jsons\\credits-data", std::string("a\0b", 3)}) {
        world.Logs().Clear();
        // A refused path gives the same empty answer as a missing file; only the log line tells
        // the two apart.
        EXPECT_EQ(engine::Resources::Find(path), std::nullopt);
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Refused resource path"));
        EXPECT_TRUE(engine::assettest::LinesArePrintable(world.Logs()));
    }
}

} // namespace
