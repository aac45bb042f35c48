#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::platform {
namespace {

TEST(PlatformBase64, EncodesAndDecodesKnownTexts) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFF\xFE\xFD", "//79"},
        {std::string("\0\0", 2), "AAA="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        const auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
}

TEST(PlatformBase64, EveryByteValueRoundTrips) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(PlatformBase64, RejectsAnythingButTheStrictForm) {
    const std::string rejected[] = {
        "Zg",                    // padding missing
        "Zm8",                   // padding missing
        "Zg=",                   // wrong length
        "Zm9vY",                 // wrong length
        " Zm9",                  // whitespace
        "Zm9\n",                 // line break
        "Zm9vYg==\r\n",          // trailing line break
        "Zm9-",                  // URL-safe alphabet
        "Zm9_",                  // URL-safe alphabet
        "Zm9*",                  // not in any alphabet
        std::string("Zm9\0", 4), // NUL
        "Zg==Zm9v",              // padding in the middle
        "Z=9v",                  // "=" in the middle of a group
        "Zm=v",                  // "=" before a symbol
        "====",                  // nothing but padding
        "Z===",                  // three padding characters
        "Zh==",                  // unused bits set
        "Zm9=",                  // unused bits set
    };
    for (const std::string& text : rejected) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}

} // namespace
} // namespace engine::platform
