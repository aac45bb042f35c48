#include "engine/physics/BoxCollider.h"
#include "game/foundation/media/AudioZoneComponent.h"
#include "game/scene/audio/CameraController.h"
#include "tests/game/foundation/media/SoundFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace sound_tests;
using Entities::Player::CameraController;
using Shared::Components::AudioZoneComponent;

engine::AssetRef<AudioClip> RefOf(const std::shared_ptr<AudioClip>& clip) {
    engine::AssetRef<AudioClip> ref;
    ref.SetResolved(clip);
    return ref;
}

// The camera's music on the virtual clock (10 ms frames). Contacts are handed to the controller
// as the physics hands them: one TriggerBegin/TriggerEnd per zone volume.
class ZoneMusicTest : public SoundTest {
protected:
    ZoneMusicTest() {
        engine::SceneObject& object = world->CreateInactiveObject("Camera");
        object.Attach<SoundSource>();
        music = &object.Attach<AudioComponent>();
        music->channelType = AudioChannelType::Music;
        music->spatialBlend = 0.0f;
        camera = &object.Attach<CameraController>();
        camera->audioComponent = music;
        camera->defaultAudioClips = {RefOf(defaultTrack)};
        object.SetActive(true);
        world.StepFrames(1);
    }
    engine::Collider& Zone(const std::string& name, const std::shared_ptr<AudioClip>& track, bool isPriority,
                           int fadeIn = 1, int fadeOut = 2) {
        engine::SceneObject& object = world.Object(name);
        object.SetTag("Audio");
        auto& zone = object.Attach<AudioZoneComponent>();
        zone.audioClips = {RefOf(track)};
        zone.isPriority = isPriority;
        zone.startDelay = fadeIn;
        zone.endDelay = fadeOut;
        auto& collider = object.Attach<engine::physics::BoxCollider>();
        collider.trigger = true;
        return collider;
    }
    void Seconds(double seconds) { world.StepSeconds(seconds); }
    std::shared_ptr<AudioClip> Playing() const { return music->IsPlaying() ? music->CurrentClip() : nullptr; }

    std::shared_ptr<AudioClip> defaultTrack = ClipOf(40.0f);
    std::shared_ptr<AudioClip> caveTrack = ClipOf(60.0f);
    std::shared_ptr<AudioClip> pathTrack = ClipOf(50.0f);
    std::shared_ptr<AudioClip> bossTrack = ClipOf(45.0f);
    AudioComponent* music = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(ZoneMusicTest, TheDefaultTrackStartsAndAZoneTakesOverUntilTheCameraLeavesIt) {
    EXPECT_EQ(Playing(), defaultTrack);
    engine::Collider& cave = Zone("Cave", caveTrack, false);
    camera->TriggerBegin(cave);
    Seconds(1.5);
    EXPECT_EQ(Playing(), caveTrack);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f) << "faded in over the zone's start delay";
    EXPECT_EQ(camera->CurrentZone(), cave.Owner().Get<AudioZoneComponent>());

    // Leaving 10 s into the 60 s track (it counts from the end of its 1 s fade-in): the zone fades
    // out, and the default music comes back once the track's length has passed, plus a half second.
    Seconds(9.5);
    camera->TriggerEnd(cave);
    EXPECT_TRUE(camera->IsFadingOut());
    Seconds(2.5);
    EXPECT_EQ(Playing(), nullptr) << "the fade-out ends in silence";
    Seconds(47.9);
    EXPECT_EQ(Playing(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(Playing(), defaultTrack);
}

TEST_F(ZoneMusicTest, ZonesEnteredDuringAFadeOutPlayAndAreNotSilencedByIt) {
    struct Case {
        const char* name;
        bool isPriority;
        // Seconds from the new zone's entry until its music plays.
        double playsAfter;
    };
    // The fade-out of the cave lasts 4 s; the new zone is entered 1 s into it.
    const Case cases[] = {{"a priority zone plays at once", true, 0.1}, {"a normal zone waits", false, 3.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Collider& cave = Zone("Cave", caveTrack, false, 0, 4);
        engine::Collider& next = Zone("Next", c.isPriority ? bossTrack : pathTrack, c.isPriority, 0, 1);
        camera->TriggerBegin(cave);
        Seconds(1.0);
        camera->TriggerEnd(cave);
        Seconds(1.0);
        camera->TriggerBegin(next);
        EXPECT_EQ(camera->IsWaiting(), !c.isPriority);
        Seconds(c.playsAfter);
        const auto expected = c.isPriority ? bossTrack : pathTrack;
        EXPECT_EQ(Playing(), expected);
        // Long after the cave's fade-out would have ended, the new zone still sounds in full.
        Seconds(6.0);
        EXPECT_EQ(Playing(), expected);
        EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
        EXPECT_FALSE(camera->IsWaiting());
        camera->TriggerEnd(next);
        Seconds(60.0);
        world->Destroy(cave.Owner());
        world->Destroy(next.Owner());
        world.StepFrames(1);
    }
}

TEST_F(ZoneMusicTest, LeavingAnOverlappedZoneKeepsTheMusicOfTheZoneTheCameraIsIn) {
    engine::Collider& cave = Zone("Cave", caveTrack, false);
    engine::Collider& path = Zone("Path", pathTrack, true);
    camera->TriggerBegin(cave);
    Seconds(2.0);
    camera->TriggerBegin(path);
    Seconds(2.0);
    ASSERT_EQ(Playing(), pathTrack);
    camera->TriggerEnd(cave);
    Seconds(5.0);
    EXPECT_EQ(Playing(), pathTrack);
    EXPECT_FALSE(camera->IsFadingOut());
    EXPECT_EQ(camera->CurrentZone(), path.Owner().Get<AudioZoneComponent>());
    camera->TriggerEnd(path);
    EXPECT_TRUE(camera->IsFadingOut());
    EXPECT_EQ(camera->CurrentZone(), nullptr);
}

TEST_F(ZoneMusicTest, TheDefaultTrackWaitsForALongFadeOutInsteadOfBeingStoppedByIt) {
    // A 3 s track, left 1 s in, with a 5 s fade-out: the track's time is up before the fade ends.
    const auto shortTrack = ClipOf(3.0f);
    engine::Collider& nook = Zone("Nook", shortTrack, false, 0, 5);
    camera->TriggerBegin(nook);
    Seconds(1.0);
    camera->TriggerEnd(nook);
    Seconds(4.0);
    EXPECT_TRUE(camera->IsFadingOut());
    Seconds(1.5);
    EXPECT_EQ(Playing(), defaultTrack);
    Seconds(5.0);
    EXPECT_EQ(Playing(), defaultTrack) << "still playing after the fade-out ended";
}

TEST_F(ZoneMusicTest, MissingClipsAreReportedAndTheMusicGoesOn) {
    engine::Collider& empty = Zone("Empty", nullptr, false);
    empty.Owner().Get<AudioZoneComponent>()->audioClips.clear();
    camera->TriggerBegin(empty);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "No audio clips available in the zone."));
    EXPECT_EQ(Playing(), defaultTrack);
    camera->defaultAudioClips.clear();
    camera->PlayRandomDefaultAudio();
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Warning, "No default audio clips available to play."));
    EXPECT_EQ(Playing(), defaultTrack);
}

} // namespace
