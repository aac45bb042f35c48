/*
 * Checks how render settings take their quality levels from JSON and answer for the level in
 * force. The tests either keep the built-in level, load the levels shipped with the content or
 * parse a short text, then change values through the settings or the current level's pipeline and
 * read them back. Values out of range are expected to be brought into range, and the log captured
 * by the test world shows which of these cases are reported.
 */
#include "engine/render/RenderSettings.h"
#include "engine/assets/Assets.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using engine::render::RenderSettings;

// GoogleTest builds a new fixture for each test, so a level or value set in one test does not
// reach the next.
class RenderSettingsTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world; // captures the log
    RenderSettings settings;

    void LoadContentLevels() {
        // A failed ASSERT leaves only this helper: the calling test goes on with the settings as
        // they are.
        ASSERT_TRUE(settings.LoadQualityLevels(engine::Assets::ContentRoot() / "config" / "quality.json"));
    }
};

TEST_F(RenderSettingsTest, WithoutConfigurationOneDefaultLevelDrawsPlainly) {
    EXPECT_EQ(settings.QualityLevelCount(), 1);
    ASSERT_NE(settings.Pipeline(), nullptr);
    EXPECT_EQ(settings.MsaaSamples(), 1);
    EXPECT_EQ(settings.RenderScale(), 1.0f);
    EXPECT_EQ(settings.VSyncCount(), 1);
    EXPECT_EQ(settings.TargetFrameRate(), -1);
}

TEST_F(RenderSettingsTest, TheContentDefinesFourLevelsStartingAtHigh) {
    LoadContentLevels();
    EXPECT_EQ(settings.QualityLevelNames(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    EXPECT_EQ(settings.DefaultQualityLevel(), 2);
    // Loading also selects the default level at once. Levels count from zero, so 2 is "High".
    EXPECT_EQ(settings.QualityLevelIndex(), 2);
    EXPECT_EQ(settings.MsaaSamples(), 4);
}

TEST_F(RenderSettingsTest, ALevelBringsItsOwnDefaultsBack) {
    LoadContentLevels();
    // These changes are made while "High" is in force. The checks after the switch show that none
    // of them carries over to the new level, not even the buffer scale.
    settings.Pipeline()->SetMsaaSamples(8);
    settings.Pipeline()->SetRenderScale(0.5f);
    settings.ResizeBuffers(0.5f, 0.5f);
    settings.SetVSyncCount(0);

    settings.SetQualityLevel(0);
    EXPECT_EQ(settings.MsaaSamples(), 1);
    EXPECT_EQ(settings.RenderScale(), 0.75f);
    EXPECT_EQ(settings.VSyncCount(), 1);
    EXPECT_EQ(settings.TargetFrameRate(), 30);
    EXPECT_EQ(settings.BufferWidthScale(), 1.0f);

    settings.SetQualityLevel(9);
    // An index past the end selects the last of the four levels and logs a warning, rather than
    // leaving level 0 in force.
    EXPECT_EQ(settings.QualityLevelIndex(), 3);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Warning, "Quality level 9 does not exist"));
}

TEST_F(RenderSettingsTest, SampleCountsRoundDownToWhatMultisamplingTakes) {
    // Each pair is the count asked for and the count stored: 3 falls to 2, 7 to 4, anything below
    // 1 becomes 1 and 16 stops at 8.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2},
                                         {4, 4},  {7, 4}, {8, 8}, {16, 8}};
    for (const auto& [asked, stored] : cases) {
        settings.Pipeline()->SetMsaaSamples(asked);
        EXPECT_EQ(settings.MsaaSamples(), stored) << asked;
    }
}

TEST_F(RenderSettingsTest, MultisamplingIsCutToTheDeviceLoggedOnceAndTheRequestKept) {
    settings.Pipeline()->SetMsaaSamples(8);
    EXPECT_EQ(settings.EffectiveMsaaSamples(4), 4);
    // Asked a second time with the same limit, so that the count of one warning below proves the
    // cut is not logged on each call.
    EXPECT_EQ(settings.EffectiveMsaaSamples(4), 4);
    EXPECT_EQ(settings.MsaaSamples(), 8);
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 1u);
    // The full 8 come back on a device that allows them, because the cut limited the answer and
    // not the stored request.
    EXPECT_EQ(settings.EffectiveMsaaSamples(8), 8);
    settings.Pipeline()->SetMsaaSamples(2);
    // The request of 2 is below the device's 4, so nothing is cut and the warning count stays at
    // one.
    EXPECT_EQ(settings.EffectiveMsaaSamples(4), 2);
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 1u);
}

TEST_F(RenderSettingsTest, RenderScaleAndBufferScalesStayInRange) {
    settings.Pipeline()->SetRenderScale(0.6f);
    EXPECT_EQ(settings.RenderScale(), 0.6f);
    settings.Pipeline()->SetRenderScale(0.0f);
    // The scale has a lower bound of 0.1, so a request for zero still leaves something to draw
    // into.
    EXPECT_EQ(settings.RenderScale(), 0.1f);
    settings.ResizeBuffers(0.4f, 2.0f);
    EXPECT_EQ(settings.BufferWidthScale(), 0.4f);
    EXPECT_EQ(settings.BufferHeightScale(), 1.0f);
}

TEST_F(RenderSettingsTest, ALevelWithoutPipelineSettingsHasNone) {
    ASSERT_TRUE(settings.ParseQualityLevels(
        R"({"levels": [{"name": "Plain"}, {"name": "Fancy", "vSync": false, "pipeline": {"msaaSamples": 2}}],
            "defaultLevel": "Plain"})",
        "test"));
    // The pointer can be null while a level is in force, so callers must check it. The plain
    // getters still answer, with one sample and full scale.
    EXPECT_EQ(settings.Pipeline(), nullptr);
    EXPECT_EQ(settings.MsaaSamples(), 1);
    EXPECT_EQ(settings.RenderScale(), 1.0f);
    settings.SetQualityLevel(1);
    ASSERT_NE(settings.Pipeline(), nullptr);
    EXPECT_EQ(settings.MsaaSamples(), 2);
    EXPECT_EQ(settings.VSyncCount(), 0);
}

TEST_F(RenderSettingsTest, ABadFileIsLoggedAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{"},
        {"no levels", R"({"levels": []})"},
        {"nameless level", R"({"levels": [{"vSync": true}]})"},
        {"unknown member", R"({"levels": [{"name": "A", "msaa": 2}]})"},
        {"bad pipeline", R"({"levels": [{"name": "A", "pipeline": {"renderScale": "big"}}]})"},
        {"unknown default", R"({"levels": [{"name": "A"}], "defaultLevel": "B"})"},
    };
    for (const auto& [label, text] : cases) {
        // Cleared for each case, so that an error logged by an earlier text cannot satisfy the
        // check for this one.
        world.Logs().Clear();
        EXPECT_FALSE(settings.ParseQualityLevels(text, "quality.json")) << label;
        EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "Quality levels 'quality.json': "))
            << label;
        // The same settings object goes through all the cases. Level "A" is well formed up to the
        // faulty part in some of them, so this also shows that nothing is taken over from a text
        // that fails later on.
        EXPECT_EQ(settings.QualityLevelNames(), std::vector<std::string>{"Default"}) << label;
    }
}

} // namespace
