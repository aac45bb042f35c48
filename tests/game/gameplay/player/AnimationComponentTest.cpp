/*
 * These tests drive the cat's animation with raised player events and direct calls, and read back
 * which animator state is playing. The character state selects one of three controllers on the
 * model, and the controllers share one animator. The mover is tested with them because its intro
 * walk starts and stops the run controller's trot. StartWithModel has to come first in each test,
 * since it creates the parts and fills the fixture's pointers.
 */
#include "game/gameplay/player/AnimationComponent.h"

#include "engine/animation/AnimatorController.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/player/PlayerMoverComponent.h"
#include "tests/game/gameplay/player/CatFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace CatTests {
namespace {

using engine::animation::Animator;
using Entities::Player::Components::AnimationComponent;
using Entities::Player::Components::PlayerMoverComponent;
using Entities::Player::Controllers::Animations::CaveActionState;
using Entities::Player::Controllers::Animations::CaveAnimationController;
using Entities::Player::Controllers::Animations::GameAnimationController;
using Entities::Player::Controllers::Animations::PortraitActionState;
using Entities::Player::Controllers::Animations::PortraitAnimationController;
using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;
using Shared::Enums::CharacterState;

// The cat model's graph: the two parameters and every named state, one second each.
std::shared_ptr<engine::animation::AnimatorController> CatGraph() {
    auto graph = std::make_shared<engine::animation::AnimatorController>();
    // "CharacterType" starts at 1, the number of the Cave controller that is current once the cat
    // has started.
    graph->parameters = {{"CharacterType", 1}, {"PortraitAction", 0}};
    for (const char* name : {"CaveIdle", "CaveAction1", "CaveAction2", "CaveAction3", "CaveAction4",
                             "GameIdle", "GameStart", "Moving", "Jumping", "PortraitIdle"})
        graph->states.push_back({name, {}, 1.0f, true});
    return graph;
}

// The run cat with a "Model" child that carries the animator and the three controllers.
class CatAnimation : public CatFixture {
protected:
    void StartWithModel() {
        // No path is needed here. The callback runs while the cat is still inactive and before its
        // PlayerController is attached, so the references below are set before activation.
        Start(false, 60, [this](engine::SceneObject& cat) {
            engine::SceneObject& model = world.GetWorld().CreateObject("Model", &cat);
            animator = &model.Attach<Animator>();
            animator->SetController(CatGraph());
            cave = &model.Attach<CaveAnimationController>();
            game = &model.Attach<GameAnimationController>();
            portrait = &model.Attach<PortraitAnimationController>();
            animation = &cat.Attach<AnimationComponent>();
            animation->modelAnimator = animator;
            animation->caveController = cave;
            animation->gameController = game;
            animation->portraitController = portrait;
            mover = &cat.Attach<PlayerMoverComponent>();
            // The intro walk takes Y and Z of its end from here, while X comes from the call:
            // MoveToTarget(-1, ...) ends at (-1, 4.1, 0).
            mover->targetPosition = {0.0f, 4.1f, 0.0f};
        });
    }
    bool Playing(const char* state) const {
        // States are compared by name hash on layer 0, so a misspelt name simply reads as not
        // playing.
        return animator->CurrentState(0).nameHash == Animator::StringToHash(state);
    }
    Animator* animator = nullptr;
    CaveAnimationController* cave = nullptr;
    GameAnimationController* game = nullptr;
    PortraitAnimationController* portrait = nullptr;
    AnimationComponent* animation = nullptr;
    PlayerMoverComponent* mover = nullptr;
};

// Each screen's state enables its own controller, which sets "CharacterType" in the animator's
// numbering (Game 0, Cave 1, Portrait 2) and plays its idle.
TEST_F(CatAnimation, EachCharacterStateEnablesItsControllerWithTheAnimatorsNumbering) {
    StartWithModel();
    // No state event has been raised yet, so this is the controller chosen at the start.
    EXPECT_EQ(animation->CurrentController(), cave);
    const struct {
        CharacterState state;
        // An untyped pointer lets one table hold the three different controller types.
        const void* controller;
        int characterType;
        const char* idle;
    } cases[] = {{CharacterState::Game, game, 0, "GameIdle"},
                 {CharacterState::Portrait, portrait, 2, "PortraitIdle"},
                 {CharacterState::Cave, cave, 1, "CaveIdle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idle);
        // Cave is the last case on purpose of order: its controller has been switched off by then,
        // so the case also shows that it comes back on.
        PlayerEvents::RaiseCharacterState(c.state);
        EXPECT_EQ(animation->CurrentController(), c.controller);
        EXPECT_EQ(animator->GetInteger("CharacterType"), c.characterType);
        EXPECT_TRUE(Playing(c.idle));
        EXPECT_EQ(cave->IsEnabled(), c.state == CharacterState::Cave);
    }
}

TEST_F(CatAnimation, MovesAndTheStartTrotPlayOnlyWhileTheRunControllerIsCurrent) {
    StartWithModel();
    // While the Cave controller is current, both the jump and the start trot are ignored and its
    // idle keeps playing.
    PlayerEvents::RaiseCharacterAction(CharacterActionState::Jumping);
    animation->TryPlayGameStartSequence();
    EXPECT_TRUE(Playing("CaveIdle"));

    PlayerEvents::RaiseCharacterState(CharacterState::Game);
    // The steps depend on their order, since the last one ends the trot that the step before it
    // started.
    const struct {
        std::function<void()> act;
        const char* playing;
    } steps[] = {
        {[] { PlayerEvents::RaiseCharacterAction(CharacterActionState::Jumping); }, "Jumping"},
        {[] { PlayerEvents::RaiseCharacterAction(CharacterActionState::Moving); }, "Moving"},
        {[this] { animation->TryPlayGameStartSequence(); }, "GameStart"},
        {[this] { animation->TryStopGameStartSequence(); }, "GameIdle"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.playing);
        step.act();
        EXPECT_TRUE(Playing(step.playing));
    }
}

TEST_F(CatAnimation, TheCavePickListRepeatsEachEntryByItsWeightAndRepeatsFallBackToIdle) {
    StartWithModel();
    const auto defaults = cave->BuildPickList();
    // The three counts below make up 25 of the 40 entries, and the other 15 belong to the
    // remaining actions.
    EXPECT_EQ(defaults.size(), 40u);
    for (const auto& [state, copies] : std::vector<std::pair<CaveActionState, long>>{
             {CaveActionState::Idle, 10}, {CaveActionState::Action1, 10}, {CaveActionState::Action3, 5}})
        EXPECT_EQ(std::count(defaults.begin(), defaults.end(), state), copies);

    // A weight as small as 0.04 still gets one copy, so the action can be picked at all, while
    // 0.25 gets two.
    cave->animationDatas = {{CaveActionState::Action1, "CaveAction1", 0.04f},
                            {CaveActionState::Action2, "CaveAction2", 0.25f}};
    EXPECT_THAT(
        cave->BuildPickList(),
        ::testing::ElementsAre(CaveActionState::Action1, CaveActionState::Action2, CaveActionState::Action2));
    // A fresh controller supplies the default entries again, so the calls below do not run on the
    // shortened list.
    cave->animationDatas = CaveAnimationController().animationDatas;

    cave->PlaySpecificAnimation(CaveActionState::Action2);
    EXPECT_TRUE(Playing("CaveAction2"));
    // Asking for the action that is already playing goes to the idle instead of restarting it.
    cave->PlaySpecificAnimation(CaveActionState::Action2);
    EXPECT_TRUE(Playing("CaveIdle"));
}

TEST_F(CatAnimation, TheCaveCyclePlaysAnActionWithinItsInterval) {
    StartWithModel();
    // Equal limits fix the wait at 0.5 s, so the result does not hang on a random interval.
    cave->minRandomInterval = cave->maxRandomInterval = 0.5f;
    // Cave has been current since the start. Leaving and entering it again begins its cycle anew
    // with the interval just set.
    PlayerEvents::RaiseCharacterState(CharacterState::Game);
    PlayerEvents::RaiseCharacterState(CharacterState::Cave);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 600; ++frame) {
        world.StepFrames(1);
        // A name is added only when it differs from the last one noted, so an action that lasts
        // many frames is listed once.
        for (const char* name : {"CaveAction1", "CaveAction2", "CaveAction3", "CaveAction4"})
            if (Playing(name) && (seen.empty() || seen.back() != name)) seen.push_back(name);
    }
    EXPECT_FALSE(seen.empty());
    PlayerEvents::RaiseCharacterState(CharacterState::Game);
    EXPECT_FALSE(cave->IsEnabled());
}

TEST_F(CatAnimation, PortraitPosesWrapAtBothEndsAndReportEachStep) {
    StartWithModel();
    PlayerEvents::RaiseCharacterState(CharacterState::Portrait);
    std::vector<PortraitActionState> reported;
    auto token =
        PlayerEvents::OnActionStateChanged.Add([&](PortraitActionState s) { reported.push_back(s); });
    // From Idle, the step back wraps to Angry. The three steps forward then wrap to Idle and go on
    // to Smile and Angry, whose number in the animator is 2.
    PlayerEvents::RaisePreviousPortrait();
    PlayerEvents::RaiseNextPortrait();
    PlayerEvents::RaiseNextPortrait();
    PlayerEvents::RaiseNextPortrait();
    // The handler refers to a local vector, so it is removed before the test ends. Doing it here
    // also keeps the invalid calls below out of the recorded list.
    PlayerEvents::OnActionStateChanged.Remove(token);
    EXPECT_THAT(reported, ::testing::ElementsAre(PortraitActionState::Angry, PortraitActionState::Idle,
                                                 PortraitActionState::Smile, PortraitActionState::Angry));
    EXPECT_EQ(animator->GetInteger("PortraitAction"), 2);

    portrait->PlayAction(static_cast<PortraitActionState>(7));
    portrait->SetPortraitAction(static_cast<PortraitActionState>(9));
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Warning, "Attempted to play invalid PortraitActionState: 7"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Invalid PortraitActionState: 9"));
    // The pose was Angry before the two invalid values, so Idle here is a fallback and not a pose
    // left unchanged.
    EXPECT_EQ(portrait->GetCurrentState(), PortraitActionState::Idle);

    PlayerEvents::RaiseCharacterState(CharacterState::Cave); // no longer listening
    PlayerEvents::RaiseNextPortrait();
    // A controller that still listened would have moved on from Idle to Smile.
    EXPECT_EQ(portrait->GetCurrentState(), PortraitActionState::Idle);
}

// The intro walk trots to its end on scaled time, then turns to its rest pose within 0.3 s.
TEST_F(CatAnimation, TheIntroWalkEndsExactlyOnItsEndAndTurnsToRest) {
    StartWithModel();
    // The trot plays only under the run controller, so without this state the checks for
    // "GameStart" and "GameIdle" would fail.
    PlayerEvents::RaiseCharacterState(CharacterState::Game);
    // A duration of 0 walks in 0.01 s: the walk's first step, taken at once, reaches the end.
    const struct {
        float duration;
        int framesHalfway;
        int framesToEnd;
    } cases[] = {{0.0f, 0, 0}, {0.5f, 25, 60}};
    const engine::Vector3 start(3.0f, 4.1f, -6.0f), end(-1.0f, 4.1f, 0.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // The walk begins at the cat's current position and takes its first step inside
        // StartRoutine, so the position has to be put back before that call.
        runCat->GetTransform().SetPosition(start);
        mover->StartRoutine(mover->MoveToTarget(-1, c.duration));
        if (c.framesHalfway > 0) {
            EXPECT_TRUE(Playing("GameStart"));
            world.StepFrames(c.framesHalfway);
            // Halfway between 3 and -1 is 1. The cat covers 0.08 in X and 0.12 in Z per frame, so
            // the tolerances here and below allow for one frame of difference.
            EXPECT_NEAR(CatPosition().x, 1.0f, 0.1f);
            EXPECT_NEAR(CatPosition().z, -3.0f, 0.15f);
            world.StepFrames(c.framesToEnd - c.framesHalfway);
        }
        // The comparison is exact: the walk has to finish on the end itself, neither short of it
        // nor past it by part of a step.
        EXPECT_EQ(CatPosition(), end);
        if (c.framesToEnd == 0) world.StepFrames(1); // the trot stops after the step's wait
        EXPECT_TRUE(Playing("GameIdle"));
        // 31 frames are 0.31 s, just longer than the 0.3 s turn back to the initial rotation.
        world.StepFrames(31);
        EXPECT_LT(engine::Quaternion::Angle(runCat->GetTransform().Rotation(), mover->InitialRotation()),
                  0.01f);
    }
}

} // namespace
} // namespace CatTests
