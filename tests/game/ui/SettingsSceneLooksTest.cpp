// The graphics listeners the "Game" scene carries: what the graphics tab changes reaches the
// scene's settings volume and its quality-switched sparkles.
#include "tests/game/ui/SettingsTabsFixture.h"

#include "engine/render/PostProcessVolume.h"

#include <string>
#include <vector>

namespace {

using engine::render::PostProcessVolume;
using settings_tabs_test::DataFolder;
using settings_tabs_test::Session;
namespace PostEffects = engine::render::PostEffects;

TEST(SettingsSceneLooksTest, TheSettingsReachTheSceneVolumeAndTheQualitySparkles) {
    DataFolder data;
    Session game(data.Path());
    auto* listeners = game.Instantiate("Templates/Settings/GraphicsListeners.json");
    auto* looks = game.Instantiate("Templates/Settings/QualityLooks.json");
    ASSERT_TRUE(listeners && looks);
    game.world.StepFrames(1);
    engine::SceneObject* volumeObject = listeners->FindChild("SettingsVolume");
    ASSERT_NE(volumeObject, nullptr);
    auto* volume = volumeObject->Get<PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    auto& settings = game.Settings();

    settings.SetBrightness(2.0f);
    EXPECT_FLOAT_EQ(volume->profile.Find(PostEffects::ColorAdjustments)->Get(PostEffects::PostExposure),
                    2.3f);
    settings.SetDepthOfField(false);
    EXPECT_FALSE(volume->profile.Find(PostEffects::DepthOfField)->active);
    settings.SetDepthOfField(true);
    EXPECT_TRUE(volume->profile.Find(PostEffects::DepthOfField)->active);
    settings.SetPostProcessing(false);
    EXPECT_FALSE(volumeObject->OwnActive());
    settings.SetPostProcessing(true);
    EXPECT_TRUE(volumeObject->OwnActive());

    // Low shows neither, Medium the dust, High and Ultra the crystal glints too.
    const std::vector<std::pair<int, std::pair<bool, bool>>> levels = {
        {0, {false, false}}, {1, {true, false}}, {2, {true, true}}, {3, {true, true}}};
    for (const auto& [level, shown] : levels) {
        settings.SetQualityLevel(level);
        EXPECT_EQ(looks->FindChild("FineDust")->OwnActive(), shown.first) << level;
        EXPECT_EQ(looks->FindChild("CrystalGlints")->OwnActive(), shown.second) << level;
    }
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

} // namespace
