/*
 * Checks that AudioMixer turns JSON text into a tree of groups and lets named parameters read and
 * change the group volumes in decibels. The first tests parse one small text, look groups up by
 * path and compare their linear output volumes after parameters change. The others feed in broken
 * texts and expect an exception that names the fault, or load the game's own mixer through Assets.
 * Each test gets its own mixer, so a volume set in one does not carry into the next.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/assets/Assets.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Assets;
using engine::LoadStatus;
using engine::audio::AudioMixer;

// The shape the game's mixer has: two groups below the output group.
constexpr const char* GameMixer = R"({
  "groups": [{"name": "Master", "children": [{"name": "Music", "volume": -6}, {"name": "Effect"}]}],
  "parameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "MusicVolume", "group": "Master/Music"},
                 {"name": "EffectVolume", "group": "Master/Effect"}]
})";

TEST(AudioMixer, AGroupIsHeardAtTheProductOfItsChain) {
    auto mixer = AudioMixer::Parse(GameMixer);
    auto master = mixer->OutputGroup();
    auto music = mixer->FindGroups("Master/Music").at(0);
    auto effect = mixer->FindGroups("Master/Effect").at(0);
    float db = 1.0f;
    ASSERT_TRUE(mixer->GetParameter("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6.0f) << "a parameter starts at its group's volume";

    // Converts a linear gain of 0.5 to decibels, about -6.02 dB, because parameters are set in dB
    // while OutputVolume is linear.
    const float half = 20.0f * std::log10(0.5f);
    ASSERT_TRUE(mixer->SetParameter("MasterVolume", half));
    ASSERT_TRUE(mixer->SetParameter("MusicVolume", half));
    EXPECT_NEAR(master->OutputVolume(), 0.5f, 1e-6f);
    // Both Music and its parent stand at 0.5, so 0.5 * 0.5 = 0.25. Effect has no volume of its own
    // in the text and passes on Master's 0.5 unchanged.
    EXPECT_NEAR(music->OutputVolume(), 0.25f, 1e-6f);
    EXPECT_NEAR(effect->OutputVolume(), 0.5f, 1e-6f);
    ASSERT_TRUE(mixer->GetParameter("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, half);

    ASSERT_TRUE(mixer->SetParameter("EffectVolume", -80.0f));
    // By the plain formula -80 dB would still be a gain of 0.0001, so the exact comparison with
    // zero checks that the bottom of the scale is treated as true silence.
    EXPECT_EQ(effect->OutputVolume(), 0.0f) << "-80 dB is silence";
    ASSERT_TRUE(mixer->SetParameter("MasterVolume", -80.0f));
    EXPECT_EQ(music->OutputVolume(), 0.0f) << "silencing the top silences everything below";
}

TEST(AudioMixer, UnknownParametersAndBadValuesAreRefusedWithoutChange) {
    auto mixer = AudioMixer::Parse(GameMixer);
    EXPECT_FALSE(mixer->SetParameter("musicVolume", -10.0f)) << "names are exact";
    EXPECT_FALSE(mixer->SetParameter("MusicVolume", std::nanf("")));
    // 42 is a marker: a failed lookup must leave the caller's variable as it was.
    float db = 42.0f;
    EXPECT_FALSE(mixer->GetParameter("Volume", db));
    EXPECT_EQ(db, 42.0f);
    ASSERT_TRUE(mixer->GetParameter("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6.0f);
}

TEST(AudioMixer, GroupsAreFoundByTheirPathOrItsTail) {
    auto mixer = AudioMixer::Parse(GameMixer);
    // A path matches a whole group path or its tail, but only from the start of a name: "Music"
    // finds "Master/Music", while "aster/Music" finds nothing. An empty path matches no group.
    const struct {
        const char* path;
        std::vector<std::string> found;
    } cases[] = {
        {"Master/Music", {"Master/Music"}},
        {"Music", {"Master/Music"}},
        {"Master", {"Master"}},
        {"aster/Music", {}},
        {"Master/Voice", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> paths;
        for (const auto& group : mixer->FindGroups(c.path))
            paths.push_back(group->Path());
        EXPECT_EQ(paths, c.found);
        // FindGroup must agree with the first entry of FindGroups and be null where that list is
        // empty.
        const auto first = mixer->FindGroup(c.path);
        EXPECT_EQ(first ? first->Path() : std::string("none"), c.found.empty() ? "none" : c.found.front());
    }
    EXPECT_EQ(mixer->OutputGroup()->Path(), "Master");
    EXPECT_EQ(mixer->FindGroups("Music").at(0)->Parent(), mixer->OutputGroup().get());
}

TEST(AudioMixer, MalformedMixersNameTheProblem) {
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "a second group at \"A\""},
        {R"({"groups": [{"name": "A/B"}]})", "groups[0]: \"name\" must be a text without '/'"},
        {R"({"groups": [{"name": "A", "volume": "loud"}]})", "\"volume\" must be a number of dB"},
        {R"({"groups": [{"name": "A"}], "parameters": [{"name": "V", "group": "B"}]})", "no group at \"B\""},
        {R"([1, 2])", "a mixer is a JSON object"},
    };
    // Each reason is only a part of the expected message, so wording around it may change. An
    // exception that is not a std::runtime_error is not caught here and fails the test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AudioMixer::Parse(c.json);
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(AudioMixer, TheGamesMixerHasTheGroupsAndParametersItsSettingsUse) {
    engine::testing::TestWorld world;
    auto handle = Assets::Load<AudioMixer>("Audio/Mixer.json");
    // The status is read only after a frame has run, and Result only once the load has succeeded.
    world.StepFrames(1);
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded) << handle.Error();
    AudioMixer& mixer = *handle.Result();
    EXPECT_EQ(mixer.OutputGroup()->Path(), "Master");
    EXPECT_EQ(mixer.FindGroups("Master/Music").size(), 1u);
    EXPECT_EQ(mixer.FindGroups("Master/Effect").size(), 1u);
    for (const char* name : {"MasterVolume", "MusicVolume", "EffectVolume"}) {
        // Starts away from the expected 0 dB, so a call that wrote nothing could not pass.
        float db = 1.0f;
        EXPECT_TRUE(mixer.GetParameter(name, db)) << name;
        EXPECT_EQ(db, 0.0f) << name;
    }
    handle.Release();
}

} // namespace
