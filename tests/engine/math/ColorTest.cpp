/*
 * Pins down how Color converts to and from hex text and how it blends and tints. FromHex reports
 * success through its return value and writes the colour to its second argument; ToHex writes
 * eight digits that FromHex can read back. The parsing cases expect each channel to be its byte
 * divided by 255.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace {

using engine::Color;

TEST(MathColor, FromHexReadsSixOrEightDigitsWithOrWithoutHash) {
    const struct {
        const char* text;
        Color expected;
    } cases[] = {{"#FF8000", {1, 128 / 255.0f, 0, 1}},
                 {"ff8000", {1, 128 / 255.0f, 0, 1}},
                 {"#00000080", {0, 0, 0, 128 / 255.0f}},
                 {"0A0B0CFF", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}}};
    for (const auto& c : cases) {
        // Clear differs from each expected colour, so a parse that reports success without writing
        // is caught.
        Color parsed = Color::Clear;
        EXPECT_TRUE(Color::FromHex(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(MathColor, FromHexRefusesMalformedTextAndLeavesTheColourAlone) {
    for (const char* text :
         {"", "#", "FF80", "#FF80000", "GG0000", "#FF8000 ", "FF 800", "##FF8000", "#FF8000FF0"}) {
        // The start value shows that a refused text leaves no partial result behind.
        Color parsed = Color::Magenta;
        EXPECT_FALSE(Color::FromHex(text, parsed)) << '"' << text << '"';
        EXPECT_EQ(parsed, Color::Magenta) << text;
    }
}

TEST(MathColor, ToHexWritesClampedBytesAndRoundTrips) {
    // 0.5 * 255 = 127.5 is written as hex 80, which is 128, so bytes are rounded rather than cut
    // off.
    EXPECT_EQ(Color(1, 0.5f, 0).ToHex(), "#FF8000FF");
    EXPECT_EQ(Color(2, -1, 0, 0).ToHex(), "#FF000000");
    EXPECT_EQ(Color::Clear.ToHex(), "#00000000");
    Color back;
    ASSERT_TRUE(Color::FromHex(Color(0.2f, 0.4f, 0.6f, 0.8f).ToHex(), back));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(MathColor, LerpClampsAndMultiplicationTints) {
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 2), Color::White);
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, -1), Color::Black);
    EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, 0.5f), Color(0.5f, 0, 0.5f, 1));
    // Alpha is blended like the other channels.
    EXPECT_EQ(Color::Lerp(Color::White, Color::Clear, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 0.25f) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::White * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

} // namespace
