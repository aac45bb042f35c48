/*
 * Feeds damaged scenes, scene lists, templates and data files to the loader and the asset system,
 * and requires exactly one logged error for each, compared as a whole line. A table drives the
 * test: a case names the call to make, the file to overwrite, its new text and the expected line.
 * The loop writes the file, clears the log, makes the call and reads the log. The cases share one
 * fixture and run in table order, so what an earlier case wrote is still in the folder.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// Scenes, the scene list, templates and data files in a throw-away content folder, read the way
// the game reads them (templates and data through the asset system).
class ContentErrorsTest : public ::testing::Test {
protected:
    ContentErrorsTest()
        : content(world.DataFolder() / "content"),
          loader(world.GetWorld(), engine::serialize::ContentFiles(world.DataFolder() / "content")) {
        content.Write("scenes/list.json", R"({"scenes": ["Startup", "Game"]})");
        content.Catalog(R"({"address": "Data/Bad.json", "type": "data"},
                           {"address": "Templates/Bad.json", "type": "template"})");
        engine::InstallContentAssets(loader);
        // Reads the list written above, so the scene cases start from a valid one.
        loader.ReadSceneList();
    }
    ~ContentErrorsTest() override { engine::UninstallContentAssets(); }

    engine::testing::TestWorld world;
    engine::assettest::ContentFolder content;
    engine::serialize::SceneLoader loader;
};

TEST_F(ContentErrorsTest, MalformedContentFailsWithOneLineNamingTheFileAndTheJsonPointer) {
    // Picks the call that reads the file. The wording of an error depends on this path, since the
    // asset system puts its own prefix in front.
    enum class Load { GameScene, SceneList, SceneIndex, Template, Data };
    struct Case {
        Load load;
        // Relative to the content folder. Error lines show the same path with "content/" in front.
        const char* file; // written before the load
        const char* text;
        const char* line;
    };
    // Columns count from 1 and point just past the text: {"objects": [ has 13 characters, so its
    // end is met at column 14. Changing a broken text means counting again. A template with broken
    // syntax fails inside the asset system and gets its prefix; one that parses but holds a wrong
    // value fails later, and its line starts with the file path.
    const Case cases[] = {
        {Load::GameScene, "scenes/Game.json", R"({"objects": [)",
         "content/scenes/Game.json: /: invalid JSON: parse error at line 1, column 14: syntax error while "
         "parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {Load::GameScene, "scenes/Game.json", R"({"objects": {}})",
         "content/scenes/Game.json: /objects: expected an array of objects"},
        {Load::GameScene, "scenes/Game.json",
         R"({"objects": [{"name": "Cat", "components": [{"enabled": true}]}]})",
         "content/scenes/Game.json: /objects/0/components/0: a component needs \"$type\""},
        {Load::SceneList, "scenes/list.json", R"({"scenes": ["Startup",)",
         "content/scenes/list.json: /: invalid JSON: parse error at line 1, column 23: syntax error while "
         "parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {Load::SceneList, "scenes/list.json", R"({"scenes": "Game"})",
         "content/scenes/list.json: /scenes: expected an array of scene names"},
        {Load::SceneList, "scenes/list.json", R"({"levels": []})",
         "content/scenes/list.json: /scenes: missing (the list of scene names)"},
        {Load::SceneList, "scenes/list.json", R"({"scenes": ["Startup", 1]})",
         "content/scenes/list.json: /scenes/1: a scene name is a non-empty text"},
        {Load::SceneIndex, "scenes/list.json", R"({"scenes": ["Startup", "Game"]})",
         "content/scenes/list.json: /scenes/5: no scene of index 5 (2 listed)"},
        {Load::Template, "assets/Templates/Bad.json", R"({"name": )",
         "cannot read template 'Templates/Bad.json': Could not load asset \"Templates/Bad.json\": "
         "content/assets/Templates/Bad.json: /: invalid JSON: parse error at line 1, column 10: syntax error "
         "while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {Load::Template, "assets/Templates/Bad.json", R"({"name": 5})",
         "content/assets/Templates/Bad.json: /name: expected a text"},
        {Load::Template, "assets/Templates/Bad.json", R"({"components": [{"$type": 3}]})",
         "content/assets/Templates/Bad.json: /components/0: a component needs \"$type\""},
        {Load::Data, "assets/Data/Bad.json", R"({"$type": "Tests.Content.BonusDefinition", )",
         "Could not load asset \"Data/Bad.json\": content/assets/Data/Bad.json: /: invalid JSON: parse error "
         "at "
         "line 1, column 44: syntax error while parsing object key - unexpected end of input; expected "
         "string "
         "literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        content.Write(c.file, c.text);
        world.Logs().Clear();
        std::string error;
        switch (c.load) {
        case Load::GameScene:
            EXPECT_FALSE(loader.LoadScene("Game"));
            break;
        case Load::SceneList:
            EXPECT_FALSE(loader.ReadSceneList());
            break;
        case Load::SceneIndex:
            // The cases before this one left a faulty list behind, so the valid text just written
            // has to be read first. It lists two scenes, which puts index 5 out of range.
            ASSERT_TRUE(loader.ReadSceneList());
            EXPECT_FALSE(loader.LoadScene(5));
            break;
        case Load::Template:
            EXPECT_EQ(loader.InstantiateTemplate("Templates/Bad.json"), nullptr);
            break;
        case Load::Data: {
            auto handle = engine::Assets::Load<engine::DataAsset>("Data/Bad.json");
            // A data load settles in the frame step, whereas the template call above reports its
            // failure on return.
            world.StepFrames(1);
            EXPECT_EQ(handle.Result(), nullptr);
            break;
        }
        }
        const auto entries = world.Logs().Entries();
        // Asserted, because reading entries[0] from an empty log would be out of range.
        ASSERT_EQ(entries.size(), 1u) << "one line";
        EXPECT_EQ(entries[0].level, LogLevel::Error);
        EXPECT_EQ(entries[0].text, c.line);
    }
}

} // namespace
