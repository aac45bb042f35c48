#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Time.h"
#include "game/gameplay/player/PlayerMoverComponent.h"
#include "game/gameplay/run/GameController.h"
#include "game/gameplay/run/TimelineManager.h"
#include "tests/game/gameplay/run/RunFixture.h"

#include <memory>
#include <string>

namespace {

using Healpers::Game::GameController;

// The intro: an authored sequence of D seconds, a cat with its intro walk, standing in the cave.
class GameControllerIntroTest : public RunTests::RunFixture {
protected:
    GameControllerIntroTest() { world.GetWorld().AddSystem(animation); }
    ~GameControllerIntroTest() override { world.GetWorld().RemoveSystem(animation); }

    void BuildIntro(double duration) {
        BuildRun();
        engine::SceneObject& director = world.Object("Intro");
        auto asset = std::make_shared<engine::animation::SequenceAsset>();
        asset->duration = duration;
        player = &director.Attach<engine::animation::SequencePlayer>();
        player->SetSequence(asset);
        auto& timeline = director.Attach<Healpers::TimelineManager>();
        timeline.timeline = player;
        run->timelineManager = &timeline;
        catObject->GetTransform().SetPosition(GameController::CavePosition);
    }
    // The intro walk joins the cat's parts.
    void AddCatParts(engine::SceneObject& object) override {
        RunFixture::AddCatParts(object);
        object.Attach<Entities::Player::Components::PlayerMoverComponent>().targetPosition = {0.0f, 4.1f,
                                                                                              0.0f};
    }
    engine::animation::AnimationSystem animation;
    engine::animation::SequencePlayer* player = nullptr;
};

// With a 4 s sequence the walk starts at 1.3 s, ends at 3.3 s, and the run (taps, stamina)
// begins when the sequence ends at 4 s: the walk is over before the run starts.
TEST_F(GameControllerIntroTest, TheWalkEndsBeforeTheRunBeginsAtTheSequencesEnd) {
    BuildIntro(4.0);
    const double t0 = engine::Time::RealSinceStart();
    const engine::Vector3 walkEnd{controller->HasPlatformAtPosition(-1, 0) ? -1.0f : 1.0f, 4.1f, 0.0f};
    run->StartGame();
    EXPECT_TRUE(run->IsGameStarted()) << "started during the intro";
    double walkStart = -1, walkDone = -1, runStart = -1;
    for (int frame = 0; frame < 500 && runStart < 0; ++frame) {
        world.StepFrames(1);
        const double t = engine::Time::RealSinceStart() - t0;
        if (walkStart < 0 && CatPosition() != GameController::CavePosition) walkStart = t;
        if (walkDone < 0 && engine::Vector3::Distance(CatPosition(), walkEnd) < 1e-4f) walkDone = t;
        if (cat->IsRunActive()) runStart = t;
        if (runStart < 0) {
            ASSERT_FALSE(run->staminaComponent->CanUseStamina()) << "no stamina during the intro";
        }
    }
    EXPECT_NEAR(walkStart, 1.3, 0.03);
    EXPECT_NEAR(walkDone, 3.3, 0.03);
    EXPECT_NEAR(runStart, 4.0, 0.03);
    EXPECT_LT(walkDone, runStart);
    EXPECT_TRUE(run->staminaComponent->CanUseStamina());
}

TEST_F(GameControllerIntroTest, ASequenceTooShortForItsEndStartsTheRunAtOnceWithAWarning) {
    struct Row {
        double duration;
        const char* warning;
    };
    BuildIntro(0.0);
    for (const Row row : {Row{0.0, "Timeline duration is invalid. Starting infinite game."},
                          Row{0.7, "Timeline is too short. Starting infinite game."}}) {
        auto asset = std::make_shared<engine::animation::SequenceAsset>();
        asset->duration = row.duration;
        player->SetSequence(asset);
        run->StartGame();
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, row.warning)) << row.duration;
        EXPECT_TRUE(cat->IsRunActive()) << row.duration;
        run->ResetGame();
        StepUntilSettled();
    }
}

// The intro's audio track reaches the sound layer through the hook the timeline installs; a cue
// whose clip cannot be loaded is one error line, and the intro goes on.
TEST_F(GameControllerIntroTest, TheIntrosAudioCuesGoThroughTheInstalledHook) {
    BuildIntro(3.0);
    auto asset = std::make_shared<engine::animation::SequenceAsset>();
    asset->duration = 3.0;
    auto track = std::make_unique<engine::animation::AudioTrack>();
    track->cues.push_back({0.1, "Audio/Missing.wav", 1.0f});
    asset->tracks.push_back(std::move(track));
    player->SetSequence(asset);
    ASSERT_TRUE(engine::animation::SequencePlayer::GetAudioHook());
    run->StartGame();
    world.StepSeconds(3.1);
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Error, "Intro sound could not be loaded: Audio/Missing.wav"));
    int lines = 0;
    for (const auto& entry : world.Logs().Entries())
        lines += entry.text == "Intro sound could not be loaded: Audio/Missing.wav";
    EXPECT_EQ(lines, 1) << "one line per cue";
    EXPECT_TRUE(cat->IsRunActive());
}

} // namespace
