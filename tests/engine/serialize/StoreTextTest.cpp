/*
 * Turns typed values into store text and store text back into plain JSON, checking each direction
 * by exact content. Writing puts "$type" names on the root, on records and on lists; reading
 * strips them and leaves bare objects and arrays, which FromJson can map onto a reflected struct.
 * The last test chains writer and reader, so stores whose own keys look like type markers must
 * survive the full trip.
 */
#include "engine/serialize/StoreText.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::serialize::Json;
using engine::serialize::ReadStoreText;
using engine::serialize::ToTypedJson;

// The gap between 0 and 2 matters: the text must hold the enumerator's value, 2 for High, and not
// its position, 1.
enum class Quality { Low = 0, High = 2 };

struct Window {
    Quality quality = Quality::Low;
    float scale = 1.0f;
    std::vector<std::string> names;
};

// The registered name becomes the "$type" of a written Window, followed by ", CavePaws". Fields
// are written under these keys in this order, so renaming or reordering them changes the expected
// text below.
ENGINE_REFLECT(Window, "Tests.Store.Window") {
    type.Field("quality", &Window::quality);
    type.Field("scale", &Window::scale);
    type.Field("names", &Window::names);
}

TEST(StoreText, WritesTypeNamesFirstListsAsValuesAndShortestFloats) {
    // Insertion order has to survive into the text: "HasSettings" comes before "Brightness" in the
    // expected output, which sorted keys would reverse.
    Json entries = Json::object();
    entries["HasSettings"] = ToTypedJson(true);
    // A float must be written with the fewest digits that identify it as a float. Widened to
    // double first, 0.1f would come out as 0.10000000149011612.
    entries["Brightness"] = ToTypedJson(0.1f);
    entries["MasterVolume"] = ToTypedJson(50);
    entries["Localization"] = ToTypedJson(std::string("en"));
    entries["Window"] = ToTypedJson(Window{Quality::High, 0.7f, {"a"}});
    entries["Scores"] = ToTypedJson(std::vector<int>{});

    EXPECT_EQ(engine::serialize::WriteStoreText(entries), R"({
  "$type": "Engine.Dictionary<Engine.String,Engine.Object>, CavePaws",
  "HasSettings": true,
  "Brightness": 0.1,
  "MasterVolume": 50,
  "Localization": "en",
  "Window": {
    "$type": "Tests.Store.Window, CavePaws",
    "quality": 2,
    "scale": 0.7,
    "names": {
      "$type": "Engine.List<Engine.String>, CavePaws",
      "$values": [
        "a"
      ]
    }
  },
  "Scores": {
    "$type": "Engine.List<Engine.Int32>, CavePaws",
    "$values": []
  }
})");
}

TEST(StoreText, ReadsGenericValuesWithoutTypeNames) {
    // Type names are not looked up here: unknown ones such as "Whatever, Module", "L" and "R" are
    // accepted and dropped. An object with "$values" collapses to its array, at any depth, so
    // "Nested" becomes [[1],{"k":true}].
    const Json store = ReadStoreText(R"({
      "$type": "Whatever, Module",
      "Level": 3,
      "Negative": -3,
      "Big": 9223372036854775808,
      "Ratio": 0.5,
      "Window": {"$type": "Tests.Store.Window, CavePaws", "quality": 2,
                 "names": {"$type": "Engine.List<Engine.String>, CavePaws", "$values": ["x", "y"]}},
      "Nested": {"$type": "L", "$values": [{"$type": "L", "$values": [1]}, {"$type": "R", "k": true}]}
    })");
    EXPECT_EQ(store.dump(), R"({"Level":3,"Negative":-3,"Big":9223372036854775808,"Ratio":0.5,)"
                            R"("Window":{"quality":2,"names":["x","y"]},"Nested":[[1],{"k":true}]})");
    // Integers read alike, written signed or not.
    EXPECT_TRUE(store["Level"].is_number_integer() && !store["Level"].is_number_unsigned());
    // 9223372036854775808 is one more than the largest signed 64-bit integer, so it can only be
    // kept exactly as unsigned.
    EXPECT_TRUE(store["Big"].is_number_unsigned());

    // A record comes back through the plain mapping, a number through the plain text.
    Window window;
    std::string error;
    ASSERT_TRUE(engine::serialize::FromJson(store["Window"], window, error)) << error;
    EXPECT_EQ(window.quality, Quality::High);
    EXPECT_EQ(window.names, (std::vector<std::string>{"x", "y"}));
    // The text has no "scale", so the field keeps the initial value from the struct.
    EXPECT_FLOAT_EQ(window.scale, 1.0f);
    float ratio = 0;
    ASSERT_TRUE(
        engine::serialize::FromPlainText(engine::serialize::ToPlainText(store["Ratio"]), ratio, error));
    EXPECT_EQ(ratio, 0.5f);
}

TEST(StoreText, EmptyOrNullTextIsAnEmptyStoreAndDamageFails) {
    for (const char* empty : {"", "  \n", "null"})
        EXPECT_EQ(ReadStoreText(empty), Json::object()) << empty;
    // The brackets balance, so only the shape is wrong: a reader that recursed without a limit
    // could exhaust the stack here instead of throwing.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // A store must be an object at its root, so a plain array and a typed list are both refused,
    // as are cut-off text and a bare word.
    for (const std::string& bad : {std::string("[1, 2]"), std::string("{\"a\": "), std::string("YWJj"),
                                   std::string(R"({"$type": "L", "$values": [1]})"), deep})
        EXPECT_ANY_THROW(ReadStoreText(bad)) << bad.substr(0, 20);
}

// Keys the typed form itself uses must not turn a store into something its reader refuses:
// {"$values": []} used to be written as a typed list.
TEST(StoreText, EntriesNamedLikeTheTypedFormRoundTrip) {
    const char* stores[] = {
        R"({"$values": []})",
        R"({"$values": [1, 2], "Level": 3})",
        R"({"Level": {"$values": 5}})",
        R"({"$values": {"$values": ["x"]}})",
    };
    for (const char* text : stores) {
        SCOPED_TRACE(text);
        const Json store = Json::parse(text);
        Json again;
        // The assignment sits inside the assertion so that one parse both proves that nothing is
        // thrown and supplies the value compared next.
        ASSERT_NO_THROW(again = ReadStoreText(engine::serialize::WriteStoreText(store)));
        EXPECT_EQ(again, store);
    }
    // The store's type name takes "$type": an entry of that name is refused, not dropped.
    EXPECT_THROW(engine::serialize::WriteStoreText(Json::parse(R"({"$type": 1, "Level": 3})")),
                 std::invalid_argument);
}

} // namespace
