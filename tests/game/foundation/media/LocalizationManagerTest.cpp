/*
 * Checks how LocalizationManager parses text files, loads a language and lists the languages on
 * offer. The fixture points the process-wide content root at files that the test writes, or at the
 * game's own content, and puts the old root back afterwards. The content has to be chosen before
 * the manager is first asked for, since the manager starts collecting its languages once it
 * exists. Loads are tasks that finish while frames are stepped, and a shared counter records each
 * text update raised on the way.
 */
#include "game/foundation/media/LocalizationManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/framework/AssetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::LogLevel;
using Managers::LocalizationManager;
using Vantorel::Api::Utilities::AssetLoader;
using Files = std::vector<std::pair<std::string, std::string>>;

// Both an unknown key and a manager with nothing loaded answer with this text, so a lookup alone
// cannot tell the two apart.
constexpr const char* NotLoaded = "Not loaded...";

// A manager on a headless world, reading from a content folder the test writes or from the
// game's own content; counts the text updates it raises.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() : _previousRoot(engine::Assets::ContentRoot()) {
        // Loaded assets outlive a single test, and tests reuse names such as "en" with other
        // contents; without this a test could read the text of an earlier one.
        AssetLoader::ForgetLoadedAssets();
        _updateToken = LocalizationManager::OnTextUpdate.Add([this] { ++updates; });
    }
    ~LocalizationTest() override {
        // The event is static and its handler holds this fixture, so the handler must go before
        // the fixture does.
        LocalizationManager::OnTextUpdate.Remove(_updateToken);
        AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
    }

    // Text files below assets/Text/Localization/ by file name, each catalogued with the label.
    void UseTexts(const Files& texts, const std::string& extraCatalog = "", const Files& extraFiles = {}) {
        const auto root = world.DataFolder() / "content";
        std::string catalog;
        for (const auto& [name, text] : texts) {
            Write(root / ("assets/Text/Localization/" + name + ".csv"), text);
            // The address leaves out the leading "assets/" of the path on disk:
            // assets/Text/Localization/en.csv is catalogued as Text/Localization/en.csv.
            catalog += (catalog.empty() ? "" : ",") + std::string(R"({"address": "Text/Localization/)") +
                       name + R"(.csv", "type": "text", "labels": ["LocalizationsText"]})";
        }
        // The comma is added without a check, so an extra entry needs at least one text before it
        // for the catalog to stay valid JSON.
        if (!extraCatalog.empty()) catalog += "," + extraCatalog;
        for (const auto& [relative, bytes] : extraFiles)
            Write(root / relative, bytes);
        Write(root / "assets/catalog.json", "{\"assets\": [" + catalog + "]}");
        // Switched last, when the catalog and every file it names are already on disk.
        engine::Assets::SetContentRoot(root);
    }
    void UseGameContent() {
        engine::Assets::SetContentRoot(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content");
    }
    LocalizationManager& Manager() {
        // Created on first use and then reused. The world's object owns the component; the fixture
        // only keeps a pointer to it.
        if (!_manager) _manager = &world.Object("LocalizationManager").Attach<LocalizationManager>();
        return *_manager;
    }
    // Loads a language and steps frames until its task is done.
    void Load(const std::string& filename) {
        auto task = Manager().LoadLocalizedText(filename);
        // A task that is already complete steps no frame at all; the limit of five keeps a stuck
        // load from hanging the test.
        for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame)
            world.StepFrames(1);
        // A fatal assertion leaves only this helper, so the calling test still runs its remaining
        // lines after a failure here.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    engine::testing::TestWorld world;
    int updates = 0;

private:
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends and byte-order marks exactly as the test spelled them on
        // every platform.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::filesystem::path _previousRoot;
    engine::HandlerToken _updateToken;
    LocalizationManager* _manager = nullptr;
};

TEST_F(LocalizationTest, ParserReadsRecordsAndReportsMalformedOnes) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> table;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"blank lines between records",
         "\"title\" = \"Cave\";\n\n\"play\" = \"Play = go\";",
         {{"title", "Cave"}, {"play", "Play = go"}},
         {}},
        {"free spaces around the equals sign",
         "  \"a\"=\"x\" ;\t\"b\"   =   \"y\";",
         {{"a", "x"}, {"b", "y"}},
         {}},
        {"a later record replaces an earlier one", "\"a\" = \"x\";\n\"a\" = \"y\";", {{"a", "y"}}, {}},
        {"a record without an equals sign",
         "\"k\" = \"v\";\nhello;",
         {{"k", "v"}},
         {"text:2: Invalid line format: hello (no \"=\" between a key and its text)"}},
        {"the line of a damaged record, after a text over two lines and Windows line ends",
         "\"k\" = \"one\r\ntwo\";\r\n\r\n  broken\r\nrecord;\"m\" = \"x\";",
         {{"k", "one\ntwo"}, {"m", "x"}},
         {"text:4: Invalid line format: broken\nrecord (no \"=\" between a key and its text)"}},
        {"a byte-order mark before the first key",
         "\xEF\xBB\xBF\"language_name\" = \"English\";",
         {{"language_name", "English"}},
         {}},
        {"a line break inside the quotes stays", "\"k\" = \"one\ntwo\";", {{"k", "one\ntwo"}}, {}},
        {"a semicolon cuts the text",
         "\"k\" = \"one; two\";",
         {{"k", "one"}},
         {"text:1: Invalid line format: two\" (no \"=\" between a key and its text)"}},
        {"windows line ends read as plain ones",
         "\"k\" = \"one\r\ntwo\";\r\n\r\n\"m\" = \"Кот\";\r\n",
         {{"k", "one\ntwo"}, {"m", "Кот"}},
         {}},
        {"keys are stored as written", "\"Title\" = \"Big\";", {{"Title", "Big"}}, {}},
        {"empty text", "\"k\" = \"\";;;", {{"k", ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the warnings of the case before, because the whole list is compared below.
        world.Logs().Clear();
        const LocalizationManager::TextTable table = LocalizationManager::Parse(c.text);
        // Copied into a sorted map so that the comparison does not depend on the order the table
        // keeps its records in.
        const std::map<std::string, std::string> sorted(table.begin(), table.end());
        EXPECT_EQ(sorted, c.table);
        std::vector<std::string> warnings;
        for (const auto& entry : world.Logs().Entries())
            if (entry.level == LogLevel::Warning) warnings.push_back(entry.text);
        EXPECT_EQ(warnings, c.warnings);
    }
}

// Only the key asked for is lowered, not the keys in the table. "TITLE" becomes "title" and is
// found, while the stored "Mixed" can be reached by no spelling, since each lookup for it searches
// for "mixed".
TEST_F(LocalizationTest, LookupsLowerTheKeyAndAnswerTheDefaultTextWhileNothingIsLoaded) {
    UseTexts({{"en", "\"title\" = \"Cave\";\n\"Mixed\" = \"never\";\n\"language_name\" = \"English\";"},
              {"ru", "\"title\" = \"Пещера\";"}});
    EXPECT_EQ(Manager().GetLocalizedValue("title"), NotLoaded) << "before any load";
    EXPECT_EQ(Manager().GetLanguageByKey(), NotLoaded);

    Load("en");
    EXPECT_EQ(updates, 1);
    const std::vector<std::pair<std::string, std::string>> lookups = {
        {"title", "Cave"},
        {"TITLE", "Cave"},
        {"Title", "Cave"},
        {"Mixed", NotLoaded},
        {"mixed", NotLoaded},
        {"missing", NotLoaded},
        {"language_name", "English"},
    };
    for (const auto& [key, expected] : lookups)
        EXPECT_EQ(Manager().GetLocalizedValue(key), expected) << key;
    EXPECT_EQ(Manager().GetLanguageByKey(), "English");

    // The old table is dropped as soon as a new load is requested, so until it completes even
    // "title", known in English, answers the default text.
    auto switching = Manager().LoadLocalizedText("ru");
    ASSERT_FALSE(switching.IsCompleted());
    EXPECT_EQ(Manager().GetLocalizedValue("title"), NotLoaded) << "while the next language loads";
    world.StepFrames(2);
    ASSERT_TRUE(switching.IsCompleted());
    EXPECT_EQ(Manager().GetLocalizedValue("title"), "Пещера");
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizationTest, AMissingFileLeavesAnEmptyTableAndRaisesNothing) {
    UseTexts({{"en", "\"title\" = \"Cave\";"}});
    Load("en");
    // Leaves only the messages of the failing load in the log.
    world.Logs().Clear();
    Load("de");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Localization file not found!"));
    // The English text does not stay behind as a fallback: a failed load ends with no table and no
    // current asset.
    EXPECT_EQ(Manager().GetLocalizedValue("title"), NotLoaded);
    EXPECT_EQ(Manager().CurrentTextAsset(), nullptr);
    EXPECT_EQ(updates, 1) << "only the successful load raised the update";
}

// Two loads overlap and the one requested last must stay, even when the earlier one finishes after
// it. In the cached case "ru" is complete at once and "en" arrives later, which would put English
// back if finishing order decided.
TEST_F(LocalizationTest, TheNewestRequestWinsWhateverOrderTheLoadsFinishIn) {
    UseTexts({{"en", "\"language_name\" = \"English\";"}, {"ru", "\"language_name\" = \"Русский\";"}});
    struct Case {
        const char* name;
        bool secondAlreadyCached; // then it finishes at once, before the first one
    };
    for (const Case c : {Case{"both from the asset system", false}, Case{"second from the cache", true}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves both files in the cache, and each case needs its own starting
        // point.
        AssetLoader::ForgetLoadedAssets();
        if (c.secondAlreadyCached) Load("ru");
        // Loading "ru" into the cache raised an update of its own, which must not count towards
        // the one expected below.
        updates = 0;

        auto first = Manager().LoadLocalizedText("en");
        auto second = Manager().LoadLocalizedText("ru");
        world.StepFrames(3);
        ASSERT_TRUE(first.IsCompleted());
        ASSERT_TRUE(second.IsCompleted());
        EXPECT_EQ(Manager().GetLanguageByKey(), "Русский");
        EXPECT_EQ(Manager().CurrentTextAsset()->Name(), "ru");
        EXPECT_EQ(updates, 1) << "the superseded load installs nothing and raises nothing";
    }
}

TEST_F(LocalizationTest, FileNamesCannotReachOutsideTheTextFolder) {
    // A real text file one folder up, catalogued: only the address rules can keep it out.
    UseTexts({{"en", "\"title\" = \"Cave\";"}},
             R"({"address": "Text/secret.csv", "type": "text", "labels": ["LocalizationsText"]})",
             {{"assets/Text/secret.csv", "\"title\" = \"Secret\";"}});
    // The third name climbs two folders from Localization/en and so also ends at Text/secret. The
    // last one is given its length of 3 because a plain literal would stop at the null and become
    // the valid name "en".
    const std::vector<std::string> names = {"../secret", "..\\secret", "en/../../secret",
                                            std::string("en\0", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        world.Logs().Clear();
        Load(name);
        // A refused name logs two errors, first that the address was refused and then, as for any
        // absent file, that nothing was found.
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Refused asset address"));
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Localization file not found!"));
        // Would read "Secret" if the file one folder up had been loaded.
        EXPECT_EQ(Manager().GetLocalizedValue("title"), NotLoaded);
    }
    EXPECT_EQ(updates, 0);
}

TEST_F(LocalizationTest, LanguageListOffersNamedFilesInTheOrderFound) {
    UseTexts({{"en", "\"language_name\" = \"English\";"},
              {"nameless", "\"title\" = \"Cave\";"},
              {"ru", "\"language_name\" = \"Русский\";"}});
    // Called only to create the manager; the frames that follow let it collect the languages.
    Manager();
    world.StepFrames(3);
    EXPECT_EQ(Manager().GetLanguages(), (std::vector<std::string>{"English", "Русский"}));
    // Turns a display name back into the file name that LoadLocalizedText takes; a name that is
    // not on the list throws.
    EXPECT_EQ(Manager().GetLanguage("Русский"), "ru");
    EXPECT_THROW(Manager().GetLanguage("Klingon"), std::out_of_range);

    Load("nameless");
    EXPECT_EQ(Manager().GetLocalizedValue("title"), "Cave") << "loadable by name though not offered";
    EXPECT_EQ(Manager().GetLanguageByKey(), NotLoaded);
}

// Files as editors leave them: a byte-order mark must not hide the language, and a damaged
// record names the file and line it is on.
TEST_F(LocalizationTest, FilesWithAByteOrderMarkOrADamagedRecordStillLoad) {
    UseTexts({{"en", "\xEF\xBB\xBF\"language_name\" = \"English\";\n\"title\" = \"Cave\";"},
              {"ru", "\"language_name\" = \"Русский\";\n\n\"title\" \"Пещера\";\n\"play\" = \"Играть\";"}});
    Manager();
    world.StepFrames(3);
    EXPECT_EQ(Manager().GetLanguages(), (std::vector<std::string>{"English", "Русский"}));

    // Collecting the languages may log as well; after this the warning must come from the load
    // itself.
    world.Logs().Clear();
    Load("ru");
    EXPECT_EQ(Manager().GetLocalizedValue("play"), "Играть");
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning,
                                      "Text/Localization/ru.csv:3: Invalid line format: "
                                      "\"title\" \"Пещера\" (no \"=\" between a key and its text)"));
}

// The repeated name stops the collecting with one logged exception. What was gathered before it
// stays on offer, and the third file, Deutsch, is never added.
TEST_F(LocalizationTest, ASecondFileWithTheSameDisplayNameEndsTheList) {
    UseTexts({{"a", "\"language_name\" = \"English\";"},
              {"b", "\"language_name\" = \"English\";"},
              {"c", "\"language_name\" = \"Deutsch\";"}});
    Manager();
    world.StepFrames(3);
    EXPECT_EQ(Manager().GetLanguages(), (std::vector<std::string>{"English"}));
    EXPECT_EQ(world.Logs().Count(LogLevel::Exception), 1u);
}

TEST_F(LocalizationTest, TheGamesTextsOfferBothLanguagesWithEveryKey) {
    UseGameContent();
    Manager();
    world.StepFrames(3);
    ASSERT_EQ(Manager().GetLanguages(), (std::vector<std::string>{"English", "Русский"}));
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        world.Logs().Clear();
        Load(language);
        // No warning means that every record in the shipped file has its equals sign.
        EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0u);
        for (const char* key : {"language_name", "change_key_binding", "start_message", "clear_all"})
            EXPECT_NE(Manager().GetLocalizedValue(key), NotLoaded) << key;
    }
}

} // namespace
