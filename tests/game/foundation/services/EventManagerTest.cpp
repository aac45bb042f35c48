/*
 * Tests the noise events and the plain events that EventManager passes on through static channels,
 * with a live manager in a stepped test world. Handlers are added to the static events, then the
 * static Register and Raise functions are called and the recorded results compared. Noises take
 * their timestamp from the scaled clock, so frames are stepped before a noise is made. The manager
 * instance matters for the noise channel, which is emptied when that instance is disabled.
 */
#include "game/foundation/services/EventManager.h"

#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Managers::EventManager;
using Managers::SoundEvent;
using Shared::Enums::NoiseType;

// Quarter-second frames keep the scaled clock on exact binary values.
class EventManagerTest : public ::testing::Test {
protected:
    // Declared before the manager because the next initializer creates the manager's object in
    // this world.
    engine::testing::TestWorld world{0.25};
    EventManager& manager = world.Object("EventManager").Attach<EventManager>();
};

// The player, enemy and object functions each fill in their own noise type, while
// RegisterSoundEvent takes the type from the caller. Time runs at half speed here, so a timestamp
// taken from real time would read 1.0 instead of 0.5.
TEST_F(EventManagerTest, NoisesCarryTheirSourcePlaceRadiusAndTheScaledTime) {
    std::vector<SoundEvent> heard;
    const auto token = EventManager::OnSoundEvent.Add([&](const SoundEvent& e) { heard.push_back(e); });
    engine::Time::SetScale(0.5f);
    world.StepFrames(4); // 1 s of real time, 0.5 s scaled

    EventManager::RegisterPlayerSound({1.0f, 2.0f, 3.0f}, 4.0f);
    EventManager::RegisterEnemySound({}, 5.0f);
    EventManager::RegisterObjectSound({}, 6.0f);
    EventManager::RegisterSoundEvent(NoiseType::Void, {}, 7.0f);

    // An assertion that stops the test, because the lines below index the vector up to element 3.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].NoiseType, NoiseType::Player);
    EXPECT_EQ(heard[0].Position, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(heard[0].Radius, 4.0f);
    EXPECT_EQ(heard[0].Timestamp, 0.5f);
    EXPECT_EQ(heard[1].NoiseType, NoiseType::Enemy);
    EXPECT_EQ(heard[2].NoiseType, NoiseType::Object);
    EXPECT_EQ(heard[3].NoiseType, NoiseType::Void);
    EXPECT_EQ(heard[3].Radius, 7.0f);
    EventManager::OnSoundEvent.Remove(token);
}

// Six frames of 0.25 s put the clock at 1.5, which is the number in brackets.
TEST_F(EventManagerTest, SoundEventTextShowsTimeSourcePlaceAndRadius) {
    world.StepFrames(6);

    // No time is passed in: the event reads the clock when it is constructed, so the frames have
    // to be stepped first.
    const SoundEvent noise(NoiseType::Enemy, {1.0f, -2.5f, 0.0f}, 4.5f);

    EXPECT_EQ(noise.ToString(), "[1.5]\n Enemy at (1.00, -2.50, 0.00)\n (radius: 4.5)");
    // A type outside the enum is printed as its number instead of a name. Positions always show
    // two decimals here, while the radius drops trailing zeros, so 1.0f prints as 1.
    EXPECT_EQ(SoundEvent(static_cast<NoiseType>(9), {}, 1.0f).ToString(),
              "[1.5]\n 9 at (0.00, 0.00, 0.00)\n (radius: 1)");
}

TEST_F(EventManagerTest, DisablingDropsEveryNoiseHandlerAndKeepsTheOthers) {
    int noises = 0;
    std::vector<int> distances;
    int others = 0;
    // The tokens of the two noise handlers are dropped because disabling the manager is expected
    // to remove both.
    EventManager::OnSoundEvent.Add([&](const SoundEvent&) { ++noises; });
    EventManager::OnSoundEvent.Add([&](const SoundEvent&) { ++noises; });
    const auto distance = EventManager::OnDistanceChange.Add([&](int p) { distances.push_back(p); });
    const auto look = EventManager::OnLookInput.Add([&](const engine::Vector2&) { ++others; });
    const auto subtitle = EventManager::OnAddSubtitle.Add([&](bool, engine::ui::Label*) { ++others; });
    const auto stop = EventManager::OnStopSubtitleAudioComponent.Add([&] { ++others; });

    // Only the noise channel is emptied by this. The four events raised afterwards still reach
    // their handlers, which is why those need tokens and a removal at the end.
    manager.SetEnabled(false);
    EventManager::RegisterPlayerSound({}, 1.0f);
    EventManager::RaiseDistanceChange(12);
    EventManager::RaiseLookInput({0.0f, 1.0f});
    EventManager::RaiseAddSubtitle(false, nullptr);
    EventManager::RaiseStopSubtitleAudioComponent();

    EXPECT_EQ(noises, 0);
    EXPECT_TRUE(EventManager::OnSoundEvent.Empty());
    EXPECT_EQ(distances, std::vector<int>{12});
    // One call each from the look, subtitle and stop handlers; the distance handler keeps its own
    // list.
    EXPECT_EQ(others, 3);
    EventManager::OnDistanceChange.Remove(distance);
    EventManager::OnLookInput.Remove(look);
    EventManager::OnAddSubtitle.Remove(subtitle);
    EventManager::OnStopSubtitleAudioComponent.Remove(stop);
}

} // namespace
