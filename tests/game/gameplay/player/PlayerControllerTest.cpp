/*
 * Drives the player controller through the same events the game raises for taps, side keys, pauses
 * and auto-play, and reads the result from a journal of events, the cat's position, the inventory
 * and the log. A tap starts a walk or a jump and raises the path Z at once; the stepped frames
 * carry the cat to its landing, where a gap costs a safe step, then an extra life, then the run.
 * The table cases of a test go on with the same cat, so path Z and held objects carry over unless
 * a case resets them.
 */
#include "tests/game/gameplay/player/CatFixture.h"

#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace CatTests {
namespace {

using Managers::DeathReason;
using Managers::EventManager;
using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;
using Shared::Enums::CharacterActionState;

constexpr const char* SafeStep = InventoryComponent::JumpOnWrongBlockKey;
constexpr const char* ExtraLife = InventoryComponent::ExtraLifeKey;

// What the run heard from the cat: moves, used bonuses, deaths, resumes.
class RunJournal {
public:
    // The handlers capture this object's address, so the journal must stay where it was built and
    // must not be copied or moved while it listens.
    RunJournal() {
        _action = PlayerEvents::OnCharacterAction.Add(
            [this](CharacterActionState a) { Note(a == CharacterActionState::Jumping ? "jump" : "walk"); });
        _safeStep = BonusEvents::OnJumpOnWrongBlockEnded.Add([this] { Note("safe step used"); });
        _extraLife = BonusEvents::OnExtraLifeEnded.Add([this] { Note("extra life used"); });
        _death = GameLogicManager::OnPlayerDeathAction.Add([this](DeathReason r) {
            Note(std::string("death ") + std::string(Managers::DeathReasonName(r)));
        });
        _resume = GameLogicManager::OnPauseStateChanged.Add([this](bool p) { Note(p ? "pause" : "resume"); });
    }
    // The events are static and outlive the journal. A handler left behind would write into a
    // destroyed object when a later test raises its event.
    ~RunJournal() {
        PlayerEvents::OnCharacterAction.Remove(_action);
        BonusEvents::OnJumpOnWrongBlockEnded.Remove(_safeStep);
        BonusEvents::OnExtraLifeEnded.Remove(_extraLife);
        GameLogicManager::OnPlayerDeathAction.Remove(_death);
        GameLogicManager::OnPauseStateChanged.Remove(_resume);
    }
    // Hands out the lines and leaves the list empty, so calling it just before an action drops
    // whatever was heard earlier.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;

private:
    void Note(std::string line) { lines.push_back(std::move(line)); }
    engine::HandlerToken _action, _safeStep, _extraLife, _death, _resume;
};

class PlayerControllerTest : public CatFixture {
protected:
    // Puts the cat on its current block, on the next platform's lane or on the other one.
    void PlaceOnLane(bool onNextPlatformLane) {
        const int z = runCat->GetCurrentPathZ();
        // The two lanes mirror each other around x 0, so the negated x of the next platform is the
        // other lane. A platform at 1 gives -1.
        const float next = PlatformX(z + 1);
        runCat->ResetTargetPathZ({onNextPlatformLane ? next : -next, 0.0f, static_cast<float>(z)});
    }
    // Built after the fixture's base and destroyed before it, so it listens during the whole test
    // body, including the start.
    RunJournal journal;
};

// Which move a tap makes and where it ends, from the cat's lane and the next platform's side.
TEST_F(PlayerControllerTest, ATapWalksOnTheSameLaneJumpsToTheOtherAndTheLandingIsChecked) {
    Start();
    const struct {
        const char* name;
        // A tap names a side, not a kind of move. Whether it becomes a walk or a jump depends on
        // the lane the cat stands on, and whether it lands well depends on the platform, so all
        // four combinations are listed.
        bool catOnPlatformLane;
        bool tapTowardsPlatform;
        std::vector<std::string> heard;
    } cases[] = {
        {"same lane, towards the platform", true, true, {"walk"}},
        {"same lane, away from it", true, false, {"jump", "safe step used"}},
        {"other lane, towards the platform", false, true, {"jump"}},
        {"other lane, away from it", false, false, {"walk", "safe step used"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceOnLane(c.catOnPlatformLane);
        inventory->ResetInventory();
        // Exactly one safe step per case: a landing in the gap uses it up and the cat stays on its
        // feet for the next case, while a good landing leaves it in the inventory.
        inventory->AddObject(SafeStep);
        journal.TakeLines();
        const int z = runCat->GetCurrentPathZ();
        const float next = PlatformX(z + 1);
        // A negative x is the left lane. With the next platform at 1, a tap towards it is a right
        // tap and a tap away from it is a left one.
        const bool left = c.tapTowardsPlatform ? next < 0.0f : next > 0.0f;
        TapAndLand(left);
        EXPECT_EQ(journal.TakeLines(), c.heard);
        EXPECT_EQ(runCat->GetCurrentPathZ(), z + 1);
        const engine::Vector3 at = CatPosition();
        EXPECT_FLOAT_EQ(at.x, left ? -std::abs(next) : std::abs(next));
        EXPECT_FLOAT_EQ(at.y, MovementComponent::StandingHeight);
        EXPECT_FLOAT_EQ(at.z, static_cast<float>(z + 1));
        EXPECT_EQ(inventory->Count(SafeStep), c.tapTowardsPlatform ? 1 : 0);
    }
    // Two of the four landings were in a gap, yet the safe step must catch them before a fall is
    // logged.
    EXPECT_EQ(CountLines("Falling"), 0);
}

// A safe step is spent before an extra life; with neither left the gap ends the run.
TEST_F(PlayerControllerTest, GapsSpendSafeStepsThenTheExtraLifeThenEndTheRun) {
    Start();
    inventory->AddObject(SafeStep);
    inventory->AddObject(SafeStep);
    inventory->AddObject(ExtraLife);
    // One entry per gap, in order. Two safe steps cover the first two gaps, the extra life covers
    // the third and also resumes the run, and the fourth finds nothing left.
    const std::vector<std::vector<std::string>> expected = {
        {"safe step used"}, {"safe step used"}, {"extra life used", "resume"}, {"death Fall"}};
    for (std::size_t gap = 0; gap < expected.size(); ++gap) {
        SCOPED_TRACE(gap);
        PlaceOnLane(true);
        journal.TakeLines();
        // The cat stands on the platform's lane and taps to the other side, so the jump ends in
        // the gap.
        TapAndLand(SideOfNext(true));
        std::vector<std::string> heard = journal.TakeLines();
        // The kind of move doesn't matter here, so only the lines about what the landing cost are
        // compared.
        std::erase_if(heard, [](const std::string& line) { return line == "walk" || line == "jump"; });
        EXPECT_EQ(heard, expected[gap]);
    }
    EXPECT_EQ(inventory->Count(SafeStep), 0);
    EXPECT_EQ(inventory->Count(ExtraLife), 0);
    EXPECT_EQ(CountLines("Falling"), 2); // the extra life's gap and the last one
    EXPECT_EQ(CountLines(ContinueLine), 1);
    EXPECT_TRUE(runCat->IsFalling());
    // Logged once although two falls were counted: the gap paid for with the extra life doesn't
    // start the drop, only the last one does.
    EXPECT_EQ(CountLines("Игрок начал падать в пропасть..."), 1);
}

// A block whose platform is missing (an empty pool, a rebuild) has no record to read: the tap
// keeps to the tapped lane and the landing check decides.
TEST_F(PlayerControllerTest, ATapTowardsABlockWithoutAPlatformKeepsToTheTappedLane) {
    Start(true, 12); // platforms on blocks 0 to 11 only
    // Block 11 is the last one with a platform, so the first tap already heads for an empty block.
    runCat->ResetTargetPathZ({PlatformX(11), 0.0f, 11.0f});
    const struct {
        const char* name;
        float catX;
        bool left;
        float endX;
    } cases[] = {{"right lane, left tap", 1.0f, true, -1.0f},
                 {"left lane, left tap", -1.0f, true, -1.0f},
                 {"middle, right tap", 0.0f, false, 1.0f},
                 {"middle, left tap", 0.0f, true, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int z = runCat->GetCurrentPathZ();
        // Guards the premise of the case. The path Z grows by one with each tap, so the four cases
        // look at blocks 12 to 15, and none may have a record.
        ASSERT_EQ(controller->GetPositionByZCord(z + 1).pathData, nullptr);
        runCat->ResetTargetPathZ({c.catX, 0.0f, static_cast<float>(z)});
        // The landing finds no platform and spends this step, which keeps the run going for the
        // next case.
        inventory->AddObject(SafeStep);
        journal.TakeLines();
        TapAndLand(c.left);
        EXPECT_FLOAT_EQ(CatPosition().x, c.endX);
        EXPECT_EQ(runCat->GetCurrentPathZ(), z + 1);
        // The journal also holds the walk or jump line, so the used step is looked for among the
        // lines.
        EXPECT_THAT(journal.TakeLines(), ::testing::Contains(std::string("safe step used")));
    }
}

// Taps reach the cat only while the run runs and the cat may move; keys pass a side.
TEST_F(PlayerControllerTest, TheTapGateNeedsARunningRunAndACatThatMayMove) {
    Start();
    // key: the side key's value, or none for a left tap of the HUD.
    constexpr int Hud = 100;
    const struct {
        const char* name;
        bool runActive;
        bool mayMove;
        int key;
        bool moves;
    } cases[] = {
        {"intro walk: the run is not running yet", false, true, Hud, false},
        {"intro walk, side key", false, true, -1, false},
        {"paused", true, false, Hud, false},
        {"key 0", true, true, 0, false},
        {"key -3 is a left tap", true, true, -3, true},
        {"key 2 is a right tap", true, true, 2, true},
        {"the HUD's left button", true, true, Hud, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both conditions are set anew for each case, so a case doesn't depend on what the one
        // before left behind.
        runCat->SetRunActive(c.runActive);
        PlayerEvents::RaisePlayerControllerStateChange(c.mayMove);
        const int z = runCat->GetCurrentPathZ();
        if (c.key == Hud)
            PlayerEvents::RaiseScreenTapChanged(true);
        else
            Managers::InputManager::OnSidePressAction.Invoke(c.key);
        world.StepFrames(40);
        // An accepted tap raises the path Z by one, a refused one leaves it as it was.
        EXPECT_EQ(runCat->GetCurrentPathZ(), c.moves ? z + 1 : z);
        if (c.moves) {
            // Only the sign of a key counts: -3 must end on the left with a negative x, 2 on the
            // right. The HUD rows send a left tap.
            EXPECT_EQ(CatPosition().x < 0.0f, c.key < 0 || c.key == Hud);
        }
        inventory->AddObject(SafeStep); // whatever the side, the next case starts standing
        PlayerEvents::RaisePlayerControllerStateChange(true);
    }
}

TEST_F(PlayerControllerTest, ASecondTapDuringAJumpIsLost) {
    Start();
    PlaceOnLane(false);
    const int z = runCat->GetCurrentPathZ();
    PlayerEvents::RaiseScreenTapChanged(SideOfNext());
    // Five frames in, the jump is still under way when the second tap arrives. If that tap were
    // stored or accepted, the path Z would end at z + 2.
    world.StepFrames(5);
    PlayerEvents::RaiseScreenTapChanged(SideOfNext());
    world.StepFrames(40);
    EXPECT_EQ(runCat->GetCurrentPathZ(), z + 1);
    // The journal wasn't emptied beforehand, so this also shows that starting the run and placing
    // the cat leave no lines in it.
    EXPECT_EQ(journal.TakeLines(), std::vector<std::string>{"jump"});
}

// The controller's setter writes the path Z itself: one distance and one move notification.
TEST_F(PlayerControllerTest, SettingThePathZRaisesEachNotificationOnce) {
    Start();
    std::vector<int> distances;
    int moves = 0;
    auto distance = EventManager::OnDistanceChange.Add([&](int z) { distances.push_back(z); });
    auto move = PlayerEvents::OnMoveChange.Add([&] { ++moves; });
    runCat->SetCurrentPathZ(0);
    runCat->SetCurrentPathZ(7);
    EventManager::OnDistanceChange.Remove(distance);
    PlayerEvents::OnMoveChange.Remove(move);
    EXPECT_EQ(distances, (std::vector<int>{0, 7}));
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(runCat->GetCurrentPathZ(), 7);
}

// The cat drops straight down for 1.3 s of game time, speeding up by 15 a second up to 30.
TEST_F(PlayerControllerTest, TheDeathFallDropsForOnePointThreeSecondsOfGameTime) {
    // The speed grows before the cat is moved. Frames of 0.25 s give speeds of 3.75, 7.5 and so on
    // up to 22.5; their sum of 78.75 times 0.25 is 19.6875. Frames of 1 s give 15 + 30 = 45, the
    // second at top speed. At 1/60 s the speed grows by 0.25 a step, and 79 steps add up to about
    // 13.17.
    const struct {
        double frame;
        int steps;
        float drop;
    } cases[] = {{0.25, 6, 19.6875f}, {1.0, 2, 45.0f}, {1.0 / 60.0, 79, 13.17f}};
    Start(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        world.Backend().SetFrameSeconds(c.frame);
        world.StepFrames(1);
        // Puts the cat back at standing height on block 0, so the drop of the case before doesn't
        // count towards this one.
        runCat->ResetTargetPathZ({1.0f, 0.0f, 0.0f});
        const float startY = CatPosition().y;
        // The death is raised directly with a reason other than a fall, so the drop needs no gap
        // and no landing.
        GameLogicManager::OnPlayerDeathAction.Invoke(DeathReason::Stamina);
        // Counts a first drop made inside the invoked handler itself, which the loop would miss.
        int steps = CatPosition().y < startY ? 1 : 0;
        for (int frame = 0; frame < 200 && runCat->IsFalling(); ++frame) {
            const float before = CatPosition().y;
            world.StepFrames(1);
            // Only frames that lower the cat are counted, so a frame that merely ends the fall
            // doesn't add a step.
            steps += CatPosition().y < before ? 1 : 0;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_NEAR(startY - CatPosition().y, c.drop, 0.01f);
        EXPECT_FLOAT_EQ(CatPosition().x, 1.0f);
        runCat->SetEnabled(false); // a continue switches the cat off and on again
        runCat->SetEnabled(true);
        runCat->SetRunActive(true);
    }
}

TEST_F(PlayerControllerTest, AutoPlayTapsTowardsTheNextPlatformAfterItsDelayAndAPauseEndsIt) {
    Start();
    PlaceOnLane(false);
    const int z = runCat->GetCurrentPathZ();
    const bool left = SideOfNext();
    runCat->SetRunActive(false); // auto-play does not pass the tap gate
    PlayerEvents::RaiseAutoMoveChange();
    EXPECT_TRUE(runCat->enableAutoPlay);
    // The decision must come between the 49th and the 51st frame. The gap of two leaves room for
    // rounding in the summed frame times.
    world.StepFrames(49);
    EXPECT_EQ(runCat->GetCurrentPathZ(), z);
    world.StepFrames(2);
    EXPECT_EQ(runCat->GetCurrentPathZ(), z + 1);
    world.StepFrames(30); // the jump lands
    EXPECT_EQ(CatPosition().x < 0.0f, left);

    PlayerEvents::RaisePlayerControllerStateChange(false);
    world.StepFrames(60);
    EXPECT_FALSE(runCat->IsAutoPlaying());
    // The pause ends the running auto-play but keeps the setting, so the two flags differ
    // afterwards.
    EXPECT_TRUE(runCat->enableAutoPlay);
}

TEST_F(PlayerControllerTest, AutoPlaySkipsABlockWithoutAPlatform) {
    Start(true, 12);
    runCat->ResetTargetPathZ({PlatformX(11), 0.0f, 11.0f});
    const int z = runCat->GetCurrentPathZ();
    PlayerEvents::RaiseAutoMove(true);
    // Long enough for the decision delay to pass several times over. With no platform to aim at,
    // the cat stays on block 11 and auto-play goes on waiting.
    world.StepSeconds(2.0);
    EXPECT_EQ(runCat->GetCurrentPathZ(), z);
    EXPECT_TRUE(runCat->IsAutoPlaying());
}

TEST_F(PlayerControllerTest, AutoPlayWalksTwoHundredBlocksWithoutAFall) {
    Start();
    runCat->autoPlayDecisionDelay = 0.35f; // longer than a jump
    world.Backend().SetFrameSeconds(0.02);
    PlayerEvents::RaiseAutoMove(true);
    // The frame limit ends the loop if the cat gets stuck. At 0.02 s a frame, 20000 frames are 400
    // s of game time.
    for (int frame = 0; frame < 20000 && runCat->GetCurrentPathZ() < 200; ++frame)
        world.StepFrames(1);
    EXPECT_GE(runCat->GetCurrentPathZ(), 200);
    // Warnings are allowed; an entry at error level or above fails the test and is printed.
    for (const auto& entry : world.Logs().Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
    EXPECT_FLOAT_EQ(CatPosition().y, MovementComponent::StandingHeight);
}

} // namespace
} // namespace CatTests
