/*
 * Exercises the string helpers with tables of inputs and expected results, mixing ASCII with
 * Cyrillic to show that they work on whole UTF-8 characters. Empty text, empty separators and
 * empty search strings get their own rows, since there the result is a matter of convention. The
 * helpers are independent of each other and the tests may run in any order.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::text {
namespace {

using Parts = std::vector<std::string>;

TEST(TextStrings, Trim) {
    struct Row {
        std::string actual;
        std::string_view expected;
    };
    // The second argument is a set of characters and not a prefix or suffix: with "\"'" both kinds
    // of quote are stripped in whatever order they occur. Characters inside the text stay, and an
    // empty set trims nothing.
    const std::vector<Row> rows = {
        {Trim("  x \t\n"), "x"},
        {Trim("\v\f x y\r"), "x y"},
        {Trim(""), ""},
        {Trim(" \t "), ""},
        {TrimStart("  x  "), "x  "},
        {TrimEnd("  x  "), "  x"},
        {Trim("--x-y--", "-"), "x-y"},
        {Trim("\"'q'\"", "\"'"), "q"},
        {TrimStart("xxabxx", "x"), "abxx"},
        {TrimEnd("xxabxx", "x"), "xxab"},
        {Trim("«цитата»", "«»"), "цитата"},
        {Trim("цх", "х"), "ц"}, // same lead byte: trimming by bytes would cut "ц" in half
        {Trim("abc", ""), "abc"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].actual, rows[i].expected) << "row " << i;
}

TEST(TextStrings, Split) {
    struct Row {
        Parts actual;
        Parts expected;
    };
    // The optional third argument drops empty parts. It decides what empty text gives: one empty
    // part without it, no parts with it. Separators are matched from the left without overlap, so
    // "a:::b" cut at "::" leaves ":b". An empty separator never matches and returns the text
    // whole.
    const std::vector<Row> rows = {
        {Split("a,b,,c", ','), {"a", "b", "", "c"}},
        {Split("a,b,,c", ',', true), {"a", "b", "c"}},
        {Split(",a,", ','), {"", "a", ""}},
        {Split(",,", ',', true), {}},
        {Split("", ','), {""}},
        {Split("", ',', true), {}},
        {Split("abc", ','), {"abc"}},
        {Split("a::b::c", "::"), {"a", "b", "c"}},
        {Split("a:::b", "::"), {"a", ":b"}},
        {Split("ab", ""), {"ab"}},
        {Split("ёж и уж", " и "), {"ёж", "уж"}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].actual, rows[i].expected) << "row " << i;
}

TEST(TextStrings, SplitFirst) {
    struct Row {
        TextCut actual;
        std::string_view before;
        std::string_view after;
        bool found;
    };
    // Only the first separator cuts, so "key=value=x" keeps "value=x" together. The found flag is
    // needed because an empty remainder is ambiguous: "a=" has a separator, "novalue" has none,
    // and both leave nothing after it.
    const std::vector<Row> rows = {
        {SplitFirst("key=value=x", '='), "key", "value=x", true},
        {SplitFirst("novalue", '='), "novalue", "", false},
        {SplitFirst("=x", "="), "", "x", true},
        {SplitFirst("a=", '='), "a", "", true},
        {SplitFirst("a->b->c", "->"), "a", "b->c", true},
        {SplitFirst("ab", ""), "ab", "", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].actual.before, rows[i].before) << "row " << i;
        EXPECT_EQ(rows[i].actual.after, rows[i].after) << "row " << i;
        EXPECT_EQ(rows[i].actual.found, rows[i].found) << "row " << i;
    }
}

TEST(TextStrings, ReplaceJoinAndAffixes) {
    EXPECT_EQ(Replace("aaa", "a", "bb"), "bbbbbb");
    // Replaced text is not searched again: the two pairs each become "a", and the resulting "aa"
    // is left alone.
    EXPECT_EQ(Replace("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abab", "ab", ""), "");
    // An empty search string matches nowhere, so the text comes back unchanged.
    EXPECT_EQ(Replace("x", "", "y"), "x");
    EXPECT_EQ(Replace("{name} и {name}", "{name}", "Кот"), "Кот и Кот");

    EXPECT_EQ(Join(Parts{}, ","), "");
    EXPECT_EQ(Join(Parts{"a"}, ","), "a");
    // Empty parts still get their separators, which keeps the number of parts recoverable.
    EXPECT_EQ(Join(Parts{"a", "", "b"}, ", "), "a, , b");

    EXPECT_TRUE(StartsWith("Managers.Bonus", "Managers."));
    EXPECT_FALSE(StartsWith("Man", "Managers."));
    EXPECT_TRUE(EndsWith("level.json", ".json"));
    EXPECT_TRUE(EndsWith("x", ""));
    EXPECT_FALSE(EndsWith("json", ".json"));
}

TEST(TextStrings, EqualsIgnoreCase) {
    EXPECT_TRUE(EqualsIgnoreCase("НАЗАД", "назад"));
    EXPECT_TRUE(EqualsIgnoreCase("Ёлка", "ёЛКА"));
    EXPECT_TRUE(EqualsIgnoreCase("Cave Paws", "cAVE pAWS"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(EqualsIgnoreCase("a", "ab"));
    // Letters are compared one for one, so "ß" does not expand to "SS".
    EXPECT_FALSE(EqualsIgnoreCase("Straße", "STRASSE"));
    // These are two different letters, not two cases of one.
    EXPECT_FALSE(EqualsIgnoreCase("е", "ё"));
}

} // namespace
} // namespace engine::text
