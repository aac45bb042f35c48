/*
 * Checks that scene components follow the graphics settings: brightness, depth of field, post
 * processing and the quality level. Each test builds its targets, creates a listener through a
 * helper that configures it before activation, then changes a setting and reads the target.
 * Listeners have two duties, to apply the current value when enabled and to follow later changes,
 * and the tests cover them separately where they differ. The renderer's quality level is shared by
 * the whole process, so the fixture reloads it before and after each test.
 */
#include "engine/platform/Application.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/services/BrightnessComponent.h"
#include "game/foundation/services/DOFComponent.h"
#include "game/foundation/services/PostProcessingComponent.h"
#include "game/foundation/services/QualitySwitch.h"
#include "game/foundation/services/QualitySwitchComponent.h"
#include "game/foundation/services/SettingsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::render::PostProcessOverride;
using engine::render::PostProcessVolume;
using engine::render::RenderSettings;
using engine::toolkit::ManagerSource;
using Managers::SettingsManager;
using Shared::Components::QualitySwitchBase;
using Rule = QualitySwitchBase::Rule;
namespace PostEffects = engine::render::PostEffects;

// Built from the source folder, so the tests find the file whatever directory they are started
// from.
const std::filesystem::path kQuality =
    std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content/config/quality.json";

// A running settings manager and a scene to put listeners in.
class GraphicsListenersTest : public ::testing::Test {
protected:
    // The data folder, the salt and the quality levels are prepared before the managers are
    // created. One frame is then stepped before the settings manager is fetched for the tests.
    GraphicsListenersTest() {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt("abcdefghijklmnop01234567");
        Managers::DataStorage::ForgetUnreadable();
        RenderSettings::Current().LoadQualityLevels(kQuality);
        registry.CreateManagers({{"Managers.SettingsManager", ManagerSource::BareObject},
                                 {"Managers.GameSaveManager", ManagerSource::BareObject}});
        world.StepFrames(1);
        settings = engine::toolkit::Managers::Find<SettingsManager>();
    }
    // RenderSettings::Current() outlives the fixture, so the levels are loaded again to undo what
    // a test changed.
    ~GraphicsListenersTest() override {
        RenderSettings::Current().LoadQualityLevels(kQuality);
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }

    // A component configured before its object comes alive, as a scene would.
    template <class T> T& Listener(const std::function<void(T&)>& configure) {
        // On an active object the component would be enabled during Attach, before its volume or
        // targets were set, and would miss applying the current value to them.
        auto& object = world->CreateInactiveObject("Listener");
        T& listener = object.Attach<T>();
        configure(listener);
        object.SetActive(true);
        return listener;
    }
    // A volume whose profile holds overrides of these effect types.
    PostProcessVolume& Volume(std::vector<std::string> types) {
        auto& volume = world.Object("Volume").Attach<PostProcessVolume>();
        // The strings are moved out of the parameter, which is the function's own copy. Each
        // override starts active and without parameters.
        for (auto& type : types)
            volume.profile.overrides.push_back(PostProcessOverride{std::move(type), true, {}});
        return volume;
    }

    engine::testing::TestWorld world;
    engine::toolkit::ManagerRegistry registry{world.GetWorld(), nullptr};
    // Stays null until the constructor has created the managers; the registry's world owns the
    // object, not this pointer.
    SettingsManager* settings = nullptr;
};

// The exposure is the brightness plus 0.3, so 0.5 gives 0.8 and 0 gives 0.3. A brightness of 2
// gives 2.3, so values above 1 are not cut off.
TEST_F(GraphicsListenersTest, BrightnessBecomesTheVolumesExposure) {
    auto& volume = Volume({std::string(PostEffects::ColorAdjustments)});
    // The fallback of -9 lies far from every expected value, so a parameter that was never written
    // can't pass for a correct one.
    auto exposure = [&] {
        return volume.profile.Find(PostEffects::ColorAdjustments)->Get(PostEffects::PostExposure, -9.0f);
    };
    // Set before the listener exists, so the first check can only succeed if the listener reads
    // the current value itself.
    settings->SetBrightness(0.5f);
    Listener<Shared::Components::BrightnessComponent>([&](auto& l) { l.volume = &volume; });
    EXPECT_FLOAT_EQ(exposure(), 0.8f) << "the current value, applied when enabled";

    for (auto [brightness, expected] :
         {std::pair{1.0f, 1.3f}, std::pair{0.0f, 0.3f}, std::pair{2.0f, 2.3f}}) {
        settings->SetBrightness(brightness);
        EXPECT_FLOAT_EQ(exposure(), expected) << brightness;
    }
}

TEST_F(GraphicsListenersTest, DepthOfFieldSwitchesItsOverride) {
    auto& volume = Volume({std::string(PostEffects::DepthOfField)});
    // Points into the profile's list of overrides. It stays valid because nothing is added to that
    // list during the test.
    auto* depthOfField = volume.profile.Find(PostEffects::DepthOfField);
    // Switched off first because the override starts active; otherwise the first check could not
    // tell whether the listener did anything.
    settings->SetDepthOfField(false);
    Listener<Shared::Components::DOFComponent>([&](auto& l) { l.volume = &volume; });
    EXPECT_FALSE(depthOfField->active);
    settings->SetDepthOfField(true);
    EXPECT_TRUE(depthOfField->active);
}

// Logged once at creation; every later change is then ignored instead of failing.
TEST_F(GraphicsListenersTest, AMissingOverrideIsLoggedOnceAndLaterChangesDoNothing) {
    // A profile with an override, but with neither of the two that the listeners look for.
    auto& volume = Volume({"Glitch"});
    // Startup may already have logged errors, so the check below compares against this count
    // instead of an absolute number.
    const auto errorsBefore = world.Logs().Count(LogLevel::Error);
    Listener<Shared::Components::BrightnessComponent>([&](auto& l) { l.volume = &volume; });
    Listener<Shared::Components::DOFComponent>([&](auto& l) { l.volume = &volume; });
    settings->SetBrightness(0.7f);
    settings->SetDepthOfField(false);
    settings->SetDepthOfField(true);

    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Color Adjustments not found in the volume profile."));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Depth Of Field not found in the volume profile."));
    // One line from each listener, and none from the three setting changes.
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), errorsBefore + 2u) << "nothing but the two lines";
    EXPECT_EQ(volume.profile.overrides.size(), 1u) << "nothing added to the profile";
}

TEST_F(GraphicsListenersTest, PostProcessingFollowsTheSettingOnlyWhileItsListenerIsEnabled) {
    auto& target = world.Object("PostProcessing");
    auto& listener =
        Listener<Healpers::PostProcessingComponent>([&](auto& l) { l.postProcessingVolume = &target; });
    EXPECT_TRUE(target.OwnActive()) << "switched off when created, on again with the current value";

    // While the listener is disabled the setting changes and the target keeps its old state.
    // Enabling it applies the stored value, so a missed change is made up for.
    listener.SetEnabled(false);
    settings->SetPostProcessing(false);
    EXPECT_TRUE(target.OwnActive()) << "not listening while disabled";
    listener.SetEnabled(true);
    EXPECT_FALSE(target.OwnActive()) << "picked up when enabled again";
    settings->SetPostProcessing(true);
    EXPECT_TRUE(target.OwnActive());
}

// Each rule is tried against target level 2 on all four levels, first with the switch that follows
// the settings and then with the renderer's switch. Both take the same configuration through their
// common base.
TEST_F(GraphicsListenersTest, QualityRulesShowTheirTargetsAtTheRightLevels) {
    struct Row {
        Rule rule;
        // Indexed by the current level, which stands on the left of the comparison: Greater shows
        // the targets at level 3 only, Less at levels 0 and 1.
        bool shownAt[4]; // levels 0..3 against target 2
    };
    const Row rows[] = {
        {Rule::Equal, {false, false, true, false}},         {Rule::Greater, {false, false, false, true}},
        {Rule::GreaterOrEqual, {false, false, true, true}}, {Rule::Less, {true, true, false, false}},
        {Rule::LessOrEqual, {true, true, true, false}},     {Rule::Different, {true, true, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.rule));
        auto& a = world.Object("A");
        auto& b = world.Object("B");
        auto configure = [&](QualitySwitchBase& s) {
            // The empty reference in the middle must be skipped without stopping the loop, which
            // is why the object after it is checked as well.
            s.targets = {engine::Ref<engine::SceneObject>(&a), engine::Ref<engine::SceneObject>(),
                         engine::Ref<engine::SceneObject>(&b)};
            s.targetQuality = 2;
            s.rule = row.rule;
        };
        // Created once for all four levels, so this half also shows that the switch reacts to each
        // change while it stays enabled.
        auto& settingSwitch = Listener<Shared::Components::QualitySwitchComponent>(configure);
        for (int level = 0; level < 4; ++level) {
            settings->SetQualityLevel(level);
            EXPECT_EQ(a.OwnActive(), row.shownAt[level]) << "level " << level;
            EXPECT_EQ(b.OwnActive(), row.shownAt[level]) << "level " << level;
        }
        // Removed before the renderer's switch takes over the same two targets, so that only one
        // switch controls them at a time.
        world->Destroy(settingSwitch.Owner());
        // The renderer's switch reads the level in force when it is enabled.
        for (int level = 0; level < 4; ++level) {
            RenderSettings::Current().SetQualityLevel(level);
            // Created anew for each level, after the level is set, because this switch is tested
            // on the value it finds when enabled.
            auto& rendererSwitch = Listener<Shared::Options::QualitySwitch>(configure);
            EXPECT_EQ(a.OwnActive(), row.shownAt[level]) << "renderer level " << level;
            world->Destroy(rendererSwitch.Owner());
        }
        world->Destroy(a);
        world->Destroy(b);
        world.StepFrames(1);
    }
}

TEST_F(GraphicsListenersTest, TheTwoSwitchesReadTheirLevelFromDifferentPlaces) {
    // Writes the field directly instead of calling SetQualityLevel, and the renderer is then set
    // to 3. The two sources now disagree.
    settings->gameSettings.GraphicsQuality = 0; // stored, not entered
    RenderSettings::Current().SetQualityLevel(3);
    auto& a = world.Object("A");
    auto& b = world.Object("B");
    // The target quality is left at its default, which the stored 0 matches and the renderer's 3
    // does not. Only the switch that reads the stored setting therefore shows its object.
    Listener<Shared::Components::QualitySwitchComponent>([&](QualitySwitchBase& s) {
        s.targets = {engine::Ref<engine::SceneObject>(&a)};
        s.rule = Rule::Equal;
    });
    Listener<Shared::Options::QualitySwitch>([&](QualitySwitchBase& s) {
        s.targets = {engine::Ref<engine::SceneObject>(&b)};
        s.rule = Rule::Equal;
    });
    EXPECT_TRUE(a.OwnActive()) << "the stored setting";
    EXPECT_FALSE(b.OwnActive()) << "the level in force";
}

} // namespace
