/*
 * Runs the settings manager through launches, setter calls and shutdowns, and compares three views
 * of each setting: what the getters return, what the file holds, and what reached the renderer,
 * mixer, screen or input asset. Most tests start from a file written beforehand or from none,
 * launch, and read StoredJson straight after a setter, since setters usually save at once. The
 * exceptions have tests of their own: a language waits for its texts, a resolution is shown on
 * request, and a changed field that no setter saw is saved at teardown. Handlers put on the
 * manager's static events are removed within the test that added them.
 */
#include "SettingsFixture.h"

namespace {

using namespace settings_test;

TEST_F(SettingsTest, FirstLaunchStoresEveryFieldWithItsDefaultAndMarksTheFileLast) {
    const int defaultLevel = RenderSettings::Current().DefaultQualityLevel();
    Launch();

    Json stored = StoredJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    // The type name leads, the 19 fields follow in the order of kFieldKeys, and the mark ends the
    // file, 21 keys in all. Comparing whole lists checks the order as well and would show a
    // binding key as an extra entry.
    std::vector<std::string> expected = {"$type"};
    expected.insert(expected.end(), kFieldKeys.begin(), kFieldKeys.end());
    expected.push_back("HasSettings");
    EXPECT_EQ(keys, expected) << "no binding key; the mark comes after the fields";

    EXPECT_EQ(stored["HasSettings"], true);
    EXPECT_EQ(stored["Localization"], "en");
    EXPECT_EQ(stored["VoiceLocalization"], "en");
    EXPECT_EQ(stored["Brightness"], 1.0);
    EXPECT_EQ(stored["ShakingStrength"], 1.0);
    EXPECT_EQ(stored["MouseSensitivity"], 1.0);
    for (const char* volume : {"MasterVolume", "MusicVolume", "SfxVolume"})
        EXPECT_EQ(stored[volume], 50) << volume;
    for (const char* on : {"CameraTracking", "Subtitles", "Vsync", "PostProcessing", "DepthOfField"})
        EXPECT_EQ(stored[on], true) << on;
    EXPECT_EQ(stored["MusicDisabled"], false);
    for (const char* index : {"AntiAliasing", "ScreenPercentage", "FrameRate"})
        EXPECT_EQ(stored[index], 0) << index;
    EXPECT_EQ(stored["GraphicsQuality"], defaultLevel);
    const Json& resolution = stored["Resolution"];
    EXPECT_EQ(resolution["ScreenMode"], 0);
    EXPECT_EQ(resolution["width"], Screen::Current().CurrentResolution().width);
    EXPECT_EQ(resolution["height"], Screen::Current().CurrentResolution().height);
    EXPECT_EQ(resolution["RefreshRate"]["numerator"], 60);
    EXPECT_EQ(resolution["RefreshRate"]["denominator"], 1);
    EXPECT_EQ(resolution["RefreshRate"]["value"], 60.0);

    EXPECT_FLOAT_EQ(RenderSettings::Current().RenderScale(), 1.0f) << "index 0 is native size";
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), DecibelsOf(50));
    // The closing message of the run over all settings is logged at error level; finding it shows
    // that the run reached its end.
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "ApplyAllSettings end"));
}

// Files written by another program: plain JSON, or enciphered with type names on the store and
// its records. Stored keys survive a launch, missing ones keep their defaults.
TEST_F(SettingsTest, KeysMissingFromTheFileKeepTheirDefaults) {
    // The type names belong to another program and must not stop the load. The stored value 12.5
    // disagrees with 60000/1001, so the checks below can tell which of the two is believed.
    const std::string typed = R"({"$type": "Other.Store, Other", "HasSettings": true, "MasterVolume": 77,
      "Localization": "ru", "Resolution": {"$type": "Other.Resolution, Other", "ScreenMode": 3,
      "RefreshRate": {"$type": "Other.Ratio, Other", "numerator": 60000, "denominator": 1001,
                      "value": 12.5}, "width": 1280, "height": 720}})";
    struct Row {
        const char* form;
        std::string file;
        int width;
        unsigned numerator;
    };
    // The plain row has no Resolution, so the current screen supplies its expected width and rate;
    // the enciphered row brings its own.
    const Row rows[] = {
        {"plain", R"({"HasSettings": true, "MasterVolume": 77, "Localization": "ru"})",
         Screen::Current().CurrentResolution().width,
         Screen::Current().CurrentResolution().refreshRate.numerator},
        {"enciphered with type names", Encipher(typed), 1280, 60000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        WriteSettings(row.file);
        auto& settings = Launch();

        EXPECT_EQ(settings.GetVolume(AudioChannelType::Master), 77);
        EXPECT_EQ(settings.GetLocalization(), "ru");
        EXPECT_FLOAT_EQ(settings.GetBrightness(), 1.0f);
        EXPECT_EQ(settings.GetVolume(AudioChannelType::Music), 50);
        EXPECT_EQ(settings.GetVolume(AudioChannelType::Effect), 50);
        EXPECT_EQ(settings.GetVoiceLocalization(), "en");
        EXPECT_TRUE(settings.GetPlayerCameraTracking());
        EXPECT_EQ(settings.GetGraphicsQuality(), RenderSettings::Current().DefaultQualityLevel());
        EXPECT_EQ(settings.GetScreenWidth(), row.width);
        EXPECT_FLOAT_EQ(Decibels("MasterVolume"), DecibelsOf(77));
        EXPECT_FLOAT_EQ(Decibels("MusicVolume"), DecibelsOf(50));

        world.StepFrames(5); // the language load finishes
        // Teardown writes the full set, so the keys that the file lacked appear now. It also turns
        // the plain file into an enciphered one, the only form StoredJson accepts.
        Quit();
        Json stored = StoredJson();
        // StoredJson returns an empty object for an unreadable file, and the key of begin() must
        // not be read then.
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored.begin().key(), "$type");
        EXPECT_EQ(stored["HasSettings"], true);
        EXPECT_EQ(stored["MasterVolume"], 77);
        EXPECT_EQ(stored["Localization"], "ru");
        EXPECT_EQ(stored["Brightness"], 1.0);
        for (const auto& key : kFieldKeys)
            EXPECT_TRUE(stored.contains(key)) << key;
        EXPECT_EQ(stored["Resolution"]["width"], row.width);
        // The ratio decides; the hertz figure a file carries is rewritten from it.
        const Json& ratio = stored["Resolution"]["RefreshRate"];
        // For the enciphered row the ratio stays 60000/1001 and the value becomes about 59.94 in
        // place of 12.5.
        EXPECT_EQ(ratio["numerator"], row.numerator);
        EXPECT_DOUBLE_EQ(ratio["value"].get<double>(),
                         ratio["numerator"].get<double>() / ratio["denominator"].get<double>());
        fs::remove(SettingsFile());
    }
}

TEST_F(SettingsTest, StoredBindingsOfTheInputAssetAreTakenAndOtherKeysIgnored) {
    // The spliced text holds three bindings: the keyboard one of the input asset, its mouse one,
    // and an id that the asset does not have. Only the first may take effect.
    WriteSettings(std::string(R"({"HasSettings": true, ")") + kLeftKey + R"(": "<Keyboard>/a", ")" +
                  kLeftMouse +
                  R"(": "<Mouse>/rightButton", "aaaaaaaa-0000-4000-8000-000000000000": "<Keyboard>/b"})");
    auto& settings = Launch();

    const auto left = *engine::platform::Guid::Parse(kLeftKey);
    ASSERT_EQ(settings.GetDefaultKeyboardBinding().size(), 1u) << "keyboard bindings only";
    // The default map keeps the path from the asset, while the current map takes the stored one.
    EXPECT_EQ(settings.GetDefaultKeyboardBinding().at(left), "<Keyboard>/leftArrow");
    ASSERT_EQ(settings.GetKeyboardBinding().size(), 1u);
    EXPECT_EQ(settings.GetKeyboardBinding().at(left), "<Keyboard>/a");
    auto* input = engine::toolkit::Managers::Find<Managers::InputManager>();
    const auto* action = input->PlayerInput()->Asset()->FindMap("Player")->FindAction("LeftPress");
    // Index 0 is the keyboard binding and 1 the mouse binding, in the order of kInput. The stored
    // mouse path leaves the action unchanged.
    EXPECT_EQ(action->BindingAt(0).ActivePath(), "<Keyboard>/a");
    EXPECT_EQ(action->BindingAt(1).ActivePath(), "<Mouse>/leftButton");
}

TEST_F(SettingsTest, AFailingStartStepLeavesTheOtherStepsApplied) {
    WriteSettings(R"({"HasSettings": true, "FrameRate": 3, "SfxVolume": 20, "Brightness": 0.25})");
    // Both handlers must be added before Launch, because the first frame inside it applies the
    // settings and raises the events.
    const auto token =
        SettingsManager::OnPostProcessingChanged.Add([](bool) { throw std::runtime_error("volume gone"); });
    // A value the file does not hold, so it would still be here if the event were never raised.
    float brightness = -1.0f;
    const auto brightnessToken =
        SettingsManager::OnBrightnessChanged.Add([&](float value) { brightness = value; });
    Launch();
    // The events are static and one handler writes to a local variable, so both have to be removed
    // before the test ends.
    SettingsManager::OnPostProcessingChanged.Remove(token);
    SettingsManager::OnBrightnessChanged.Remove(brightnessToken);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "volume gone")) << "logged with its message alone";
    // Index 3 stands for 240 frames a second. This, the brightness and the effects volume show
    // that one throwing handler stops neither the remaining steps nor the closing message.
    EXPECT_EQ(RenderSettings::Current().TargetFrameRate(), 240);
    EXPECT_FLOAT_EQ(brightness, 0.25f);
    EXPECT_FLOAT_EQ(Decibels("EffectVolume"), DecibelsOf(20));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "ApplyAllSettings end"));
}

TEST_F(SettingsTest, IndexSettingsMapToRendererValues) {
    auto& settings = Launch();
    auto& render = RenderSettings::Current();
    struct Row {
        int index;
        int samples;
        int frameRate;
    };
    // Indices 4 and -1 lie outside the tables and fall back to the values of index 0, 1 sample and
    // 30 frames. The index is still stored as given, so the file can hold a number that has no
    // entry.
    for (const Row& row :
         {Row{0, 1, 30}, Row{1, 2, 60}, Row{2, 4, 120}, Row{3, 8, 240}, Row{4, 1, 30}, Row{-1, 1, 30}}) {
        SCOPED_TRACE(row.index);
        settings.SetAntiAliasing(row.index);
        settings.SetFrameRate(row.index);
        EXPECT_EQ(render.MsaaSamples(), row.samples);
        EXPECT_EQ(render.TargetFrameRate(), row.frameRate);
        EXPECT_EQ(StoredJson()["AntiAliasing"], row.index);
        EXPECT_EQ(StoredJson()["FrameRate"], row.index);
    }
    // Each index takes off another tenth: 0 gives 1.0 and 5 gives 0.5. The buffer scales must
    // follow the render scale in both directions.
    const float scales[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
    for (int index = 0; index < 6; ++index) {
        settings.SetScreenPercentage(index);
        EXPECT_FLOAT_EQ(render.RenderScale(), scales[index]) << index;
        EXPECT_FLOAT_EQ(render.BufferWidthScale(), scales[index]) << index;
        EXPECT_FLOAT_EQ(render.BufferHeightScale(), scales[index]) << index;
        EXPECT_EQ(StoredJson()["ScreenPercentage"], index);
    }
    // Unlike the two settings above, this one rejects an unknown index with an exception before
    // changing anything, so index 5 and its scale 0.5 from the loop remain.
    for (int bad : {6, -1}) {
        EXPECT_THROW(settings.SetScreenPercentage(bad), std::out_of_range);
        EXPECT_FLOAT_EQ(render.RenderScale(), 0.5f) << "nothing applied";
        EXPECT_EQ(settings.GetScreenPercentage(), 5) << "nothing stored";
    }
}

TEST_F(SettingsTest, AntiAliasingNeedsPipelineSettings) {
    auto& settings = Launch();
    settings.SetAntiAliasing(2);
    // The replacement level names no pipeline settings, which leaves anti-aliasing nothing to act
    // on.
    ASSERT_TRUE(RenderSettings::Current().ParseQualityLevels(R"({"levels": [{"name": "Bare"}]})", "test"));
    settings.SetAntiAliasing(3);
    // Memory and file part ways here: the getter gives the new 3, the renderer reports 1 sample,
    // and the file keeps the 2 saved before the switch.
    EXPECT_EQ(settings.GetAntiAliasing(), 3);
    EXPECT_EQ(RenderSettings::Current().MsaaSamples(), 1);
    EXPECT_EQ(StoredJson()["AntiAliasing"], 2) << "not saved without pipeline settings";
}

TEST_F(SettingsTest, AQualityLevelKeepsThePlayersRendererChoices) {
    auto& settings = Launch();
    // Each choice differs from what level 0 brings, so a value taken over from the level would
    // show in the checks below.
    settings.SetAntiAliasing(3);
    settings.SetScreenPercentage(5);
    settings.SetVsync(false);
    settings.SetFrameRate(3);
    std::vector<int> raised;
    const auto token = SettingsManager::OnQualityChanged.Add([&](int level) { raised.push_back(level); });
    settings.SetQualityLevel(0); // "Low": 1 sample, scale 0.75, v-sync, 30 frames a second
    SettingsManager::OnQualityChanged.Remove(token);

    auto& render = RenderSettings::Current();
    // Exactly one event, carrying the new level's index.
    EXPECT_EQ(raised, std::vector<int>{0});
    EXPECT_EQ(render.QualityLevelIndex(), 0);
    // Index 3 means 8 samples and 240 frames, and index 5 scale 0.5. The player's choices have to
    // win over the level's own values, so they must be in force after the level is set.
    EXPECT_EQ(render.MsaaSamples(), 8);
    EXPECT_FLOAT_EQ(render.RenderScale(), 0.5f);
    EXPECT_EQ(render.VSyncCount(), 0);
    EXPECT_EQ(render.TargetFrameRate(), 240);
    EXPECT_EQ(StoredJson()["GraphicsQuality"], 0);
}

TEST_F(SettingsTest, VolumesAreClampedStoredAndApplied) {
    auto& settings = Launch();
    struct Row {
        int asked;
        int kept;
    };
    // Volumes run from 0 to 100: 150 is cut to 100, -5 is raised to 0, and 70 passes unchanged.
    // Getter, file and mixer must all show the clamped number.
    for (const Row& row : {Row{150, 100}, Row{-5, 0}, Row{70, 70}}) {
        SCOPED_TRACE(row.asked);
        settings.SetMasterVolume(row.asked);
        settings.SetMusicVolume(row.asked);
        settings.SetEffectsVolume(row.asked);
        Json stored = StoredJson();
        // File key and mixer parameter are listed separately because they differ for effects:
        // SfxVolume in the file, EffectVolume in the mixer.
        for (auto [channel, key, parameter] :
             {std::tuple{AudioChannelType::Master, "MasterVolume", "MasterVolume"},
              std::tuple{AudioChannelType::Music, "MusicVolume", "MusicVolume"},
              std::tuple{AudioChannelType::Effect, "SfxVolume", "EffectVolume"}}) {
            EXPECT_EQ(settings.GetVolume(channel), row.kept) << key;
            EXPECT_EQ(stored[key], row.kept) << key;
            EXPECT_FLOAT_EQ(Decibels(parameter), DecibelsOf(row.kept)) << parameter;
        }
    }
    // Volumes are clamped, but a channel that does not exist is an error.
    for (int bad : {3, -1})
        EXPECT_THROW(settings.GetVolume(static_cast<AudioChannelType>(bad)), std::out_of_range);
}

TEST_F(SettingsTest, TheMusicToggleMutesTheChannelAndKeepsTheVolume) {
    auto& settings = Launch();
    // True means music off. The mixer goes to the level of volume 0 while the stored volume of 50
    // is left alone.
    settings.SetMusicToggle(true);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), DecibelsOf(0));
    EXPECT_EQ(settings.GetVolume(AudioChannelType::Music), 50);
    EXPECT_TRUE(settings.IsMusicDisabled());

    settings.SetMusicVolume(70);
    EXPECT_EQ(settings.GetVolume(AudioChannelType::Music), 70);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), DecibelsOf(0)) << "still muted";

    settings.SetMusicToggle(false);
    // Unmuting brings back the volume set last, the 70 chosen while muted, and not the 50 from
    // before the mute.
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), DecibelsOf(70));
    EXPECT_EQ(StoredJson()["MusicDisabled"], false);
    EXPECT_EQ(StoredJson()["MusicVolume"], 70);

    settings.SetMusicToggle(true);
    // The restart makes a new mixer, so the mute can only come from the saved file. It also
    // destroys the manager behind settings, which must not be used from here on.
    Launch();
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), DecibelsOf(0)) << "muted again after a restart";
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndReplacedByDefaults) {
    // The text is neither JSON nor one Base64 line: it contains spaces, and '=' stands in its
    // middle.
    const std::string damaged = "QUJDRA==not a settings file";
    WriteSettings(damaged);
    auto& settings = Launch();

    EXPECT_EQ(settings.GetVolume(AudioChannelType::Master), 50);
    EXPECT_EQ(StoredJson()["HasSettings"], true);
    // The bad file must survive byte for byte under a new name that starts with the old one,
    // exactly once, while a fresh file takes its place.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(world.DataFolder()))
        if (entry.path().filename().string().starts_with("settings.data.unreadable-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), damaged);
}

TEST_F(SettingsTest, TheResolutionIsStoredAndOnlyApplyResolutionShowsIt) {
    RecordingScreen screen;
    // Installed before Launch so that the settings meet the recording display from the start.
    Screen::Current().UseBackend(&screen);
    auto& settings = Launch();
    // Discards whatever the launch itself asked of the display, so that only requests made by the
    // setters would be counted.
    screen.requests.clear();

    settings.SetScreen(1280, 720);
    settings.SetScreenMode(ScreenMode::Windowed);
    settings.SetRefreshRate({60000, 1001});
    EXPECT_TRUE(screen.requests.empty());
    // The rate is logged in hertz: 60000/1001 is 59.94.
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "SetResolution 1280x720 Windowed 59.94"));
    Json stored = StoredJson()["Resolution"];
    EXPECT_EQ(stored["width"], 1280);
    // Windowed is stored as the number 3.
    EXPECT_EQ(stored["ScreenMode"], 3);
    EXPECT_EQ(stored["RefreshRate"]["numerator"], 60000);

    settings.ApplyResolution();
    ASSERT_EQ(screen.requests.size(), 1u);
    EXPECT_EQ(screen.requests[0].width, 1280);
    EXPECT_EQ(screen.requests[0].mode, ScreenMode::Windowed);
    EXPECT_EQ(screen.requests[0].refreshRate, (engine::render::RefreshRatio{60000, 1001}));

    // A refused change falls back to the display's own resolution in a window.
    screen.requests.clear();
    // The list was emptied just above, so the next request is the first one and is refused, while
    // the second is accepted.
    screen.refuse = true;
    settings.SetScreenMode(ScreenMode::ExclusiveFullScreen);
    settings.ApplyResolution();
    ASSERT_EQ(screen.requests.size(), 2u);
    // The fallback takes 800 and 50/1 from the display's current resolution, not the 1280 and
    // 60000/1001 that were asked for.
    EXPECT_EQ(screen.requests[1].width, 800);
    EXPECT_EQ(screen.requests[1].mode, ScreenMode::Windowed);
    EXPECT_EQ(screen.requests[1].refreshRate, (engine::render::RefreshRatio{50, 1}));
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "the display refused"));
}

TEST_F(SettingsTest, TeardownSavesEverySettingButNeverBeforeTheyWereLoaded) {
    WriteSettings(R"({"HasSettings": true, "MasterVolume": 77})");
    // Stopped before its first frame: nothing was read, so nothing may be written back.
    Launch(false).SetEnabled(false);
    // The file is parsed as plain JSON without deciphering. Any save would have replaced it with
    // the enciphered form, so a successful parse shows that the file was not rewritten.
    EXPECT_EQ(Json::parse(Read(SettingsFile()))["MasterVolume"], 77);

    auto& settings = Launch();
    // Writes the field directly instead of calling a setter, so only the save at teardown can
    // carry 2.5 into the file.
    settings.gameSettings.MouseSensitivity = 2.5f;
    Quit();
    EXPECT_EQ(StoredJson()["MouseSensitivity"], 2.5);
    EXPECT_EQ(StoredJson()["MasterVolume"], 77);
}

TEST_F(SettingsTest, ALanguageIsSavedOnceItsTextsAreLoaded) {
    auto& settings = Launch();
    // Lets the language load begun by the launch finish, so that it does not mix with the change
    // below.
    world.StepFrames(5);
    settings.SetLocalization("ru");
    EXPECT_EQ(settings.GetLocalization(), "ru");
    // The getter gives the new language at once, but the file still names the old one until the
    // load has finished, so stopping in between would leave a language whose texts had loaded.
    EXPECT_EQ(StoredJson()["Localization"], "en") << "not before the texts are in place";
    world.StepFrames(5);
    EXPECT_EQ(StoredJson()["Localization"], "ru");
    // The language manager must have switched too; it answers with the language's own name for
    // itself.
    EXPECT_EQ(engine::toolkit::Managers::Find<Managers::LocalizationManager>()->GetLanguageByKey(),
              "Русский");
}

} // namespace
