#include "SettingsFixture.h"

#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/StoreText.h"

namespace {

using namespace settings_test;
using Vantorel::Structs::GameSettings;
using Vantorel::Structs::KeyboardBindingTable;

// The setting in force under its stored name, as plain JSON: the field list that reads and
// writes the file also picks the field here.
Json InForce(const SettingsManager& settings, std::string_view key) {
    Json out;
    GameSettings::ForEachField(settings.gameSettings, [&](const char* name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (!std::is_same_v<Field, KeyboardBindingTable>) {
            if (key == name) out = engine::serialize::ToPlainJson(field);
        }
    });
    return out;
}

std::string Line(const std::string& key, const std::string& stored, const std::string& used) {
    return "The stored setting " + key + " (" + stored + ") cannot be used; " + used + " is used";
}

// Every field is checked at load: a value the game cannot use is replaced (its default, or the
// nearest value of its range) with one warning, the rest of the start goes on, and the file keeps
// the player's value until the player next changes a setting.
TEST_F(SettingsTest, StoredValuesTheGameCannotUseAreReplacedAndWrittenBackAtTheNextChange) {
    const std::string level = std::to_string(RenderSettings::Current().DefaultQualityLevel());
    const std::string resolution =
        R"({"ScreenMode":0,"RefreshRate":{"numerator":60,"denominator":1,"value":60.0},"width":540,"height":960})";
    struct Row {
        std::string key;
        std::string stored; // the value in the file, as JSON
        std::string used;   // the value in force, as JSON
        std::string warning;
    };
    const Row rows[] = {
        // Indexes outside their tables.
        {"ScreenPercentage", "7", "0", Line("ScreenPercentage", "7", "the default 0")},
        {"ScreenPercentage", "-1", "0", Line("ScreenPercentage", "-1", "the default 0")},
        {"GraphicsQuality", "99", level, Line("GraphicsQuality", "99", "the default " + level)},
        {"AntiAliasing", "4", "0", Line("AntiAliasing", "4", "the default 0")},
        {"FrameRate", "-2", "0", Line("FrameRate", "-2", "the default 0")},
        // Values outside their sliders' ranges.
        {"MasterVolume", "150", "100", Line("MasterVolume", "150", "100")},
        {"SfxVolume", "-5", "0", Line("SfxVolume", "-5", "0")},
        {"Brightness", "7.5", "2.0", Line("Brightness", "7.5", "2.0")},
        {"ShakingStrength", "-0.5", "0.0", Line("ShakingStrength", "-0.5", "0.0")},
        // Languages the game has no texts for, a forged log line among them.
        {"Localization", R"("de")", R"("en")", Line("Localization", R"("de")", R"(the default "en")")},
        {"Localization", R"("en\u001b[2J\n[Error] forged line")", R"("en")",
         Line("Localization", R"("en\u001b[2J\n[Error] forged line")", R"(the default "en")")},
        {"VoiceLocalization", R"("../../ru")", R"("en")",
         Line("VoiceLocalization", R"("../../ru")", R"(the default "en")")},
        // A resolution is taken whole or not at all.
        {"Resolution",
         R"({"ScreenMode":3,"RefreshRate":{"numerator":60,"denominator":0},"width":800,"height":600})",
         resolution,
         Line(
             "Resolution",
             R"({"ScreenMode":3,"RefreshRate":{"numerator":60,"denominator":0,"value":0.0},"width":800,"height":600})",
             "the default " + resolution)},
        {"Resolution",
         R"({"ScreenMode":7,"RefreshRate":{"numerator":60,"denominator":1},"width":800,"height":600})",
         resolution,
         Line(
             "Resolution",
             R"({"ScreenMode":7,"RefreshRate":{"numerator":60,"denominator":1,"value":60.0},"width":800,"height":600})",
             "the default " + resolution)},
        // A key of the wrong kind gives that field's default, not the type's zero.
        {"Vsync", R"("yes")", "true", Line("Vsync", R"("yes")", "the default true")},
        {"CameraTracking", "0", "true", Line("CameraTracking", "0", "the default true")},
        {"MusicVolume", R"("80")", "50", Line("MusicVolume", R"("80")", "the default 50")},
        {"MusicVolume", "1e10", "50", Line("MusicVolume", "10000000000.0", "the default 50")},
        {"Brightness", "[1]", "1.0", Line("Brightness", "[1]", "the default 1.0")},
        {"Localization", "5", R"("en")", Line("Localization", "5", R"(the default "en")")},
        {"Resolution", "[]", resolution, Line("Resolution", "[]", "the default " + resolution)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key + " " + row.stored);
        const std::string others = row.key == "FrameRate" ? "" : R"("FrameRate": 2, )";
        WriteSettings(R"({"HasSettings": true, )" + others + "\"" + row.key + "\": " + row.stored + "}");
        world.Logs().Clear();
        auto& settings = Launch();

        std::vector<std::string> warnings;
        for (const auto& entry : world.Logs().Entries())
            if (entry.level == LogLevel::Warning) warnings.push_back(entry.text);
        EXPECT_EQ(warnings, std::vector<std::string>{row.warning});
        EXPECT_EQ(InForce(settings, row.key), Json::parse(row.used));
        if (row.key != "FrameRate") {
            EXPECT_EQ(RenderSettings::Current().TargetFrameRate(), 120) << "later steps still ran";
        }
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "ApplyAllSettings end"));

        world.StepFrames(5); // a language load finishes and saves its key
        EXPECT_EQ(StoredJson()[row.key], Json::parse(row.stored)) << "written back only at a change";
        settings.SetCameraTracking(row.key == "CameraTracking" ? true : false);
        EXPECT_EQ(engine::serialize::StripTypeNames(StoredJson()[row.key]), Json::parse(row.used));
        Quit();
        fs::remove(SettingsFile());
    }
}

TEST_F(SettingsTest, TeardownKeepsTheStoredValueOfACorrectedSettingTheSameLaunchDidNotChange) {
    WriteSettings(R"({"HasSettings": true, "MasterVolume": 150, "MusicVolume": 30})");
    auto& settings = Launch();
    EXPECT_EQ(settings.GetVolume(AudioChannelType::Master), 100);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), DecibelsOf(100)) << "the corrected value is applied";
    Quit();
    EXPECT_EQ(StoredJson()["MasterVolume"], 150);
    EXPECT_EQ(StoredJson()["MusicVolume"], 30);

    Launch().SaveAllSettings();
    EXPECT_EQ(StoredJson()["MasterVolume"], 100) << "saving everything is a change of the player's";
}

} // namespace
