/*
 * Runs patterns through Format and compares the resulting text, from brace escapes and default
 * number text to standard and custom specifiers. Most tests are tables handed to ExpectRows, so a
 * new case is usually one more row. The later tests cover refused patterns, which throw
 * std::invalid_argument, and FormatInto, which must give the same text as Format while reusing the
 * caller's string.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::text {
namespace {

// The result is owned, while the expectation is only a view, so it must point at text that
// outlives the row, as the literals here do.
struct Row {
    std::string actual;
    std::string_view expected;
};

// All rows share one assertion, so the row index in the message is what tells which case failed.
// It counts from 0.
void ExpectRows(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].actual, rows[i].expected) << "row " << i;
}

TEST(TextFormat, PlaceholdersAndBraces) {
    const std::string name = "Tom";
    const char* missing = nullptr;
    // Doubled braces are taken in pairs from the left: in "{{{0}}}" the first two give "{", then
    // {0} gives 1, and the last two give "}". An index may have several digits, repeat or come out
    // of order. A null C string formats as empty text, and an empty specifier after the colon
    // means the default form.
    ExpectRows({
        {Format("{0} of {1}", 3, name), "3 of Tom"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{{0}} is {0}", 5), "{0} is 5"},
        {Format("}}{{"), "}{"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("no placeholders"), "no placeholders"},
        {Format("{0}{1}{2}{3}", true, false, std::string_view("v"), std::string("s")), "TrueFalsevs"},
        {Format("[{0}]", missing), "[]"},
        {Format("{0:}", 7), "7"},
        {Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten"},
        {Format("привет, {0}!", "Лапа"), "привет, Лапа!"},
    });
}

TEST(TextFormat, DefaultNumberText) {
    // Plain digits turn into exponent form at 1E+15 on the large side and at 1E-06 on the small
    // side, while 1e-5 is still written out. The exponent has a sign and at least two digits.
    // Floats use their own shortest digits, so 0.1f is "0.1", and negative zero loses its sign.
    ExpectRows({
        {Format("{0}", -42), "-42"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0}", 7u), "7"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 59.94), "59.94"},
        {Format("{0}", 60.0), "60"},
        {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {Format("{0}", 16777216.0f), "16777216"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1.5e20), "1.5E+20"},
        {Format("{0}", 1e-5), "0.00001"},
        {Format("{0}", 1e-6), "1E-06"},
        {Format("{0}", -2.5e-7f), "-2.5E-07"},
        {Format("{0}", 1e-300), "1E-300"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
        {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    });
}

TEST(TextFormat, StandardSpecifiers) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding must follow the
    // shortest decimal digits and not the exact binary value: 1.005 is stored slightly below that
    // number, yet F2 gives 1.01. A result that rounds to zero drops its minus sign. Carries can
    // add a digit and a separator, as 999.5 becoming 1,000. P multiplies by 100 before rounding:
    // 12.345 becomes 1234.5, then 1,235%.
    ExpectRows({
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1), "-1"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N0}", 123), "123"},
        {Format("{0:N0}", -0.4), "0"},
        {Format("{0:N2}", 1234.5678), "1,234.57"},
        {Format("{0:N}", 1234), "1,234.00"},
        {Format("{0:n1}", 999999.96), "1,000,000.0"},
        {Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F0}", 0.5f), "1"},
        {Format("{0:F0}", 0.49), "0"},
        {Format("{0:F0}", 1234567.0), "1234567"},
        {Format("{0:F1}", -1.25), "-1.3"},
        {Format("{0:F1}", 1.15f), "1.2"},
        {Format("{0:F1}", -0.04), "0.0"},
        {Format("{0:F1}", 9.96), "10.0"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F2}", 5), "5.00"},
        {Format("{0:F3}", 0.0001), "0.000"},
        {Format("{0:F0}", 1e20), "100000000000000000000"},
        {Format("{0:F1}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:D2}", 123u), "123"},
        {Format("{0:P0}", 0.5), "50%"},
        {Format("{0:P1}", 0.1234), "12.3%"},
        {Format("{0:P0}", 12.345), "1,235%"},
        {Format("{0:P0}", 1), "100%"},
    });
}

TEST(TextFormat, CustomPatterns) {
    // A 0 forces a digit and a # shows one only if it is significant, so 60.0 under "0.##" loses
    // its point as well, and 0.5 under "#.##" loses its leading zero. A comma between digit marks
    // turns on grouping by thousands. Rounding happens before trailing zeros are dropped: 59.999
    // goes to 60.00 and then to "60".
    ExpectRows({
        {Format("{0:0.##}", 59.94), "59.94"},
        {Format("{0:0.##}", 60.0), "60"},
        {Format("{0:0.##}", 59.999), "60"},
        {Format("{0:0.##}", 0.5), "0.5"},
        {Format("{0:0.##}", 0.005), "0.01"},
        {Format("{0:0.##}", -0.001), "0"},
        {Format("{0:0.##}", 42), "42"},
        {Format("{0:0.00}", 1.5f), "1.50"},
        {Format("{0:0.0#}", 2.0), "2.0"},
        {Format("{0:0}", 2.5), "3"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:#,0}", 1234567), "1,234,567"},
        {Format("{0:#,0}", 0), "0"},
        {Format("{0:#,0.0}", -9876.54), "-9,876.5"},
        {Format("{0:#.##}", 0.5), ".5"},
    });
}

// Argument 0 is an int, 1 a double, 2 a text, 3 a bool; there is no argument 4.
TEST(TextFormat, BadPatternsThrow) {
    // Besides broken braces and indexes, a specifier must suit its argument: D refuses the double,
    // N the text and F the bool. Alignment as in "{0,5}" is not supported, and an index too large
    // for 32 bits must be refused like other bad indexes.
    const std::vector<std::string_view> patterns = {
        "{4}",           "{0",       "{",      "}",      "a}b",    "{}",     "{x}",
        "{-1}",          "{ 0}",     "{0,5}",  "{0{1}}", "{0:X2}", "{0:G}",  "{0:N0x}",
        "{0:N123}",      "{0:0..0}", "{0:0,}", "{0:.}",  "{1:D2}", "{2:N0}", "{3:F1}",
        "{99999999999}",
    };
    for (const std::string_view pattern : patterns)
        EXPECT_THROW(Format(pattern, 1, 2.5, "text", true), std::invalid_argument) << pattern;
}

TEST(TextFormat, ErrorNamesThePattern) {
    try {
        Format("Score: {1}", 10);
        // Without this line the test would pass silently when nothing is thrown. The try block is
        // used because the message itself is examined.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"Score: {1}\""), std::string::npos) << error.what();
    }
}

TEST(TextFormat, FormattingIntoABufferReplacesItsTextAndKeepsItsRoom) {
    std::string line = "an earlier line that was rather longer than the next ones";
    // The first text is longer than the results below, so its buffer has room for them. An
    // unchanged address then shows that the string was refilled in place.
    const auto* storage = line.data();
    const struct {
        const char* pattern;
        int value;
    } cases[] = {{"Added {0} coins", 3}, {"{0:N0} total", 12345}, {"{{{0}}}", -7}, {"no placeholder", 1}};
    for (const auto& c : cases) {
        FormatInto(line, c.pattern, c.value);
        EXPECT_EQ(line, Format(c.pattern, c.value)) << c.pattern;
        EXPECT_EQ(line.data(), storage) << "no new buffer for a line that fits";
    }
    // Only argument 0 is given, so index 1 is refused just as Format refuses it.
    EXPECT_THROW(FormatInto(line, "{1}", 1), std::invalid_argument);
}

} // namespace
} // namespace engine::text
