#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "game/foundation/media/AudioZoneComponent.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/scene/audio/CameraController.h"
#include "game/scene/triggers/SubtitleTrigger.h"
#include "game/scene/triggers/VoiceSubController.h"
#include "tests/game/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Entities::Player::CameraController;
using Managers::LocalizationManager;

// The committed "Game" scene, loaded as the game loads it, with its texts read from the files.
class TriggerContentTest : public ::testing::Test {
protected:
    TriggerContentTest() { EXPECT_TRUE(game.Load(4)); }
    LocalizationManager::TextTable Texts(const std::string& language) const {
        std::ifstream file(game.Root() / "assets/Text/Localization" / (language + ".csv"));
        std::stringstream text;
        text << file.rdbuf();
        return LocalizationManager::Parse(text.str());
    }
    engine::SceneObject* Named(const std::string& name) {
        for (auto* zone : world->FindAll<Shared::Components::AudioZoneComponent>(true))
            if (zone->Owner().Name() == name) return &zone->Owner();
        return nullptr;
    }

    // The zones reach the music camera through its collider's contacts.
    GameTests::GameSceneFixture game{{.frameSeconds = 0.02, .physics = true}};
    engine::testing::TestWorld& world = game.world;
};

TEST_F(TriggerContentTest, EveryPhraseAndSubtitleOfTheLevelHasItsTextInBothLanguages) {
    std::vector<std::string> keys;
    for (auto* trigger : world->FindAll<Objects::Triggers::SubtitleTrigger>(true))
        keys.push_back(trigger->messageKey);
    for (auto* voice : world->FindAll<Objects::SubControllers::VoiceSubController>(true)) {
        keys.push_back(voice->DefaultFraze());
        if (voice->useAfterFraze) keys.push_back(voice->AfterFraze());
    }
    ASSERT_GE(keys.size(), 4u);
    for (const char* language : {"en", "ru"}) {
        const auto texts = Texts(language);
        for (const std::string& key : keys)
            EXPECT_TRUE(texts.contains(key)) << language << ": " << key;
    }
}

TEST_F(TriggerContentTest, TheMusicCameraPlaysTheZoneItIsCarriedIntoAndTheDefaultTrackPastThem) {
    auto cameras = world->FindAll<CameraController>(false);
    ASSERT_EQ(cameras.size(), 1u);
    CameraController& music = *cameras[0];
    auto* follower = music.Owner().Parent();
    ASSERT_NE(follower, nullptr);
    auto trackOf = [&](const std::string& zone) {
        return Shared::Components::AudioComponent::ClipOf(
            Named(zone)->Get<Shared::Components::AudioZoneComponent>()->audioClips.at(0));
    };
    auto playing = [&] { return music.audioComponent->CurrentClip(); };

    world.StepSeconds(3.0);
    EXPECT_EQ(music.CurrentZone(), Named("HomeZone")->Get<Shared::Components::AudioZoneComponent>());
    EXPECT_EQ(playing(), trackOf("HomeZone"));

    // The cat's first hops carry the follower onto the path.
    follower->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    world.StepSeconds(2.0);
    EXPECT_EQ(music.CurrentZone(), Named("PathZone")->Get<Shared::Components::AudioZoneComponent>());
    EXPECT_EQ(playing(), trackOf("PathZone"));

    follower->GetTransform().SetPosition({0.0f, 0.0f, 400.0f});
    world.StepSeconds(40.0);
    EXPECT_EQ(music.CurrentZone(), nullptr);
    ASSERT_EQ(music.defaultAudioClips.size(), 1u);
    EXPECT_EQ(playing(), Shared::Components::AudioComponent::ClipOf(music.defaultAudioClips[0]));
}

} // namespace
