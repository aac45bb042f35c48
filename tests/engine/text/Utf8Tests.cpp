/*
 * Checks case mapping and code point counting on UTF-8 text. Letters with a counterpart must map
 * in both directions, while other characters and malformed bytes pass through unchanged without
 * disturbing the valid text around them.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::text {
namespace {

struct CasePair {
    std::string_view lower;
    std::string_view upper;
};

// Each pair must map both ways.
TEST(TextCase, LettersMapBothWays) {
    // The rows span ranges where the distance between cases differs: Cyrillic "а" is 32 code
    // points from its capital, "ђ" is 80, and the extended letters alternate. "ÿ" is an outlier,
    // as its capital lies outside Latin-1.
    const std::vector<CasePair> pairs = {
        {"назад", "НАЗАД"},
        {"ёлка", "ЁЛКА"},
        {"cave лапы 3!", "CAVE ЛАПЫ 3!"},
        {"abc xyz", "ABC XYZ"},
        {"àéîõüþÿ", "ÀÉÎÕÜÞŸ"},
        {"āęłńőśźž", "ĀĘŁŃŐŚŹŽ"},
        {"ђѓєѕіїјљњћќѝўџ", "ЂЃЄЅІЇЈЉЊЋЌЍЎЏ"},
        {"ґҗңүұһӏӑӛӣӯ", "ҐҖҢҮҰҺӀӐӚӢӮ"},
    };
    for (const auto& [lower, upper] : pairs) {
        EXPECT_EQ(ToUpper(lower), upper);
        EXPECT_EQ(ToLower(upper), lower);
    }
}

struct OneWay {
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
};

TEST(TextCase, MixedAndUnmappedText) {
    // Signs such as "×" and "÷" sit among the Latin-1 letters and must not be shifted with them.
    // After a bad byte, mapping resumes at the next valid character, so "\xD0я" still yields "Я".
    // The dash in "a\xFF-b" also ends the hex escape, which would otherwise take in the "b" as a
    // digit.
    const std::vector<OneWay> rows = {
        {"Ёлка", "ЁЛКА", "ёлка"},
        {"Straße", "STRAßE", "straße"},
        {"×÷µ ıİſĸŉ", "×÷µ ıİſĸŉ", "×÷µ ıİſĸŉ"},
        {"αβγ 猫 🐱", "αβγ 猫 🐱", "αβγ 猫 🐱"},
        {"", "", ""},
        {"a\xFF-b", "A\xFF-B", "a\xFF-b"},
        {"\xC1\xA1", "\xC1\xA1", "\xC1\xA1"},             // overlong "a"
        {"\xE0\x81\x81", "\xE0\x81\x81", "\xE0\x81\x81"}, // overlong "A"
        {"\xED\xA0\x80", "\xED\xA0\x80", "\xED\xA0\x80"}, // surrogate
        {"я\xD0", "Я\xD0", "я\xD0"},                      // truncated at the end
        {"\xD0я", "\xD0Я", "\xD0я"},                      // lead byte before a lead byte
        {"\xB0z", "\xB0Z", "\xB0z"},                      // stray continuation byte
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ToUpper(row.text), row.upper) << row.text;
        EXPECT_EQ(ToLower(row.text), row.lower) << row.text;
    }
}

TEST(TextCase, Utf8LengthCountsCodePoints) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("назад"), 5u);
    // One, three and four bytes long, yet each counts once.
    EXPECT_EQ(Utf8Length("a€🐱"), 3u);
    // Each malformed byte counts as one, so the length is 1 + 1 + 1.
    EXPECT_EQ(Utf8Length("a\xFF\xD0"), 3u);
}

} // namespace
} // namespace engine::text
