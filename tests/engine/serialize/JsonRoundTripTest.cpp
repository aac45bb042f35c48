/*
 * Writes reflected values to JSON and reads them back, covering plain numbers, text, lists, enums
 * and nested records. The success cases go through one template that tries both the plain and the
 * typed form and compares the exact text as well as the value. The failure cases pin the error
 * messages, which start with the path to the offending value. The record types at the top exist
 * for these tests and are made known to the serializer by the ENGINE_REFLECT blocks.
 */
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/StoreText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::serialize::FromJson;
using engine::serialize::FromPlainText;
using engine::serialize::Json;
using engine::serialize::ToPlainJson;
using engine::serialize::ToPlainText;
using engine::serialize::ToTypedJson;

// The 8-bit base type matters: it makes 256 the first value that does not fit, which the failure
// table relies on.
enum class Mode : std::uint8_t { Exclusive = 0, Window = 1, Maximized = 2, Windowed = 3 };

struct Ratio {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;
    bool operator==(const Ratio&) const = default;
};

struct Resolution {
    Mode ScreenMode = Mode::Exclusive;
    Ratio RefreshRate;
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// The defaults differ from the values the test writes, so a member lost on the way back shows up
// as "cat" or 9 instead of passing unnoticed.
struct Profile {
    std::string name = "cat";
    int lives = 9;
    float speed = 1.0f;
    std::vector<Resolution> screens;
    std::vector<bool> unlocked;
    std::int64_t coins = 0;
    engine::Vector3 home;
    bool operator==(const Profile&) const = default;
};

ENGINE_REFLECT(Ratio, "Tests.Serialize.Ratio") {
    type.Field("numerator", &Ratio::numerator);
    type.Field("denominator", &Ratio::denominator);
}
// The expected texts list the members in the order of these calls, so reordering them changes the
// output.
ENGINE_REFLECT(Resolution, "Tests.Serialize.Resolution") {
    type.Field("ScreenMode", &Resolution::ScreenMode);
    type.Field("RefreshRate", &Resolution::RefreshRate);
    type.Field("width", &Resolution::width);
    type.Field("height", &Resolution::height);
}
ENGINE_REFLECT(Profile, "Tests.Serialize.Profile") {
    type.Field("name", &Profile::name);
    type.Field("lives", &Profile::lives);
    type.Field("speed", &Profile::speed);
    type.Field("screens", &Profile::screens);
    type.Field("unlocked", &Profile::unlocked);
    type.Field("coins", &Profile::coins);
    type.Field("home", &Profile::home);
}

// Writes the value plainly and typed, reads both back into a fresh T: both must equal the value.
template <class T> void ExpectRoundTrip(const T& value, const std::string& plainText) {
    const std::string text = ToPlainText(ToPlainJson(value));
    EXPECT_EQ(text, plainText);
    // Starts from defaults, since reading leaves members that are missing from the JSON as they
    // were and old contents could hide a loss.
    T fromPlain{};
    std::string error;
    ASSERT_TRUE(FromPlainText(text, fromPlain, error)) << error;
    EXPECT_EQ(fromPlain, value) << text;

    // The typed form carries type names. They are stripped so that the result can be read by
    // FromJson like plain JSON.
    const Json generic = engine::serialize::StripTypeNames(ToTypedJson(value));
    T fromTyped{};
    ASSERT_TRUE(FromJson(generic, fromTyped, error)) << error;
    EXPECT_EQ(fromTyped, value) << generic.dump();
}

TEST(JsonRoundTrip, ValuesComeBackUnchanged) {
    const Resolution hd{Mode::Windowed, {60000, 1001}, 1280, 720};
    Profile profile;
    profile.name = "Tom";
    profile.lives = -3;
    profile.speed = 0.1f;
    profile.screens = {hd, Resolution{}};
    profile.unlocked = {true, false, true};
    // 2 to the 40th is 1099511627776, too large for 32 bits, so a narrowing step on the way would
    // show.
    profile.coins = std::int64_t(1) << 40;
    profile.home = {1.5f, -2.0f, 0.3f};

    // The template is instantiated with a different type per case, so the calls are wrapped in
    // functions without arguments to fit in one table.
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // The float cases fix the spelling as well as the value: 100.0f keeps its ".0", and 0.1f comes
    // out as 0.1 and not as the longer digits of its double. Values are compared with ==, so a
    // neighbouring float fails.
    const Case cases[] = {
        {"bool", [] { ExpectRoundTrip(true, "true"); }},
        {"int", [] { ExpectRoundTrip(-42, "-42"); }},
        {"int extremes", [] { ExpectRoundTrip(std::numeric_limits<int>::min(), "-2147483648"); }},
        {"float 0.1 is written shortest", [] { ExpectRoundTrip(0.1f, "0.1"); }},
        {"float 1/3", [] { ExpectRoundTrip(1.0f / 3.0f, "0.33333334"); }},
        {"float tiny", [] { ExpectRoundTrip(1e-30f, "1e-30"); }},
        {"float subnormal keeps its shortest digits", [] { ExpectRoundTrip(7.283e-42f, "7.283e-42"); }},
        // Its shortest text read through a double would land on the neighbouring float.
        {"float whose shortest text misreads", [] { ExpectRoundTrip(7.038531e-26f, "7.038530691851209e-26"); }},
        {"whole float", [] { ExpectRoundTrip(100.0f, "100.0"); }},
        {"small float in fixed notation", [] { ExpectRoundTrip(0.0001f, "0.0001"); }},
        {"double", [] { ExpectRoundTrip(0.1 + 0.2, "0.30000000000000004"); }},
        {"text", [] { ExpectRoundTrip(std::string("paw \"print\" кот"), "\"paw \\\"print\\\" кот\""); }},
        {"record with enum and nested record",
         [hd] {
             ExpectRoundTrip(
                 hd,
                 R"({"ScreenMode":3,"RefreshRate":{"numerator":60000,"denominator":1001},"width":1280,"height":720})");
         }},
        {"list",
         [] {
             ExpectRoundTrip(std::vector<int>{1, 2, 3}, "[1,2,3]");
         }},
        {"empty list", [] { ExpectRoundTrip(std::vector<std::string>{}, "[]"); }},
        {"nested records and lists",
         [profile] {
             ExpectRoundTrip(
                 profile,
                 R"({"name":"Tom","lives":-3,"speed":0.1,"screens":[{"ScreenMode":3,"RefreshRate":{"numerator":60000,"denominator":1001},"width":1280,"height":720},{"ScreenMode":0,"RefreshRate":{"numerator":0,"denominator":1},"width":0,"height":0}],"unlocked":[true,false,true],"coins":1099511627776,"home":{"x":1.5,"y":-2.0,"z":0.3}})");
         }},
    };
    for (const Case& c : cases) {
        // The helper reports its own lines on failure, so the trace is what tells which case was
        // running.
        SCOPED_TRACE(c.name);
        c.run();
    }
}

TEST(JsonRoundTrip, ConversionsThatDoNotFitFail) {
    // The target type is hidden inside convert, which lets integers, floats, lists and records
    // share one table.
    struct Case {
        const char* json;
        std::function<bool(const Json&, std::string&)> convert;
        const char* error;
    };
    auto asInt = [](const Json& j, std::string& e) {
        int v = 7;
        return FromJson(j, v, e);
    };
    auto asFloat = [](const Json& j, std::string& e) {
        float v = 0;
        return FromJson(j, v, e);
    };
    auto asUnsigned = [](const Json& j, std::string& e) {
        std::uint32_t v = 0;
        return FromJson(j, v, e);
    };
    auto asList = [](const Json& j, std::string& e) {
        std::vector<int> v;
        return FromJson(j, v, e);
    };
    auto asRecord = [](const Json& j, std::string& e) {
        Resolution v;
        return FromJson(j, v, e);
    };
    // The integers sit just outside their ranges where that matters: -2147483649 is one below the
    // 32-bit minimum and 4294967296 is one above the unsigned maximum. 18446744073709551615 does
    // not fit a signed 64-bit integer either, yet the message must not show it as negative. The
    // part before the colon is the path, with list elements by index, so [1, true] fails at /1.
    const Case cases[] = {
        {"3000000000", asInt, "/: value 3000000000 is out of range for a 32-bit integer"},
        {"-2147483649", asInt, "/: value -2147483649 is out of range for a 32-bit integer"},
        {"18446744073709551615", asInt, "/: value 18446744073709551615 is out of range for a 32-bit integer"},
        {"1.5", asInt, "/: expected a 32-bit integer, got 1.5"},
        {"\"12\"", asInt, "/: expected a 32-bit integer, got a text"},
        {"1e39", asFloat, "/: value 1e+39 is out of range for a float"},
        {"-1", asUnsigned, "/: value -1 is out of range for an unsigned 32-bit integer"},
        {"[1, true]", asList, "/1: expected a 32-bit integer, got a bool"},
        {R"({"ScreenMode": 256})", asRecord,
         "/ScreenMode: value 256 is out of range for an enumeration value"},
        {R"({"RefreshRate": {"numerator": 4294967296}})", asRecord,
         "/RefreshRate/numerator: value 4294967296 is out of range for an unsigned 32-bit integer"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(c.convert(Json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonRoundTrip, PlainMappingIgnoresUnknownMembersAndKeepsMissingOnes) {
    // None of these are the type's defaults, so a member reset by reading would be noticed.
    Resolution r{Mode::Window, {50, 1}, 800, 600};
    std::string error;
    // Whole floats and the typed list form read as well.
    ASSERT_TRUE(FromJson(
        Json::parse(R"({"width": 1024.0, "refresh": 3, "$type": "X, Y", "RefreshRate": {"value": 59.94}})"),
        r, error))
        << error;
    // Width alone changes. RefreshRate is present in the JSON but holds just the unknown member
    // "value", so its 50/1 stays, as do the mode and the height.
    EXPECT_EQ(r, (Resolution{Mode::Window, {50, 1}, 1024, 600}));

    std::vector<int> list;
    // Here the list is wrapped in an object, with its elements under "$values".
    ASSERT_TRUE(FromJson(Json::parse(R"({"$type": "L", "$values": [4, 5]})"), list, error)) << error;
    EXPECT_EQ(list, (std::vector<int>{4, 5}));
}

} // namespace
