// Portrait mode on the committed scene: the pose label follows the pose requests, and a photo
// hides the interface, asks the gallery and saves a PNG only when it may.
#include "game/ui/portrait/PortraitMenu.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/ScreenshotManager.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/game/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace {

using engine::platform::testsupport::ScopedEnv;
using engine::platform::testsupport::TempFolder;
using UI::Game::Menus::PortraitMenu;

// The interface world in portrait mode, with the registry's screenshot manager and a headless
// render system to finish the photo's frame.
struct PortraitGame {
    PortraitGame() {
        game.world->AddSystem(render);
        engine::toolkit::ManagerRegistry::Current()->CreateManagers(
            {{"Managers.ScreenshotManager", engine::toolkit::ManagerSource::BareObject}});
        game.home->EnterState("Portrait");
        game.world.StepFrames(1);
        menu = game.world->FindFirst<PortraitMenu>();
    }
    std::string Label(std::string_view name) {
        auto label = std::dynamic_pointer_cast<engine::ui::Label>(game.HomeDriver().Find(name));
        return label ? label->Text() : "<missing>";
    }
    engine::render::RenderSystem render;
    ui_test::UiGame game;
    PortraitMenu* menu = nullptr;
};

TEST(PortraitMenuTest, PoseLabelNamesThePoseByNumberAndFollowsTheButtons) {
    PortraitGame portrait;
    ASSERT_NE(portrait.menu, nullptr);
    EXPECT_EQ(portrait.Label("animationNameLabel"), "Pose - 0");
    EXPECT_EQ(portrait.Label("backButton"), "Back");
    const std::pair<const char*, const char*> steps[] = {
        {"nextButton", "Pose - 1"},     {"nextButton", "Pose - 2"},     {"nextButton", "Pose - 0"},
        {"previousButton", "Pose - 2"}, {"previousButton", "Pose - 1"},
    };
    for (const auto& [button, label] : steps) {
        auto ui = portrait.game.HomeDriver();
        ASSERT_TRUE(ui.Click(button));
        portrait.game.world.StepFrames(1);
        EXPECT_EQ(portrait.Label("animationNameLabel"), label) << "after " << button;
    }
}

struct PhotoCase {
    const char* gallerySwitch;
    bool saved;
};

class PortraitPhotoTest : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PortraitPhotoTest, HidesTheInterfaceAndSavesOnlyWithPermission) {
    TempFolder home;
    ScopedEnv homeVar("HOME", home.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv mode(engine::platform::Gallery::SwitchVariable,
                   *GetParam().gallerySwitch ? std::optional<std::string>(GetParam().gallerySwitch)
                                             : std::nullopt);
    const std::string product = engine::platform::Application::ProductName();
    engine::platform::Application::SetProductName("Cave Paws");

    PortraitGame portrait;
    auto& world = portrait.game.world;
    auto root = portrait.game.home->Root();
    engine::SceneObject* vfx = portrait.menu->vfxEffectObject.Get();
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(vfx->OwnActive());
    auto ui = portrait.game.HomeDriver();
    ASSERT_TRUE(ui.Click("screenshotButton"));
    EXPECT_EQ(root->Display(), engine::ui::DisplayMode::None);
    EXPECT_TRUE(vfx->OwnActive());
    EXPECT_FALSE(ui.Find("screenshotButton")->IsEnabledSelf());

    const std::filesystem::path album = home.Path() / "Pictures" / "Cave Paws";
    int hiddenFrames = 0;
    while (root->Display() == engine::ui::DisplayMode::None && hiddenFrames < 100) {
        world.StepFrames(1);
        ++hiddenFrames;
    }
    // Three frames before the capture, one for the capture, five after; the refusal adds the
    // request's frame.
    EXPECT_GE(hiddenFrames, 8);
    EXPECT_LT(hiddenFrames, 100);
    EXPECT_FALSE(vfx->OwnActive());
    EXPECT_TRUE(ui.Find("screenshotButton")->IsEnabledSelf());
    EXPECT_FALSE(portrait.menu->IsTakingPhoto());

    std::vector<std::filesystem::path> photos;
    if (std::filesystem::exists(album))
        for (const auto& entry : std::filesystem::directory_iterator(album))
            photos.push_back(entry.path());
    if (!GetParam().saved) {
        EXPECT_TRUE(photos.empty());
    } else {
        ASSERT_EQ(photos.size(), 1u);
        EXPECT_TRUE(
            std::regex_match(photos[0].filename().string(), std::regex(R"(Screenshot-\d{8}-\d{6}\.png)")))
            << photos[0];
        bool logged = false;
        for (const auto& entry : world.Logs().Entries())
            logged = logged || entry.text == "Media save result: True " + photos[0].string();
        EXPECT_TRUE(logged);
    }
    engine::platform::Application::SetProductName(product);
}

INSTANTIATE_TEST_SUITE_P(Gallery, PortraitPhotoTest,
                         ::testing::Values(PhotoCase{"", true}, PhotoCase{"ask", true},
                                           PhotoCase{"deny", false}),
                         [](const auto& info) {
                             return std::string(*info.param.gallerySwitch ? info.param.gallerySwitch
                                                                          : "granted");
                         });

TEST(PortraitMenuTest, PhotoNamesArePaddedSoDatesAndTimesNeverReadAlike) {
    auto at = [](int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return Managers::ScreenshotManager::PhotoFileName("Screenshot", t);
    };
    EXPECT_EQ(at(2025, 1, 11, 9, 5, 3), "Screenshot-20250111-090503.png");
    EXPECT_EQ(at(2025, 11, 1, 9, 5, 3), "Screenshot-20251101-090503.png");
    EXPECT_NE(at(2025, 1, 1, 1, 11, 1), at(2025, 1, 1, 11, 1, 1));
}

} // namespace
