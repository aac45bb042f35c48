#include "engine/platform/AppConfig.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

std::string ConfigText(const std::string& saltMember) {
    return R"({"productName": "Cave Paws", )" + saltMember +
           R"(, "advertUnitId": "ca-app-pub-0000000000000000/1111111111"})";
}

TEST(PlatformAppConfig, ShippedConfigLoads) {
    testsupport::LogCapture log;
    const auto config =
        AppConfig::Load(std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content/config/app.json");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->ProductName(), "Cave Paws");
    EXPECT_TRUE(AppConfig::IsValidSaveSalt(config->SaveSalt()));
    EXPECT_FALSE(config->AdvertUnitId().empty());
    EXPECT_TRUE(log.Sink().Entries().empty());
}

TEST(PlatformAppConfig, ReadsTheThreeSettingsSilently) {
    testsupport::LogCapture log;
    const auto config = AppConfig::Parse(ConfigText(R"("saveSalt": "0123456789abcdefghijklmn")"), "app.json");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->ProductName(), "Cave Paws");
    EXPECT_EQ(config->SaveSalt(), "0123456789abcdefghijklmn");
    EXPECT_EQ(config->AdvertUnitId(), "ca-app-pub-0000000000000000/1111111111");
    EXPECT_TRUE(log.Sink().Entries().empty());
}

TEST(PlatformAppConfig, BadSaltFailsWithoutQuotingIt) {
    struct Case {
        const char* name;
        std::string salt;
        std::string text;
    };
    const Case cases[] = {
        {"too short", "abc123def456", ConfigText(R"("saveSalt": "abc123def456")")},
        {"too long", "0123456789abcdefghijklmno", ConfigText(R"("saveSalt": "0123456789abcdefghijklmno")")},
        {"upper case", "0123456789ABCDEFGHIJKLMN", ConfigText(R"("saveSalt": "0123456789ABCDEFGHIJKLMN")")},
        {"not alphanumeric", "0123456789abcdefghijk-m_",
         ConfigText(R"("saveSalt": "0123456789abcdefghijk-m_")")},
        {"not ASCII", "0123456789abcdefghijkl\xC3\xA9",
         ConfigText("\"saveSalt\": \"0123456789abcdefghijkl\xC3\xA9\"")},
        // The JSON library's own message would quote the unterminated text.
        {"unterminated", "q7w8e9r0t1y2u3i4o5p6a7s8",
         R"({"productName": "Cave Paws", "saveSalt": "q7w8e9r0t1y2u3i4o5p6a7s8)"},
        // A number too large for a double is not a parse error to the JSON library: it used to
        // escape as an exception and end the game.
        {"number overflow after the salt", "q7w8e9r0t1y2u3i4o5p6a7s8",
         R"({"productName": "Cave Paws", "saveSalt": "q7w8e9r0t1y2u3i4o5p6a7s8", "advertUnitId": "x", "n": 1e999})"},
        {"number overflow before the salt", "q7w8e9r0t1y2u3i4o5p6a7s8",
         R"({"productName": "Cave Paws", "n": [-1e999], "saveSalt": "q7w8e9r0t1y2u3i4o5p6a7s8"})"},
        {"missing", "", ConfigText(R"("other": 1)")},
        {"not a text", "", ConfigText(R"("saveSalt": 123456789012345678901234)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_FALSE(AppConfig::Parse(c.text, "content/config/app.json").has_value());
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.AnyContains("content/config/app.json"));
        if (!c.salt.empty()) {
            EXPECT_FALSE(log.AnyContains(c.salt));
        }
    }
}

TEST(PlatformAppConfig, OtherSettingsAreRequired) {
    const std::string salt = R"("saveSalt": "0123456789abcdefghijklmn")";
    const std::string texts[] = {
        "[]",
        "{" + salt + R"(, "advertUnitId": "x"})",
        R"({"productName": "", )" + salt + R"(, "advertUnitId": "x"})",
        R"({"productName": "Cave Paws", )" + salt + "}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        testsupport::LogCapture log;
        EXPECT_FALSE(AppConfig::Parse(text, "app.json").has_value());
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1u);
    }
}

TEST(PlatformAppConfig, MissingFileNamesThePath) {
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    const auto path = folder.Path() / "absent.json";
    EXPECT_FALSE(AppConfig::Load(path).has_value());
    EXPECT_TRUE(log.AnyContains(path.string()));
}

} // namespace
} // namespace engine::platform
