// The general, audio and graphics tabs on the committed settings page: every control hands its
// change to the settings, which store it, and a restart shows what was stored.
#include "tests/game/ui/SettingsTabsFixture.h"

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/settings/AudioTabController.h"
#include "game/ui/settings/ControlsTabController.h"
#include "game/ui/settings/GeneralTabController.h"
#include "game/ui/settings/GraphicsTabController.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::ui::DisplayMode;
using engine::ui::Dropdown;
using engine::ui::Label;
using engine::ui::Slider;
using engine::ui::SliderInt;
using engine::ui::Toggle;
using Managers::AudioChannelType;
using Managers::SettingsManager;
using settings_tabs_test::DataFolder;
using settings_tabs_test::Session;
namespace Tabs = UI::Global::Controllers::SettingsControllers;

enum class Pane { General, Audio, Graphics, Controls };

void OpenPane(Session& game, Pane pane) {
    switch (pane) {
    case Pane::General:
        game.Open<Tabs::GeneralTabController>("generalContent");
        break;
    case Pane::Audio:
        game.Open<Tabs::AudioTabController>("audioContent");
        break;
    case Pane::Graphics:
        game.Open<Tabs::GraphicsTabController>("graphicsContent");
        break;
    case Pane::Controls:
        game.Open<Tabs::ControlsTabController>("controlsContent");
        break;
    }
}

// What the player does with one control, what the settings then hold, and what the control shows.
struct ControlCase {
    const char* name;
    Pane pane;
    std::function<void(Session&)> change;
    std::function<void(const SettingsManager&)> expectStored;
    std::function<void(Session&)> expectShown;
};

std::function<void(Session&)> Click(const char* name) {
    return [name](Session& game) { EXPECT_TRUE(game.Driver().Click(name)) << name; };
}
template <class Control, class Value> std::function<void(Session&)> Set(const char* name, Value value) {
    return [name, value](Session& game) { game.Find<Control>(name)->SetValue(value); };
}
std::function<void(Session&)> Choose(const char* name, int index) {
    return [name, index](Session& game) { game.Find<Dropdown>(name)->SetIndex(index); };
}
template <class Control, class Value> std::function<void(Session&)> Shows(const char* name, Value value) {
    return [name, value](Session& game) { EXPECT_EQ(game.Find<Control>(name)->Value(), value) << name; };
}
std::function<void(Session&)> ShowsIndex(const char* name, int index) {
    return [name, index](Session& game) { EXPECT_EQ(game.Find<Dropdown>(name)->Index(), index) << name; };
}

const std::vector<ControlCase>& ControlCases() {
    static const std::vector<ControlCase> cases = {
        {"camera shake", Pane::General, Set<Slider>("shakingStrengthSlider", 0.25f),
         [](const SettingsManager& s) { EXPECT_FLOAT_EQ(s.GetShakingStrength(), 0.25f); },
         Shows<Slider>("shakingStrengthSlider", 0.25f)},
        {"camera tracking", Pane::General, Click("cameraTrackingToggle"),
         [](const SettingsManager& s) { EXPECT_FALSE(s.GetPlayerCameraTracking()); },
         Shows<Toggle>("cameraTrackingToggle", false)},
        {"subtitles", Pane::General, Click("subtitlesToggle"),
         [](const SettingsManager& s) { EXPECT_FALSE(s.GetSubtitlesDisabled()); },
         Shows<Toggle>("subtitlesToggle", false)},
        {"master volume", Pane::Audio, Set<SliderInt>("masterVolumeSlider", 37),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetVolume(AudioChannelType::Master), 37); },
         Shows<SliderInt>("masterVolumeSlider", 37)},
        {"music volume", Pane::Audio, Set<SliderInt>("musicVolumeSlider", 12),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetVolume(AudioChannelType::Music), 12); },
         Shows<SliderInt>("musicVolumeSlider", 12)},
        {"effect volume", Pane::Audio, Set<SliderInt>("effectVolumeSlider", 81),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetVolume(AudioChannelType::Effect), 81); },
         Shows<SliderInt>("effectVolumeSlider", 81)},
        {"music off", Pane::Audio, Click("musicToggle"),
         [](const SettingsManager& s) { EXPECT_TRUE(s.IsMusicDisabled()); },
         Shows<Toggle>("musicToggle", true)},
        {"v-sync", Pane::Graphics, Click("vsyncToggle"),
         [](const SettingsManager& s) { EXPECT_FALSE(s.GetVsync()); }, Shows<Toggle>("vsyncToggle", false)},
        {"post-processing", Pane::Graphics, Click("postProcessingToggle"),
         [](const SettingsManager& s) { EXPECT_FALSE(s.GetPostProcessing()); },
         Shows<Toggle>("postProcessingToggle", false)},
        {"depth of field", Pane::Graphics, Click("depthOfFieldToggle"),
         [](const SettingsManager& s) { EXPECT_FALSE(s.GetDepthOfField()); },
         Shows<Toggle>("depthOfFieldToggle", false)},
        {"anti-aliasing", Pane::Graphics, Choose("antiAliasingDropdown", 2),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetAntiAliasing(), 2); },
         ShowsIndex("antiAliasingDropdown", 2)},
        {"screen percentage", Pane::Graphics, Choose("screenPercentageDropdownField", 3),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetScreenPercentage(), 3); },
         ShowsIndex("screenPercentageDropdownField", 3)},
        {"frame rate", Pane::Graphics, Choose("fpsDropdownField", 2),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetFrameRate(), 2); }, ShowsIndex("fpsDropdownField", 2)},
        {"quality", Pane::Graphics, Choose("graphicsQualityDropdownField", 0),
         [](const SettingsManager& s) { EXPECT_EQ(s.GetGraphicsQuality(), 0); },
         ShowsIndex("graphicsQualityDropdownField", 0)},
        {"brightness", Pane::Graphics, Set<Slider>("brightnessSlider", 1.5f),
         [](const SettingsManager& s) { EXPECT_FLOAT_EQ(s.GetBrightness(), 1.5f); },
         Shows<Slider>("brightnessSlider", 1.5f)},
    };
    return cases;
}

TEST(SettingsTabsTest, EachControlStoresItsChangeAtOnceAndARestartShowsIt) {
    DataFolder data;
    {
        Session game(data.Path());
        for (const ControlCase& c : ControlCases()) {
            SCOPED_TRACE(c.name);
            OpenPane(game, c.pane);
            const std::string before = game.SettingsFileBytes();
            c.change(game);
            c.expectStored(game.Settings());
            EXPECT_NE(game.SettingsFileBytes(), before) << "the change was not stored at once";
        }
        EXPECT_EQ(game.Errors(), std::vector<std::string>{});
    }
    Session game(data.Path());
    const std::string stored = game.SettingsFileBytes();
    for (const ControlCase& c : ControlCases()) {
        SCOPED_TRACE(c.name);
        OpenPane(game, c.pane);
        c.expectStored(game.Settings());
        c.expectShown(game);
    }
    // Showing the stored values calls no setter, so nothing is written.
    OpenPane(game, Pane::Controls);
    EXPECT_EQ(game.SettingsFileBytes(), stored);
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

TEST(SettingsTabsTest, ChoosingRussianLoadsItAndTheOpenTabsTextsFollowAcrossARestart) {
    DataFolder data;
    {
        Session game(data.Path());
        game.Open<Tabs::GeneralTabController>("generalContent");
        auto text = game.Find<Dropdown>("languageTextDropdown");
        auto voice = game.Find<Dropdown>("languageVoiceDropdown");
        EXPECT_EQ(text->Choices(), game.Texts().GetLanguages());
        EXPECT_EQ(text->Value(), "English");
        // The voice choice is hidden but carries the text language.
        EXPECT_EQ(voice->Value(), "English");
        EXPECT_EQ(voice->Display(), DisplayMode::None);
        EXPECT_EQ(game.Find<Label>("languageVoiceLabel")->Display(), DisplayMode::None);
        EXPECT_EQ(game.Find<Label>("subtitlesLabel")->Text(), "Subtitles");

        ASSERT_TRUE(text->SetValue("Русский"));
        game.StepUntilTexts();
        EXPECT_EQ(game.Settings().GetLocalization(), "ru");
        EXPECT_EQ(game.Find<Label>("languageTextLabel")->Text(), "Язык текста");
        EXPECT_EQ(game.Find<Label>("subtitlesLabel")->Text(), "Субтитры");
    }
    Session game(data.Path());
    game.Open<Tabs::GeneralTabController>("generalContent");
    EXPECT_EQ(game.Find<Dropdown>("languageTextDropdown")->Value(), "Русский");
    EXPECT_EQ(game.Find<Label>("shakingStrengthLabel")->Text(), "Тряска камеры");
    game.Open<Tabs::AudioTabController>("audioContent");
    EXPECT_EQ(game.Find<Label>("musicToggleLabel")->Text(), "Без музыки");
    game.Open<Tabs::GraphicsTabController>("graphicsContent");
    EXPECT_EQ(game.Find<Dropdown>("graphicsQualityDropdownField")->Choices(),
              (std::vector<std::string>{"Низкое", "Среднее", "Высокое", "Ультра"}));
    EXPECT_EQ(game.Find<Label>("brightnessLabel")->Text(), "Яркость");
}

} // namespace
