/*
 * Checks the static event channels from both ends: handlers go in through Add or Assign, a Raise
 * function or a direct Invoke sends a value, and the recorded results are compared. Most tests
 * write what arrives as text into one shared vector, so a lost call, a wrong argument, a wrong
 * order and a call on the wrong channel all show up in a single comparison. The events outlive
 * each test while the handlers capture that test's locals by reference. Every test therefore has
 * to end with Remove or Clear, or a later raise would write through a dangling reference.
 */
#include "game/foundation/services/AdsEvents.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EnvironmentEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/UserInterfaceEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Entities::Player::Controllers::Animations::PortraitActionState;
using Managers::EventManager;
using Managers::Bonuses::BaseBonus;
using Managers::Events::AdsEvents;
using Managers::Events::BonusEvents;
using Managers::Events::EnvironmentEvents;
using Managers::Events::PlayerEvents;
using Managers::Events::UserInterfaceEvents;
using Shared::Enums::CharacterActionState;
using Shared::Enums::CharacterState;

// The channels are process-wide; every test takes out exactly what it put in.

struct SilentRaiseCase {
    // Printed through SCOPED_TRACE when a raise throws, since the failing line is the same for
    // every case.
    const char* name;
    std::function<void()> raise;
};

// These cases rely on the channels holding no handlers, so a handler left behind by an earlier
// test would run here. The null pointers are deliberate: with nobody listening, nothing has a
// reason to look behind them.
const SilentRaiseCase kSilentRaises[] = {
    {"player state", [] { PlayerEvents::RaisePlayerControllerStateChange(false); }},
    {"player coins", [] { PlayerEvents::RaiseCoinsChange(5); }},
    {"player next portrait", [] { PlayerEvents::RaiseNextPortrait(); }},
    {"bonus stamina", [] { BonusEvents::RaiseAddStamina(1.5f); }},
    {"bonus stamina stop", [] { BonusEvents::RaiseAddStaminaStop(nullptr, 3.0f); }},
    {"bonus try add",
     [] {
         BonusEvents::RaiseTryAddBonus({1.0f, 0.0f, 2.0f});
     }},
    {"interface stamina", [] { UserInterfaceEvents::RaiseStaminaChange(0.25f); }},
    {"environment stop effects", [] { EnvironmentEvents::RaiseStopAllEffectEvent(); }},
    {"ads rewarded", [] { AdsEvents::RaiseAdsRewarded("coins", 1); }},
    {"ads reward count", [] { AdsEvents::RaiseRewardCount(); }},
    {"manager distance", [] { EventManager::RaiseDistanceChange(3); }},
    {"manager subtitle", [] { EventManager::RaiseAddSubtitle(true, nullptr); }},
    {"manager noise without a world", [] { EventManager::RegisterEnemySound({}, 2.0f); }},
};

// EXPECT_NO_THROW lets the loop go on after a failure, so one run reports every case that throws.
TEST(EventChannelsTest, RaisingWithoutHandlersDoesNothing) {
    for (const SilentRaiseCase& c : kSilentRaises) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.raise());
    }
}

// Gives Add and Remove an object and a member function to identify a handler by, which a lambda
// can't offer. Such a registration is removed by naming the same pair again, not by a token.
struct Counter {
    int calls = 0;
    void Count() { ++calls; }
};

// Registrations are counted, not merged. Two adds give 2 calls on the first raise, one Remove
// leaves a single registration and brings the total to 3, and the second Remove leaves the total
// at 3. The counter lives on the stack, so both registrations must be gone before the test
// returns.
TEST(EventChannelsTest, AHandlerAddedTwiceRunsTwiceAndOnceAfterOneRemoval) {
    Counter counter;
    PlayerEvents::OnMoveChange.Add(&counter, &Counter::Count);
    PlayerEvents::OnMoveChange.Add(&counter, &Counter::Count);

    PlayerEvents::RaiseMoveChange();
    EXPECT_EQ(counter.calls, 2);

    PlayerEvents::OnMoveChange.Remove(&counter, &Counter::Count);
    PlayerEvents::RaiseMoveChange();
    EXPECT_EQ(counter.calls, 3);

    PlayerEvents::OnMoveChange.Remove(&counter, &Counter::Count);
    PlayerEvents::RaiseMoveChange();
    EXPECT_EQ(counter.calls, 3);
}

// Nine handlers share one vector while only eight events are raised. An event that also reached a
// neighbour's handler would add a line that the expected list doesn't have.
TEST(EventChannelsTest, PlayerRaisesHandTheirArgumentToTheirOwnEventOnly) {
    std::vector<std::string> seen;
    // The token is the only handle for taking a lambda out again, so each Add here keeps its
    // result until the end of the test.
    const auto coins =
        PlayerEvents::OnCoinsChanged.Add([&](int v) { seen.push_back("coins " + std::to_string(v)); });
    const auto runCoins = PlayerEvents::OnTemporaryCoinsChanged.Add(
        [&](int v) { seen.push_back("run coins " + std::to_string(v)); });
    const auto state = PlayerEvents::OnCharacterState.Add(
        [&](CharacterState s) { seen.push_back("state " + std::to_string(static_cast<int>(s))); });
    const auto action = PlayerEvents::OnCharacterAction.Add(
        [&](CharacterActionState a) { seen.push_back("action " + std::to_string(static_cast<int>(a))); });
    const auto pose = PlayerEvents::OnActionStateChanged.Add(
        [&](PortraitActionState p) { seen.push_back("pose " + std::to_string(static_cast<int>(p))); });
    const auto tap =
        PlayerEvents::OnScreenTap.Add([&](bool left) { seen.push_back(left ? "tap left" : "tap right"); });
    const auto autoMove =
        PlayerEvents::OnAutoMove.Add([&](bool on) { seen.push_back(on ? "auto on" : "auto off"); });
    // Registered but never raised: "next" would appear in the list only if RaisePreviousPortrait
    // reached the wrong event.
    const auto next = PlayerEvents::OnNextPortraitAction.Add([&] { seen.push_back("next"); });
    const auto previous = PlayerEvents::OnPreviousPortraitAction.Add([&] { seen.push_back("previous"); });

    // Raised in another order than the handlers were added, and with different numbers for the two
    // coin events, so swapped channels can't produce the expected list by chance.
    PlayerEvents::RaiseTemporaryCoinsChange(7);
    PlayerEvents::RaiseCoinsChange(120);
    PlayerEvents::RaiseCharacterState(CharacterState::Portrait);
    PlayerEvents::RaiseCharacterAction(CharacterActionState::Jumping);
    PlayerEvents::RaiseActionStateChange(PortraitActionState::Angry);
    PlayerEvents::RaiseScreenTapChanged(true);
    PlayerEvents::RaiseAutoMove(false);
    PlayerEvents::RaisePreviousPortrait();

    // Enum values are compared as integers, so this also pins Portrait to 2, Jumping to 1 and
    // Angry to 2. Reordering those enumerators breaks the test even when the routing is right.
    EXPECT_EQ(seen, (std::vector<std::string>{"run coins 7", "coins 120", "state 2", "action 1", "pose 2",
                                              "tap left", "auto off", "previous"}));

    // All nine handlers hold a reference to the local vector, so each one is removed before it
    // goes out of scope.
    PlayerEvents::OnCoinsChanged.Remove(coins);
    PlayerEvents::OnTemporaryCoinsChanged.Remove(runCoins);
    PlayerEvents::OnCharacterState.Remove(state);
    PlayerEvents::OnCharacterAction.Remove(action);
    PlayerEvents::OnActionStateChanged.Remove(pose);
    PlayerEvents::OnScreenTap.Remove(tap);
    PlayerEvents::OnAutoMove.Remove(autoMove);
    PlayerEvents::OnNextPortraitAction.Remove(next);
    PlayerEvents::OnPreviousPortraitAction.Remove(previous);
}

// An exception from a handler travels out through the Raise function to its caller, and handlers
// further down the list are not run for that raise.
TEST(EventChannelsTest, ARaiseDoesNotCatchAFailingHandler) {
    int laterCalls = 0;
    const auto failing =
        UserInterfaceEvents::OnStaminaChanged.Add([](float) { throw std::runtime_error("drain"); });
    // Must be added after the failing handler. The count of 0 then shows that handlers run in the
    // order they were added and that the throw ends the round.
    const auto later = UserInterfaceEvents::OnStaminaChanged.Add([&](float) { ++laterCalls; });

    EXPECT_THROW(UserInterfaceEvents::RaiseStaminaChange(0.5f), std::runtime_error);
    EXPECT_EQ(laterCalls, 0);

    UserInterfaceEvents::OnStaminaChanged.Remove(failing);
    UserInterfaceEvents::OnStaminaChanged.Remove(later);
}

// If the first handler outlived the Assign, its negated values would show up as -5 and -3 beside 5
// and 3.
TEST(EventChannelsTest, BonusFieldsCanBeAssignedAndInvokedByAnyone) {
    std::vector<int> coins;
    BonusEvents::OnAddCoinBonus.Add([&](int c) { coins.push_back(-c); });

    // Assigning replaces whatever was there.
    BonusEvents::OnAddCoinBonus.Assign([&](int c) { coins.push_back(c); });
    // Invoking the field directly reaches the same handler as the Raise function on the next line,
    // so both values land in one list.
    BonusEvents::OnAddCoinBonus.Invoke(5);
    BonusEvents::RaiseAddCoinBonus(3);

    EXPECT_EQ(coins, (std::vector<int>{5, 3}));
    // No token was kept for this handler, so the whole field is emptied instead.
    BonusEvents::OnAddCoinBonus.Clear();
}

TEST(EventChannelsTest, BonusRaisesHandTheirArgumentsToTheirOwnFieldOnly) {
    char pooled = 0; // stands in for a bonus asset; only its address travels
    // The pointer is compared but never dereferenced in this test, as there is no real bonus
    // behind it.
    auto* const bonus = reinterpret_cast<BaseBonus*>(&pooled);
    std::vector<std::string> seen;
    // Cuts the float down to an integer for a short text, so 10.0f becomes "double 10". The values
    // used here are whole numbers and lose nothing.
    auto note = [&](const char* what, float value) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(value)));
    };
    // A wrong pointer is noted as "stop?" and fails the final comparison with a readable
    // difference, instead of an assertion inside the handler.
    BonusEvents::OnAddStaminaStop.Assign(
        [&](BaseBonus* b, float d) { note(b == bonus ? "stop" : "stop?", d); });
    BonusEvents::OnAddDoubleCoin.Assign(
        [&](BaseBonus* b, float d) { note(b == bonus ? "double" : "double?", d); });
    BonusEvents::OnStaminaStopTimerChanged.Assign([&](float t) { note("stop timer", t); });
    BonusEvents::OnDoubleCoinTimerChanged.Assign([&](float t) { note("double timer", t); });
    // Never raised below; "life ended" in the list would mean that RaiseJumpOnWrongBlockEnded
    // reached this field.
    BonusEvents::OnExtraLifeEnded.Assign([&] { seen.push_back("life ended"); });
    BonusEvents::OnJumpOnWrongBlockEnded.Assign([&] { seen.push_back("safe step ended"); });

    BonusEvents::RaiseAddDoubleCoin(bonus, 10.0f);
    BonusEvents::RaiseAddStaminaStop(bonus, 6.0f);
    BonusEvents::RaiseDoubleCoinTimerChange(4.0f);
    BonusEvents::RaiseStaminaStopTimerChange(2.0f);
    BonusEvents::RaiseJumpOnWrongBlockEnded();

    EXPECT_EQ(seen, (std::vector<std::string>{"double 10", "stop 6", "double timer 4", "stop timer 2",
                                              "safe step ended"}));
    // These fields were filled with Assign and no token was kept, so Clear is what detaches the
    // lambdas from the local vector.
    BonusEvents::OnAddStaminaStop.Clear();
    BonusEvents::OnAddDoubleCoin.Clear();
    BonusEvents::OnStaminaStopTimerChanged.Clear();
    BonusEvents::OnDoubleCoinTimerChanged.Clear();
    BonusEvents::OnExtraLifeEnded.Clear();
    BonusEvents::OnJumpOnWrongBlockEnded.Clear();
}

// The two strings of the load failure are joined in a fixed order, so swapped arguments would read
// "unit-7 @ no fill". The reward count event has no argument and just leaves a marker.
TEST(EventChannelsTest, AdsRaisesCarryTheirArguments) {
    std::vector<std::string> seen;
    AdsEvents::OnAdsRewarded.Assign(
        [&](const std::string& type, int amount) { seen.push_back(type + " " + std::to_string(amount)); });
    AdsEvents::OnAdsFailedToLoad.Assign(
        [&](const std::string& message, const std::string& unit) { seen.push_back(message + " @ " + unit); });
    const auto count = AdsEvents::OnRewardCountChanged.Add([&] { seen.push_back("count"); });

    AdsEvents::RaiseAdsRewarded("continue", 1);
    AdsEvents::RaiseAdsFailedToLoad("no fill", "unit-7");
    AdsEvents::RaiseRewardCount();

    EXPECT_EQ(seen, (std::vector<std::string>{"continue 1", "no fill @ unit-7", "count"}));
    AdsEvents::OnAdsRewarded.Clear();
    AdsEvents::OnAdsFailedToLoad.Clear();
    AdsEvents::OnRewardCountChanged.Remove(count);
}

TEST(EventChannelsTest, EnvironmentRaiseReachesItsHandler) {
    int calls = 0;
    const auto token = EnvironmentEvents::OnStopAllEffectEvent.Add([&] { ++calls; });
    EnvironmentEvents::RaiseStopAllEffectEvent();
    EXPECT_EQ(calls, 1);
    EnvironmentEvents::OnStopAllEffectEvent.Remove(token);
}

} // namespace
