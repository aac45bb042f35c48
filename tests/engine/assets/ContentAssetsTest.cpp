/*
 * Checks what loading content by address yields, who holds the result, and how failures read. The
 * fixture builds a content folder under the test world's data folder, lists its addresses in a
 * catalog and installs the asset system over a scene loader. A test writes the file it needs, then
 * loads it by handle, by scene text or by template. Handle loads settle in a frame step, while
 * references inside a scene or template are resolved during the read. These paths share the use
 * counts in Assets, which the tests read to see whether an asset is still held.
 */
#include "engine/assets/ContentAssets.h"
#include "engine/assets/DataRecord.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Assets;
using engine::DataAsset;
using engine::LoadStatus;
using engine::LogLevel;
using engine::TextAsset;

// The keys in extra-life.json match these fields one for one, so a text, a whole number, a
// fraction and a list are each read once.
struct BonusDefinition {
    std::string title;
    std::int32_t duration = 0;
    float chance = 0.0f;
    std::vector<std::string> tags;
};

// Serves as the wrong type: asking a bonus asset for it must give null, although this type is
// reflected too.
struct OtherRecord {
    int value = 0;
};

// A catalogue entry pointing at other assets, one of them possibly a data file itself.
struct PartEntry {
    std::string id;
    engine::AssetRef<TextAsset> description;
    engine::AssetRef<DataAsset> next;
};

// Carries the references that the scene and template tests fill in. Content may name just some of
// them: the shelf scene sets text and data and leaves the other two out.
class AssetHolder : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Content.AssetHolder")
public:
    engine::AssetRef<TextAsset> text;
    engine::AssetRef<DataAsset> data;
    engine::AssetRef<engine::TextureAsset> picture;
    // std::string is not an asset class, so a scene that names an address here must fail, even
    // when the address itself is a good one.
    engine::AssetRef<std::string> notAnAsset;
};

// These strings are the contract with the JSON: the type name is what "$type" must say, and the
// field names are the accepted keys. Renaming one here breaks the files written below, and a key
// that is not listed, such as "duratoin", fails the load.
ENGINE_REFLECT(BonusDefinition, "Tests.Content.BonusDefinition") {
    type.Field("title", &BonusDefinition::title);
    type.Field("duration", &BonusDefinition::duration);
    type.Field("chance", &BonusDefinition::chance);
    type.Field("tags", &BonusDefinition::tags);
}
ENGINE_REFLECT(OtherRecord, "Tests.Content.OtherRecord") {
    type.Field("value", &OtherRecord::value);
}
ENGINE_REFLECT(PartEntry, "Tests.Content.PartEntry") {
    type.Field("id", &PartEntry::id);
    type.Field("description", &PartEntry::description);
    type.Field("next", &PartEntry::next);
}
ENGINE_REFLECT(AssetHolder, "Tests.Content.AssetHolder", engine::Component) {
    type.Field("text", &AssetHolder::text);
    type.Field("data", &AssetHolder::data);
    type.Field("picture", &AssetHolder::picture);
    type.Field("notAnAsset", &AssetHolder::notAnAsset);
}

// A record that asks which asset it came from.
struct NamedPart : engine::DataRecord {
    // The one value hat.json gives for this record. The asset's name is not a key in the file; it
    // comes from the address.
    int size = 0;
};
ENGINE_REFLECT(NamedPart, "Tests.Content.NamedPart", engine::DataRecord) {
    type.Field("size", &NamedPart::size);
}

class ContentAssetsTest : public ::testing::Test {
protected:
    ContentAssetsTest()
        : content(world.DataFolder() / "content"),
          loader(world.GetWorld(), engine::serialize::ContentFiles(world.DataFolder() / "content")) {
        engine::InstallContentAssets(loader);
        // bad.json, hat.json, loop.json and Coin.json are listed before they have a file, so a
        // test that loads one of them has to write its text first. A file in the folder that is
        // not listed is not served.
        content.Catalog(R"({"address": "Text/hello.txt", "type": "text"},
                           {"address": "Data/Bonuses/extra-life.json", "type": "data"},
                           {"address": "Data/bad.json", "type": "data"},
                           {"address": "Data/Parts/hat.json", "type": "data"},
                           {"address": "Data/Parts/loop.json", "type": "data"},
                           {"address": "Templates/Coin.json", "type": "template"})");
        content.Write("assets/Text/hello.txt", "hello");
        // The type text has a second part after a comma. The record's type name comes out as the
        // part before it.
        content.Write("assets/Data/Bonuses/extra-life.json",
                      R"({"$type": "Tests.Content.BonusDefinition, CavePaws", "title": "Extra life",
                          "duration": 5, "chance": 0.25, "tags": ["life", "rare"]})");
    }
    // The body runs before the members are destroyed, so the loader still exists while the asset
    // system is uninstalled.
    ~ContentAssetsTest() override { engine::UninstallContentAssets(); }

    // Loads the asset the way game code does, through the frame loop.
    template <class T> engine::AssetHandle<T> LoadInFrame(const std::string& address) {
        auto handle = Assets::Load<T>(address);
        world.StepFrames(1);
        return handle;
    }

    // Has to stay the first member: the folder and the loader are initialised from it, and as
    // members are destroyed in reverse order it also outlives them.
    engine::testing::TestWorld world;
    engine::assettest::ContentFolder content;
    engine::serialize::SceneLoader loader;
};

TEST_F(ContentAssetsTest, ADataAssetHoldsItsRecordAndReadsAsNoOtherType) {
    auto handle = LoadInFrame<DataAsset>("Data/Bonuses/extra-life.json");
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
    std::shared_ptr<DataAsset> asset = handle.Result();
    // The name is the last part of the address without its extension:
    // "Data/Bonuses/extra-life.json" gives "extra-life".
    EXPECT_EQ(asset->Name(), "extra-life");
    EXPECT_EQ(asset->Type().Name(), "Tests.Content.BonusDefinition");

    const BonusDefinition* bonus = asset->As<BonusDefinition>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->title, "Extra life");
    EXPECT_EQ(bonus->duration, 5);
    EXPECT_FLOAT_EQ(bonus->chance, 0.25f);
    EXPECT_EQ(bonus->tags, (std::vector<std::string>{"life", "rare"}));
    // A mismatched type gives null and not a reinterpreted record, so callers can test for a type
    // by asking for it.
    EXPECT_EQ(asset->As<OtherRecord>(), nullptr);
    EXPECT_EQ(asset->As<AssetHolder>(), nullptr);
}

TEST_F(ContentAssetsTest, ADataRecordKnowsItsAssetsNameAndItsCopiesKeepIt) {
    content.Write("assets/Data/Parts/hat.json", R"({"$type": "Tests.Content.NamedPart", "size": 2})");
    auto handle = LoadInFrame<DataAsset>("Data/Parts/hat.json");
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
    const NamedPart* part = handle.Result()->As<NamedPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->size, 2);
    EXPECT_EQ(part->AssetName(), "hat");
    const NamedPart copy = *part;
    EXPECT_EQ(copy.AssetName(), "hat");
    EXPECT_EQ(NamedPart().AssetName(), "") << "a record built in code has no asset";
}

TEST_F(ContentAssetsTest, AFaultyDataFileFailsItsLoadWithOneLineNamingFileAndPath) {
    struct Case {
        const char* text;
        // A JSON pointer to the fault, then its description. List positions count from zero, so
        // the 3 in ["life", 3] is at /tags/1. A fault of the file as a whole is at "/".
        const char* reason;
    };
    const Case cases[] = {
        {R"({"$type": "Tests.Content.BonusDefinition", "duratoin": 5})",
         "/duratoin: unknown field 'duratoin' of 'Tests.Content.BonusDefinition'"},
        {R"({"$type": "Tests.Content.BonusDefinition", "tags": ["life", 3]})",
         "/tags/1: expected a text, got 3"},
        {R"({"$type": "Tests.Content.Nothing"})", "/$type: unknown type 'Tests.Content.Nothing'"},
        {R"({"title": "no type"})", "/: a data file names its record type in \"$type\""},
        {R"([1, 2])", "/: a data file is an object with \"$type\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one address and overwrite its file, so a failed load that stayed cached
        // would show up here as the previous case's message.
        content.Write("assets/Data/bad.json", c.text);
        // Emptied for each case, so that the count of one entry below covers this load alone.
        world.Logs().Clear();
        auto handle = LoadInFrame<DataAsset>("Data/bad.json");
        EXPECT_EQ(handle.Status(), LoadStatus::Failed);
        // The handle and the log must carry the same text: the address, the file's path from the
        // data folder, then the reason.
        const std::string line =
            std::string("Could not load asset \"Data/bad.json\": content/assets/Data/bad.json: ") + c.reason;
        EXPECT_EQ(handle.Error(), line);
        EXPECT_EQ(world.Logs().Entries().size(), 1u);
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, line));
        // The handle is still in scope here, so this shows that a failed load counts as no use
        // even while its handle exists.
        EXPECT_EQ(Assets::UseCount("Data/bad.json"), 0);
    }
}

TEST_F(ContentAssetsTest, ARecordsAssetFieldsResolveAndMayNotLeadBackToItsOwnFile) {
    content.Write(
        "assets/Data/Parts/hat.json",
        R"({"$type": "Tests.Content.PartEntry", "id": "hat", "description": {"$asset": "Text/hello.txt"},
                      "next": {"$asset": "Data/Bonuses/extra-life.json"}})");
    {
        // The two assets named in the hat's fields are loaded along with it, within the same frame
        // step.
        auto hat = LoadInFrame<DataAsset>("Data/Parts/hat.json");
        ASSERT_EQ(hat.Status(), LoadStatus::Succeeded) << hat.Error();
        const PartEntry* entry = hat.Result()->As<PartEntry>();
        ASSERT_NE(entry->description.Get(), nullptr);
        EXPECT_EQ(entry->description->Text(), "hello");
        EXPECT_EQ(entry->next->As<BonusDefinition>()->title, "Extra life");
        EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 1) << "held by the record";
        // Gives up the last use of the hat, which drops the record and the uses its fields hold.
        // The entry pointer leads into that record and must not be read after this, hence the
        // block around it.
        hat.Release();
    }
    EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 0) << "given back with the record";

    // The file names itself as its next part. A record that held its own asset would keep its use
    // count above zero for good, so such a load has to fail.
    content.Write("assets/Data/Parts/loop.json",
                  R"({"$type": "Tests.Content.PartEntry", "next": {"$asset": "Data/Parts/loop.json"}})");
    world.Logs().Clear();
    auto loop = LoadInFrame<DataAsset>("Data/Parts/loop.json");
    EXPECT_EQ(loop.Status(), LoadStatus::Failed);
    EXPECT_EQ(world.Logs().Entries().size(), 1u);
    // Searches for one sentence and does not compare the whole line, so the text around it is free
    // to differ.
    EXPECT_NE(
        loop.Error().find("content/assets/Data/Parts/loop.json: its asset fields lead back to the file"),
        std::string::npos)
        << loop.Error();
    EXPECT_EQ(Assets::UseCount("Data/Parts/loop.json"), 0);
}

TEST_F(ContentAssetsTest, ASceneAssetFieldHoldsTheCachedAssetUntilItsObjectGoes) {
    // No frame step follows, so the fields must be resolved when this returns. "s.json" is the
    // name that error lines for this text begin with.
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [{"name": "Shelf", "components": [
        {"$type": "Tests.Content.AssetHolder", "text": {"$asset": "Text/hello.txt"},
         "data": {"$asset": "Data/Bonuses/extra-life.json"}}]}]})",
                                     "s.json", "Game", 1))
        << loader.LastError();
    engine::SceneObject* shelf = world->ActiveScene().FindRoot("Shelf");
    auto* holder = shelf->Get<AssetHolder>();
    ASSERT_NE(holder->text.Get(), nullptr) << "resolved while the scene was read";
    EXPECT_EQ(holder->text->Text(), "hello");
    EXPECT_EQ(holder->data->As<BonusDefinition>()->duration, 5);
    EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 1);

    // The text's use count goes from 1 for the scene's field to 2 with this handle, back to 1 when
    // the shelf is destroyed and to 0 on Release. The data asset has no second holder, so it drops
    // to 0 with the shelf.
    auto later = LoadInFrame<TextAsset>("Text/hello.txt");
    EXPECT_EQ(later.Result().get(), holder->text.Get()) << "one cached asset per address";
    EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 2);

    world->Destroy(*shelf);
    world.StepFrames(1);
    EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 1);
    EXPECT_EQ(Assets::UseCount("Data/Bonuses/extra-life.json"), 0);
    later.Release();
    EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 0);
}

TEST_F(ContentAssetsTest, AnAssetFieldThatCannotBeServedFailsTheSceneWithOneLine) {
    // Paths given to Write start at the content folder, so this file really exists one level above
    // "assets", where "../secret.txt" leads. The refusal is therefore about the address and not
    // about a missing file.
    content.Write("secret.txt", "outside the asset root");
    struct Case {
        const char* field;
        const char* address;
        const char* reason;
    };
    // The type mismatches use an address that loads well as text, so the class of the field alone
    // decides that they fail.
    const Case cases[] = {
        {"text", "../secret.txt", "Refused asset address \"../secret.txt\": it leaves the asset root"},
        {"text", "Text/none.txt", "No asset at address \"Text/none.txt\""},
        {"picture", "Text/hello.txt", "Asset \"Text/hello.txt\" is of type text, not texture"},
        {"data", "Text/hello.txt", "Asset \"Text/hello.txt\" is of type text, not data"},
        {"notAnAsset", "Text/hello.txt", "the field's asset class is not one the asset system loads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        world.Logs().Clear();
        // A field that resolves comes first: what it took must be given back with the failed scene.
        const std::string scene =
            std::string(R"({"objects": [{"components": [{"$type": "Tests.Content.AssetHolder",
            "text": {"$asset": "Text/hello.txt"}}]}, {"components": [{"$type": "Tests.Content.AssetHolder", ")") +
            c.field + R"(": {"$asset": ")" + c.address + R"("}}]}]})";
        EXPECT_FALSE(loader.LoadSceneText(scene, "s.json", "Broken", 1, true));
        // The good object has index 0 and the faulty one index 1, so a bad text field is reported
        // at /objects/1/components/0/text.
        const std::string line = std::string("s.json: /objects/1/components/0/") + c.field + ": asset '" +
                                 c.address + "': " + c.reason;
        EXPECT_EQ(loader.LastError(), line);
        EXPECT_EQ(world.Logs().Entries().size(), 1u);
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, line));
        EXPECT_EQ(Assets::UseCount("Text/hello.txt"), 0);
    }
}

TEST_F(ContentAssetsTest, TemplatesAreServedFromTheCatalog) {
    content.Write("assets/Templates/Coin.json", R"({"name": "Coin", "children": [{"name": "Shine",
        "components": [{"$type": "Tests.Content.AssetHolder", "text": {"$asset": "Text/hello.txt"}}]}]})");
    // Below the asset root but not in the catalog: the asset system does not serve it.
    content.Write("assets/Templates/Stray.json", R"({"name": "Stray"})");
    engine::SceneObject& pool = world.Object("Pool");

    // Called without a frame step: the child and its asset field are complete on return.
    engine::SceneObject* coin = loader.InstantiateTemplate("Templates/Coin.json", &pool);
    ASSERT_NE(coin, nullptr) << loader.LastError();
    EXPECT_EQ(coin->Name(), "Coin");
    EXPECT_EQ(coin->Parent(), &pool);
    engine::SceneObject* shine = coin->FindChild("Shine");
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->ActiveInTree());
    EXPECT_EQ(shine->Get<AssetHolder>()->text->Text(), "hello");
    EXPECT_EQ(Assets::UseCount("Templates/Coin.json"), 0) << "the template is read, not held";

    world.Logs().Clear();
    // The file was written above, so a null here comes from the missing catalog entry and not from
    // a missing file.
    EXPECT_EQ(loader.InstantiateTemplate("Templates/Stray.json", &pool), nullptr);
    const std::string line = "cannot read template 'Templates/Stray.json': No asset at address "
                             "\"Templates/Stray.json\"";
    EXPECT_EQ(loader.LastError(), line);
    EXPECT_EQ(world.Logs().Entries().size(), 1u);
    // The one child is the coin: the failed call left nothing behind under the parent.
    EXPECT_EQ(pool.Children().size(), 1u);
}

} // namespace
