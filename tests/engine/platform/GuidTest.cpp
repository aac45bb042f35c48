#include "engine/platform/Guid.h"

#include <gtest/gtest.h>

#include <regex>

namespace engine::platform {
namespace {

TEST(PlatformGuid, RandomIsVersion4InLowerCaseText) {
    const Guid guid = Guid::NewRandom();
    const std::string text = guid.ToString();
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << text;
    EXPECT_EQ(guid.Version(), 4);
    EXPECT_FALSE(guid.IsEmpty());
    EXPECT_NE(guid, Guid::NewRandom());
}

TEST(PlatformGuid, ParseReadsItsOwnTextInEitherCase) {
    const Guid guid = Guid::NewRandom();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);

    const auto upper = Guid::Parse("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0");
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(upper->ToString(), "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
    EXPECT_EQ(upper->Data()[0], 0x0F);
    EXPECT_EQ(upper->Data()[15], 0xF0);
}

TEST(PlatformGuid, ParseRejectsOtherForms) {
    const char* rejected[] = {
        "",
        "0f1e2d3c4b5a49688776a5b4c3d2e1f0",       // no dashes
        "{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0}", // braces
        "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f",    // short
        "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f00",  // long
        "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1fg",   // not hex
        "0f1e2d3c4-b5a-4968-8776-a5b4c3d2e1f0",   // dash misplaced
        " f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0",   // blank
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::Parse(text).has_value());
    }
}

TEST(PlatformGuid, EmptyIsAllZero) {
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_EQ(Guid(), Guid::Empty());
}

} // namespace
} // namespace engine::platform
