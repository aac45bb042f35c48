/*
 * Checks how a SerializableDictionary behaves as a reflected field, both in scene text and in a
 * saved record. Scene text travels through SceneLoader into PriceList, and a bad table must fail
 * with an error that names its JSON path. Wallet makes the round trip through ToPlainJson or
 * ToTypedJson and back through FromJson. In both forms the table is a pair of parallel lists, keys
 * and values, matched by position.
 */
#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/framework/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::serialize::Json;
using Vantorel::Api::Utilities::SerializableDictionary;
using Entries = std::vector<std::pair<std::string, int>>;

// Copies the entries out in iteration order, so a comparison with the result checks the order as
// well as the contents.
template <class D> Entries EntriesOf(const D& dictionary) {
    Entries out;
    for (const auto& [key, value] : dictionary)
        out.emplace_back(key, value);
    return out;
}

// A component whose prices an editor sets, and the saved record that holds the same kind of table.
class PriceList : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Dictionary.PriceList")
public:
    SerializableDictionary<std::string, int> prices;
};

struct Wallet {
    SerializableDictionary<std::string, int> coins;
    std::vector<SerializableDictionary<std::string, std::string>> notes;
};

ENGINE_REFLECT(PriceList, "Tests.Dictionary.PriceList", engine::Component) {
    type.Field("prices", &PriceList::prices);
}
ENGINE_REFLECT(Wallet, "Tests.Dictionary.Wallet") {
    type.Field("coins", &Wallet::coins);
    type.Field("notes", &Wallet::notes);
}

// Splices the argument in as raw JSON, so it must be a complete value. The component is the first
// of the first object, which is why the errors below start at /objects/0/components/0.
std::string PriceScene(const std::string& prices) {
    return R"({"objects": [{"name": "Shop", "components": [{"$type": "Tests.Dictionary.PriceList", "prices": )" +
           prices + "}]}]}";
}

TEST(SerializableDictionaryFieldTest, AnEditorSetTableIsReadIntoItsEntriesOrRefusedAtItsPath) {
    engine::testing::TestWorld world;
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(world.DataFolder()));
    // Read by position: hat gets 5, bow gets 3, then the second hat overwrites 5 with 9 in its
    // first place.
    ASSERT_TRUE(loader.LoadSceneText(PriceScene(R"({"keys": ["hat", "bow", "hat"], "values": [5, 3, 9]})"),
                                     "Shop.json", "Game", 1))
        << loader.LastError();
    const auto& prices = world->ActiveScene().FindRoot("Shop")->Get<PriceList>()->prices;
    EXPECT_EQ(EntriesOf(prices), (Entries{{"hat", 9}, {"bow", 3}})) << "a repeated key keeps its last value";

    EXPECT_FALSE(loader.LoadSceneText(PriceScene(R"({"keys": ["hat", "bow"], "values": [5]})"), "Shop.json",
                                      "Game", 1));
    EXPECT_EQ(loader.LastError(),
              "Shop.json: /objects/0/components/0/prices: Keys count (2) != Values count (1)");
    // The lists match in length here, so the failure comes from one element and the path goes down
    // to values/0; the length mismatch above belongs to the table as a whole.
    EXPECT_FALSE(
        loader.LoadSceneText(PriceScene(R"({"keys": ["hat"], "values": ["five"]})"), "Shop.json", "Game", 1));
    EXPECT_EQ(loader.LastError(),
              "Shop.json: /objects/0/components/0/prices/values/0: expected a 32-bit integer, got a text");
}

TEST(SerializableDictionaryFieldTest, ASavedTableWritesItsCurrentEntriesAndReadsThemBack) {
    Wallet wallet;
    wallet.coins["gold"] = 3;
    wallet.coins["silver"] = 12;
    wallet.coins.erase("gold");
    wallet.coins["copper"] = 40;
    wallet.notes.resize(1);
    wallet.notes[0]["first"] = "cave";

    const Json plain = engine::serialize::ToPlainJson(wallet);
    EXPECT_EQ(plain.dump(), R"({"coins":{"keys":["silver","copper"],"values":[12,40]},)"
                            R"("notes":[{"keys":["first"],"values":["cave"]}]})")
        << "the lists take the entries as they are now, without a call to BeforeSerialize";
    for (const Json& json : {plain, engine::serialize::ToTypedJson(wallet)}) {
        // A new record for each form, so nothing read from the plain JSON can satisfy the checks
        // on the typed JSON.
        Wallet read;
        std::string error;
        ASSERT_TRUE(engine::serialize::FromJson(json, read, error)) << error;
        EXPECT_EQ(EntriesOf(read.coins), (Entries{{"silver", 12}, {"copper", 40}})) << json.dump();
        ASSERT_EQ(read.notes.size(), 1u);
        EXPECT_EQ(read.notes[0].at("first"), "cave");
    }
}

} // namespace
