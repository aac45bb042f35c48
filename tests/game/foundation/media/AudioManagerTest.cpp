/*
 * Checks how the audio manager routes channels to mixer groups, turns volumes into decibels and
 * plays one-shot sounds on short-lived scene objects. The first test loads the real template and
 * mixer through the content loader; the others use the fixture's manager and mixer. One-shots are
 * looked up in the scene by their shared object name, since the play calls return nothing. Their
 * lifetime is followed by stepping frames until a weak reference to the object turns empty.
 */
#include "SoundFixture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/serialize/SceneLoader.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using namespace sound_tests;
using engine::LogLevel;

// The shipped template with the shipped mixer, read the way the game starts its managers.
TEST(AudioManagerContent, TheTemplateRoutesEveryChannelThroughTheGamesMixer) {
    engine::testing::TestWorld world;
    // The loader is installed for asset look-ups before the registry creates a manager, because
    // the template's mixer reference has to resolve while it is loaded.
    engine::serialize::SceneLoader loader(world.GetWorld(),
                                          engine::serialize::ContentFiles(engine::Assets::ContentRoot()));
    engine::InstallContentAssets(loader);
    {
        // Lives in an inner block so that the registry is gone before the content assets are
        // uninstalled below.
        engine::toolkit::ManagerRegistry registry(
            world.GetWorld(),
            [&](const std::string& name, engine::SceneObject* parent) -> engine::SceneObject* {
                const auto text = engine::Resources::LoadText(name);
                // Template names come without an extension. A name with no text gives null, which
                // the assertion on the manager then reports.
                return text ? loader.InstantiateTemplateText(*text, name + ".json", parent) : nullptr;
            });
        registry.CreateManagers({{"Managers.AudioManager"}});
        auto* manager = engine::toolkit::Managers::Find<AudioManager>();
        ASSERT_NE(manager, nullptr) << loader.LastError();
        ASSERT_NE(manager->audioMixer.Get(), nullptr);
        const struct {
            AudioChannelType channel;
            const char* group;
        } rows[] = {{AudioChannelType::Master, "Master"},
                    {AudioChannelType::Music, "Master/Music"},
                    {AudioChannelType::Effect, "Master/Effect"}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.group);
            EXPECT_EQ(manager->GetAudioMixerGroup(row.channel)->Path(), row.group);
            // Writing takes a scale of 0 to 100 while reading gives a fraction, so 50 comes back
            // as 0.5.
            manager->SetMusicVolume(row.channel, 50.0f);
            EXPECT_NEAR(manager->GetMusicVolume(row.channel), 0.5f, 1e-4f);
        }
        EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
    }
    engine::UninstallContentAssets();
}

class AudioManagerTest : public SoundTest {
protected:
    float Decibels(const char* parameter) const {
        // Starts at a level no test expects, so a parameter that was never read can't pass for a
        // real value.
        float value = 123.0f;
        EXPECT_TRUE(mixer->GetParameter(parameter, value)) << parameter;
        return value;
    }
    // Searches only the roots of the active scene and returns null when no one-shot exists. All
    // one-shots share the name, so a test that needs a certain one should have just one alive.
    engine::SceneObject* OneShotObject() {
        return world.GetWorld().ActiveScene().FindRoot(AudioManager::OneShotObjectName);
    }
};

TEST_F(AudioManagerTest, ChannelVolumesBecomeDecibelsOnTheChannelsOwnParameter) {
    // The level is 20 x log10(volume / 100), with the volume held to 0 to 100. A volume of 10
    // gives -20 dB and reads back as 0.1, while 250 counts as 100 and gives 0 dB. Zero has no
    // logarithm, so it becomes -80 dB. That floor must read back as exact silence: converting it
    // plainly would give 0.0001, which is outside the tolerance.
    const struct {
        AudioChannelType channel;
        float volume;
        const char* parameter;
        float decibels;
        float readBack;
    } rows[] = {
        {AudioChannelType::Music, 0.0f, "MusicVolume", -80.0f, 0.0f},
        {AudioChannelType::Effect, 100.0f, "EffectVolume", 0.0f, 1.0f},
        {AudioChannelType::Effect, 250.0f, "EffectVolume", 0.0f, 1.0f},
        {AudioChannelType::Master, 50.0f, "MasterVolume", 20.0f * std::log10(0.5f), 0.5f},
        {AudioChannelType::Music, 10.0f, "MusicVolume", -20.0f, 0.1f},
        {AudioChannelType::Master, -5.0f, "MasterVolume", -80.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.parameter) + " " + std::to_string(row.volume));
        manager->SetMusicVolume(row.channel, row.volume);
        EXPECT_NEAR(Decibels(row.parameter), row.decibels, 1e-4f);
        EXPECT_NEAR(manager->GetMusicVolume(row.channel), row.readBack, 1e-5f) << "a fraction, not 0..100";
    }
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(AudioManagerTest, AChannelOutsideTheThreeIsOutOfRangeForEveryChannelOperation) {
    // -1 and 3 lie just outside the valid channels and catch an off-by-one in the range check; the
    // others lie further out.
    for (int value : {-1, 3, 7, -100}) {
        SCOPED_TRACE(value);
        const auto channel = static_cast<AudioChannelType>(value);
        EXPECT_THROW(manager->GetAudioMixerGroup(channel), std::out_of_range);
        // A volume of 0 would write -80 dB, so the 0 dB found on the three parameters below proves
        // that the check comes before any write.
        EXPECT_THROW(manager->SetMusicVolume(channel, 0.0f), std::out_of_range);
        EXPECT_THROW(manager->GetMusicVolume(channel), std::out_of_range);
    }
    for (const char* parameter : {"MasterVolume", "MusicVolume", "EffectVolume"})
        EXPECT_EQ(Decibels(parameter), 0.0f) << parameter << " untouched";

    // A one-shot on a bad channel fails the same way and leaves no silent object behind.
    EXPECT_THROW(manager->PlaySoundAtPoint(ClipOf(1.0f), {}, static_cast<AudioChannelType>(5), 1, 10),
                 std::out_of_range);
    // Gives a pending destruction time to finish, so the look-up finds only an object that would
    // really remain.
    world.StepFrames(1);
    EXPECT_EQ(OneShotObject(), nullptr);
}

TEST_F(AudioManagerTest, AMixerWithoutAChannelsParameterOrGroupFailsByName) {
    UseMixer(
        R"({"groups": [{"name": "Master"}], "parameters": [{"name": "MasterVolume", "group": "Master"}]})");
    // A missing parameter is only logged, on writing as on reading, and the reading goes on with 0
    // dB, which converts to 1. A missing group throws instead, because there is nothing to return.
    manager->SetMusicVolume(AudioChannelType::Music, 50.0f);
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "MusicVolume"));
    EXPECT_FLOAT_EQ(manager->GetMusicVolume(AudioChannelType::Effect), 1.0f)
        << "the untouched 0 dB, converted";
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "EffectVolume"));
    EXPECT_EQ(Decibels("MasterVolume"), 0.0f);
    EXPECT_THROW(manager->GetAudioMixerGroup(AudioChannelType::Music), std::runtime_error);
    EXPECT_EQ(manager->GetAudioMixerGroup(AudioChannelType::Master)->Path(), "Master");
}

TEST_F(AudioManagerTest, AOneShotAtAPointIsConfiguredAndPlays) {
    const auto clip = ClipOf(2.0f);
    // The last two arguments are the spatial blend and the priority. No frame is stepped before
    // the checks, so the object is fully set up and playing when the call returns.
    manager->PlaySoundAtPoint(clip, {1, 2, 3}, AudioChannelType::Effect, 0, 42);
    engine::SceneObject* object = OneShotObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Parent(), nullptr);
    EXPECT_EQ(object->GetTransform().Position(), engine::Vector3(1, 2, 3));
    auto* source = object->Get<SoundSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_EQ(source->priority, 42);
    EXPECT_EQ(source->OutputGroup()->Path(), "Master/Effect");
    EXPECT_EQ(source->spatialBlend, 0.0f);
    EXPECT_EQ(source->volume, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, AOneShotObjectLivesForItsClipMeasuredOnTheScaledClock) {
    // The scaled lifetime is the clip's length times the time scale: 2 s at half speed is 1 s of
    // scaled time, which still takes 2 s of real time. Without that factor a slowed game would
    // keep the object too long and a fast one would cut the sound off.
    const struct {
        float timeScale;
        double scaledLifetime;
    } rows[] = {{1.0f, 2.0}, {0.5f, 1.0}, {2.0f, 4.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.timeScale);
        engine::Time::SetScale(row.timeScale);
        manager->PlaySoundAtPoint(ClipOf(2.0f), {}, AudioChannelType::Effect, 1, 10);
        // Turns empty once the object is destroyed, where a raw pointer would dangle in the loop
        // below.
        const engine::Ref<engine::SceneObject> object = OneShotObject();
        const double start = engine::Time::SinceStart();
        FramesUntil([&] { return !object; });
        EXPECT_NEAR(engine::Time::SinceStart() - start, row.scaledLifetime, 0.011 * row.timeScale);
    }
}

TEST_F(AudioManagerTest, AtAStandstillTheOneShotWaitsForTheClockWithAShortFloor) {
    // With a scale of 0 the lifetime works out as 2 x 0 = 0, so a minimum of 0.02 s is used. It is
    // fixed when the sound is played: restoring the scale later does not bring back the full 2 s.
    engine::Time::SetScale(0.0f);
    manager->PlaySoundAtPoint(ClipOf(2.0f), {}, AudioChannelType::Effect, 1, 10);
    const engine::Ref<engine::SceneObject> object = OneShotObject();
    world.StepFrames(300);
    EXPECT_TRUE(object) << "no scaled time passes while the clock stands";
    engine::Time::SetScale(1.0f);
    EXPECT_NEAR(FramesUntil([&] { return !object; }), 2, 1) << "0.02 s of scaled time";
}

TEST_F(AudioManagerTest, AOneShotWithoutAClipIsLoggedAndItsObjectRemoved) {
    manager->PlaySoundAtPoint(nullptr, {}, AudioChannelType::Music, 1, 10);
    // The object exists before the missing clip is noticed, and is still there until the next
    // frame completes its removal.
    const engine::Ref<engine::SceneObject> object = OneShotObject();
    ASSERT_TRUE(object);
    const auto entries = world.Logs().Entries();
    ASSERT_EQ(world.Logs().Count(LogLevel::Exception), 1u);
    EXPECT_EQ(entries.back().context, AudioManager::OneShotObjectName);
    world.StepFrames(1);
    EXPECT_FALSE(object) << "it would otherwise stay forever";
}

TEST_F(AudioManagerTest, ARandomOneShotPlaysAPositionalClipOfTheListAndAnEmptyListOnlyWarns) {
    manager->PlayRandomSoundAtPoint({}, {}, AudioChannelType::Effect);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "No audio clips assigned!"));
    EXPECT_EQ(OneShotObject(), nullptr);

    const std::vector<std::shared_ptr<AudioClip>> clips = {ClipOf(1.0f), ClipOf(1.0f), ClipOf(1.0f)};
    // floor(0.7 x 3) = 2 selects the third clip.
    engine::Random::SetScript({0.7f});
    manager->PlayRandomSoundAtPoint(clips, {4, 0, 0}, AudioChannelType::Music);
    engine::SceneObject* object = OneShotObject();
    ASSERT_NE(object, nullptr);
    auto* source = object->Get<SoundSource>();
    EXPECT_EQ(source->Clip(), clips[2]);
    // Neither blend nor priority was passed: a random one-shot is fully positional and has
    // priority 10.
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->priority, 10);
    EXPECT_EQ(source->OutputGroup()->Path(), "Master/Music");
}

} // namespace
