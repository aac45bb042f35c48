// The graphics tab on the committed settings page: the refresh rates it offers from the screen's
// modes, the choices it shows for the stored indexes, and what a stored screen it cannot use
// leaves working.
#include "tests/game/ui/SettingsTabsFixture.h"

#include "engine/render/ScreenBackend.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/settings/GraphicsTabController.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::render::RefreshRatio;
using engine::render::ScreenMode;
using engine::render::ScreenResolution;
using engine::ui::Dropdown;
using Managers::SettingsManager;
using settings_tabs_test::DataFolder;
using settings_tabs_test::Session;
using UI::Global::Controllers::SettingsControllers::GraphicsTabController;
using Texts = std::vector<std::string>;

// A display at 1920x1080, 60 Hz, offering the modes a test gives it and recording what it is asked.
class OfferingScreen final : public engine::render::ScreenBackend {
public:
    explicit OfferingScreen(std::vector<ScreenResolution> modes) : _modes(std::move(modes)) {}
    ScreenResolution CurrentResolution() const override { return {1920, 1080, {60, 1}}; }
    std::vector<ScreenResolution> SupportedResolutions() const override { return _modes; }
    bool Apply(const engine::render::ScreenRequest& request, std::string&) override {
        requests.push_back(request);
        return true;
    }
    ScreenMode CurrentMode() const override { return ScreenMode::ExclusiveFullScreen; }
    int PixelWidth() const override { return 1920; }
    int PixelHeight() const override { return 1080; }

    std::vector<engine::render::ScreenRequest> requests;

private:
    std::vector<ScreenResolution> _modes;
};

const std::vector<ScreenResolution> kModes = {
    {1920, 1080, {60, 1}},       {1920, 1080, {144, 1}}, {1280, 720, {75, 1}},
    {1920, 1080, {60000, 1001}}, {1920, 1080, {60, 1}},
};

TEST(SettingsGraphicsTabTest, RefreshRatesAreTheScreensAtTheStoredSizeAndApplyOnlyInExclusiveFullScreen) {
    struct Case {
        const char* name;
        std::function<void(SettingsManager&)> stored;
        RefreshRatio storedRate;
        int shown;
        bool enabled;
        int chosen;
        RefreshRatio afterChoosing;
        bool applied;
    };
    const std::vector<Case> cases = {
        {"the stored rate is offered", [](SettingsManager&) {}, {60, 1}, 1, true, 0, {144, 1}, true},
        {"a rate the screen does not offer shows the highest",
         [](SettingsManager& s) {
             s.SetRefreshRate({50, 1});
         },
         {50, 1},
         0,
         true,
         2,
         {60000, 1001},
         true},
        {"windowed",
         [](SettingsManager& s) { s.SetScreenMode(ScreenMode::Windowed); },
         {60, 1},
         1,
         false,
         0,
         {60, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        OfferingScreen screen(kModes);
        Session game(data.Path(), &screen);
        c.stored(game.Settings());
        game.Open<GraphicsTabController>("graphicsContent");
        auto rates = game.Find<Dropdown>("refreshRateDropdownField");
        EXPECT_EQ(rates->Choices(), (Texts{"144 Hz", "60 Hz", "59.94 Hz"}));
        EXPECT_EQ(rates->Index(), c.shown);
        EXPECT_EQ(rates->IsEnabledSelf(), c.enabled);
        EXPECT_EQ(game.Settings().GetRefreshRate(), c.storedRate);
        screen.requests.clear();
        rates->SetIndex(c.chosen);
        EXPECT_EQ(game.Settings().GetRefreshRate(), c.afterChoosing);
        ASSERT_EQ(screen.requests.size(), c.applied ? 1u : 0u);
        if (c.applied) {
            EXPECT_EQ(screen.requests[0].refreshRate, c.afterChoosing);
        }
    }
}

TEST(SettingsGraphicsTabTest, AScreenWithoutModesLeavesTheRateListEmpty) {
    DataFolder data;
    OfferingScreen screen({});
    Session game(data.Path(), &screen);
    game.Open<GraphicsTabController>("graphicsContent");
    EXPECT_TRUE(game.Find<Dropdown>("refreshRateDropdownField")->Choices().empty());
    EXPECT_TRUE(
        game.world.Logs().Contains(LogLevel::Warning, "The screen reports no supported resolutions."));
    // The rest of the tab is shown all the same.
    EXPECT_EQ(game.Find<Dropdown>("fpsDropdownField")->Choices(), (Texts{"30", "60", "120", "240"}));
    EXPECT_EQ(game.Errors(), Texts{});
}

TEST(SettingsGraphicsTabTest, FixedChoicesShowTheStoredIndexOrTheNearestAndIgnoreOutsideSelections) {
    const std::vector<std::pair<int, int>> storedToShown = {{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-2, 0}};
    for (const auto& [stored, shown] : storedToShown) {
        DataFolder data;
        Session game(data.Path());
        game.Settings().gameSettings.AntiAliasing = stored;
        game.Open<GraphicsTabController>("graphicsContent");
        auto samples = game.Find<Dropdown>("antiAliasingDropdown");
        EXPECT_EQ(samples->Choices(), (Texts{"1x", "2x", "4x", "8x"}));
        EXPECT_EQ(samples->Index(), shown) << "stored " << stored;
        // Showing it did not store the nearest choice over the stored one.
        EXPECT_EQ(game.Settings().GetAntiAliasing(), stored);
    }
    DataFolder data;
    Session game(data.Path());
    game.Settings().SetScreenPercentage(1);
    game.Open<GraphicsTabController>("graphicsContent");
    auto scale = game.Find<Dropdown>("screenPercentageDropdownField");
    EXPECT_EQ(scale->Choices(), (Texts{"100% (Native)", "90% ", "80% ", "70% ", "60% ", "50% "}));
    EXPECT_EQ(scale->Value(), "90% ");
    EXPECT_EQ(game.Find<Dropdown>("graphicsQualityDropdownField")->Choices(),
              (Texts{"Low", "Medium", "High", "Ultra"}));
    scale->SetIndex(-1);
    game.Find<Dropdown>("antiAliasingDropdown")->SetIndex(-1);
    EXPECT_EQ(game.Settings().GetScreenPercentage(), 1);
    EXPECT_EQ(game.Settings().GetAntiAliasing(), 0);
    EXPECT_EQ(game.Errors(), Texts{});
}

TEST(SettingsGraphicsTabTest, AStoredSizeOfZeroLeavesOnlyTheEffectSwitchesUsable) {
    DataFolder data;
    Session game(data.Path());
    game.Settings().gameSettings.Resolution.width = 0;
    game.Settings().gameSettings.Resolution.height = 0;
    game.Open<GraphicsTabController>("graphicsContent");
    EXPECT_EQ(game.Errors(),
              (Texts{"Failed to initialize refresh rate settings: Invalid resolution values",
                     "Failed to initialize graphics settings: Invalid resolution values",
                     "Failed to initialize graphics settings. Please restart the application."}));
    for (const char* name :
         {"refreshRateDropdownField", "vsyncToggle", "antiAliasingDropdown", "screenPercentageDropdownField",
          "fpsDropdownField", "graphicsQualityDropdownField", "brightnessSlider"})
        EXPECT_FALSE(game.Find<engine::ui::Element>(name)->IsEnabledSelf()) << name;
    for (const char* name : {"postProcessingToggle", "depthOfFieldToggle"})
        EXPECT_TRUE(game.Find<engine::ui::Element>(name)->IsEnabledSelf()) << name;
    // The steps after the failing one showed nothing.
    EXPECT_TRUE(game.Find<Dropdown>("fpsDropdownField")->Choices().empty());
    EXPECT_TRUE(game.Find<Dropdown>("graphicsQualityDropdownField")->Choices().empty());
}

} // namespace
