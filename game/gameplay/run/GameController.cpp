/*
 * Drives the cat's run through four entry operations. Each stops the routines left by the one
 * before it, and start, restart and reset then launch a new sequence in _actionRoutine, while
 * continue does its work at once. Restart and reset raise a flag that is lowered at the end of
 * their routine; in between it holds off other operations and the stamina step. Start and continue
 * lead to StartInfiniteGame, while restart places the cat itself from the rebuilt path. The cat
 * arrives through OnPlayerUpdated and is looked up again through Cat() after a wait, since it may
 * have gone meanwhile.
 */
#include "game/gameplay/run/GameController.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/media/ButterflyTimerSystem.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/media/SubtitleManager.h"
#include "game/foundation/services/AdsEvents.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EnvironmentEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/player/PlayerMoverComponent.h"
#include "game/gameplay/run/BonusManager.h"

namespace Healpers::Game {

// The four operations are the entry points that the scene's named messages reach, so their
// registered names have to match what the scene connects.
ENGINE_REFLECT(GameController, "Healpers.Game.GameController", engine::Component) {
    type.Field("pathController", &GameController::pathController);
    type.Field("timelineManager", &GameController::timelineManager);
    type.Field("movableTransform", &GameController::movableTransform);
    type.Field("moveCurve", &GameController::moveCurve);
    type.Field("speedByDistanceCurve", &GameController::speedByDistanceCurve);
    type.Field("playerCoinComponent", &GameController::playerCoinComponent);
    type.Field("staminaComponent", &GameController::staminaComponent);
    type.Field("butterflyTimerSystem", &GameController::butterflyTimerSystem);
    type.Operation("StartGame", &GameController::StartGame);
    type.Operation("ContinueGame", &GameController::ContinueGame);
    type.Operation("RestartGame", &GameController::RestartGame);
    type.Operation("ResetGame", &GameController::ResetGame);
}

using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;

// The speed keys give MoveFollower its duration as distance divided by speed: 5 units at speed 2
// take 2.5 seconds, while 20 units at speed 10 take only 2. Long gaps are thus closed faster than
// short ones. The zero-second wait is kept as a member and copied for each step of that move.
GameController::GameController()
    : moveCurve(engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      speedByDistanceCurve{engine::Keyframe{0.0f, 2.0f}, engine::Keyframe{5.0f, 2.0f},
                           engine::Keyframe{20.0f, 10.0f}},
      playerCoinComponent(std::make_unique<Components::PlayerCoinComponent>()),
      staminaComponent(std::make_unique<Components::StaminaComponent>()),
      _frameWait(engine::WaitSeconds(0.0)) {}

GameController::~GameController() = default;

// Null until a run cat has been announced, and null again once that cat is gone, so callers test
// the result and do not keep it across a wait.
Entities::Player::PlayerController* GameController::Cat() const {
    return _playerController.Get();
}

float GameController::GetTargetPathZ() const {
    const auto* cat = Cat();
    return cat ? static_cast<float>(cat->GetCurrentPathZ()) : -1.0f;
}

// ---- lifecycle ----

void GameController::EnableStep() {
    Managers::PlayerManager::OnPlayerUpdated.Add(this, &GameController::OnPlayerUpdated);
    Managers::EventManager::OnDistanceChange.Add(this, &GameController::OnDistanceChange);
    if (staminaComponent) {
        PlayerEvents::OnMoveChange.Add(this, &GameController::OnMoveChange);
        BonusEvents::OnAddStaminaStop.Add(this, &GameController::OnAddStaminaStop);
        BonusEvents::OnAddStamina.Add(this, &GameController::OnAddStamina);
    }
    if (playerCoinComponent) {
        BonusEvents::OnAddCoinBonus.Add(this, &GameController::OnAddCoinBonus);
        BonusEvents::OnAddDoubleCoin.Add(this, &GameController::OnAddDoubleCoin);
        PlayerEvents::OnCoinsChanged.Add(this, &GameController::OnCoinsChanged);
    }
    // The cat's run flag drops at its death, so taps wait for the next start.
    Managers::GameLogicManager::OnPlayerDeathAction.Add(this, &GameController::OnPlayerDeathAction);
    // A cat that registered before this controller was enabled was announced to nobody.
    if (auto* players = engine::toolkit::Managers::Find<Managers::PlayerManager>())
        if (auto* cat = players->PlayerController()) OnPlayerUpdated(cat);
    // Comes after the coin handlers are connected: restoring calls SetCoins, which raises the coin
    // event that leads back to OnCoinsChanged, and _isRestoring keeps that handler from saving.
    RestorePlayerData();
}

void GameController::DisableStep() {
    Managers::PlayerManager::OnPlayerUpdated.Remove(this, &GameController::OnPlayerUpdated);
    Managers::EventManager::OnDistanceChange.Remove(this, &GameController::OnDistanceChange);
    // The removals do not test the components as EnableStep does, so the handlers go even if a
    // component has been dropped since.
    PlayerEvents::OnMoveChange.Remove(this, &GameController::OnMoveChange);
    BonusEvents::OnAddStaminaStop.Remove(this, &GameController::OnAddStaminaStop);
    BonusEvents::OnAddStamina.Remove(this, &GameController::OnAddStamina);
    BonusEvents::OnAddCoinBonus.Remove(this, &GameController::OnAddCoinBonus);
    BonusEvents::OnAddDoubleCoin.Remove(this, &GameController::OnAddDoubleCoin);
    PlayerEvents::OnCoinsChanged.Remove(this, &GameController::OnCoinsChanged);
    Managers::GameLogicManager::OnPlayerDeathAction.Remove(this, &GameController::OnPlayerDeathAction);
    StopRunRoutines();
    // StopRunRoutines leaves this timer alone because it outlives a single run; only disabling the
    // controller or a new pickup stops it early.
    StopRoutine(_doubleCoinRoutine);
    _doubleCoinRoutine = {};
}

void GameController::OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* controller) {
    auto* cat = controller ? controller->AsRunCat() : nullptr;
    // A null controller or one that is no run cat changes nothing: the cat known so far stays in
    // use.
    if (!cat) return;
    _playerController = cat;
    if (auto* butterfly = butterflyTimerSystem.Get()) butterfly->Init(cat->Transform());
}

void GameController::OnPlayerDeathAction(Managers::DeathReason) {
    if (auto* cat = Cat()) cat->SetRunActive(false);
}

void GameController::LateFrameStep() {
    // StartGame sets _gameStarted at once, so this step already runs during the intro;
    // StartInfiniteGame restarts the stamina when the intro is over.
    if (!_gameStarted || _isResetting || _isRestarting || Managers::GameLogicManager::IsGameEnd()) return;
    if (staminaComponent) staminaComponent->LateFrameStep();
}

void GameController::StopRunRoutines() {
    // The handles are cleared as well as stopped, so that a later stop or running check does not
    // refer to a finished routine.
    for (engine::RoutineHandle* handle :
         {&_timelineRoutine, &_introWalkRoutine, &_actionRoutine, &_followerRoutine}) {
        StopRoutine(*handle);
        *handle = {};
    }
}

void GameController::ResetBonuses() {
    if (auto* bonuses = engine::toolkit::Managers::Find<Managers::BonusManager>()) bonuses->Reset();
}

int GameController::LaneAt(int zPosition) const {
    const auto* path = pathController.Get();
    // Only column -1 is probed. The answer +1 therefore means "not on the left" and is also given
    // without a path or when the block has no platform at all.
    return path && path->HasPlatformAtPosition(-1, zPosition) ? -1 : 1;
}

// ---- start and the intro ----

void GameController::StartGame() {
    if (_isResetting || _isRestarting) return;
    // A second start during the intro must cancel the first sequence and its walk, or two routines
    // would place and move the same cat.
    StopRunRoutines();
    Managers::Events::AdsEvents::RaiseRewardCount();
    _actionRoutine = StartRoutine(StartGameSequence());
    ResetBonuses();
    // Run coins left from the previous run are banked here, as in restart and reset. ContinueGame
    // does not do it, so a continued run keeps its run coins.
    if (playerCoinComponent) playerCoinComponent->ConvertTemporaryToPermanent();
    _gameStarted = true;
    if (auto* butterfly = butterflyTimerSystem.Get()) butterfly->Enable();
}

// Plays the timeline with the cat's walk timed to end shortly before it. When the timeline or the
// cat is missing, or the duration is too short, it logs a warning and goes straight to the endless
// run, so a broken intro does not block the start.
engine::Routine GameController::StartGameSequence() {
    auto* timeline = timelineManager.Get();
    const double duration = timeline ? timeline->GetTimelineDuration() : 0.0;
    if (!timeline || !Cat()) {
        engine::Log::Warning("TimelineManager or PlayerController is null. Starting infinite game.", this);
    } else if (duration <= 0.0) {
        engine::Log::Warning("Timeline duration is invalid. Starting infinite game.", this);
    } else if (duration - IntroWalkEndBeforeSequenceEnd <= 0.0) {
        engine::Log::Warning("Timeline is too short. Starting infinite game.", this);
    } else {
        _timelineRoutine = StartRoutine(timeline->PlayTimeline());
        // Counted back from the end: a 5 second timeline gives 5 - 0.7 - 2 = 2.3, so the walk runs
        // from 2.3 to 4.3. A 2 second one gives -0.7, and the walk starts at once without a wait.
        const double lead = duration - IntroWalkEndBeforeSequenceEnd - IntroWalkDuration;
        if (lead > 0.0) co_await engine::WaitRealSeconds(lead);
        // The cat and the path are checked again because either may have gone during the wait
        // above.
        if (auto* cat = Cat(); cat && pathController) {
            try {
                auto& mover = cat->GetPlayerComponent<Entities::Player::Components::PlayerMoverComponent>();
                _introWalkRoutine = StartRoutine(mover.MoveToTarget(LaneAt(0), IntroWalkDuration));
            } catch (const Shared::Objects::Player::KeyNotFoundError&) {
                // A cat without its intro walk simply waits for the sequence's end.
            }
        }
        // The local copy keeps the awaited handle in this routine's own frame, independent of
        // later changes to the member.
        const engine::RoutineHandle sequence = _timelineRoutine;
        co_await sequence;
    }
    StartInfiniteGame(0);
    ShowStartSubtitle();
}

void GameController::ShowStartSubtitle() {
    auto* texts = engine::toolkit::Managers::Find<Managers::LocalizationManager>();
    auto* subtitles = engine::toolkit::Managers::Find<Managers::SubtitleManager>();
    if (!texts || !subtitles) return;
    subtitles->ShowPrioritySubtitle(texts->GetLocalizedValue("start_message"),
                                    Managers::SubtitleManager::SubtitleOptions{5.0f, 0.0f, false});
}

void GameController::StartInfiniteGame(int zPosition) {
    auto* cat = Cat();
    if (!cat || !pathController) return;
    // The cat is placed before it is switched on, so it does not begin to run from its old
    // position. Block 12 with a platform on the left gives (-1, 0, 12).
    cat->ResetTargetPathZ({static_cast<float>(LaneAt(zPosition)), 0.0f, static_cast<float>(zPosition)});
    cat->SetEnabled(true);
    cat->SetRunActive(true);
    if (staminaComponent) staminaComponent->Restart();
}

// ---- continue ----

void GameController::ContinueGame() {
    if (_isResetting || _isRestarting) return;
    StopRunRoutines();
    if (auto* path = pathController.Get()) path->ResetPlatforms();
    if (auto* cat = Cat()) {
        // The block is read before the cat is switched off and becomes the starting block, so a
        // cat at block 37 goes on from 37. StartInfiniteGame switches it on again.
        const int z = cat->GetCurrentPathZ();
        cat->SetEnabled(false);
        StartInfiniteGame(z);
    }
    _gameStarted = true;
    if (auto* butterfly = butterflyTimerSystem.Get()) butterfly->Enable();
}

// ---- restart ----

void GameController::RestartGame() {
    if (_isResetting) return;
    // A restart during a restart starts over: the old routine stops with its wait on the path's
    // reset, and the new one's reset replaces the path's running one.
    _isRestarting = true;
    StopRunRoutines();
    _actionRoutine = StartRoutine(RestartGameRoutine());
}

engine::Routine GameController::RestartGameRoutine() {
    Managers::Events::AdsEvents::RaiseRewardCount();
    if (auto* path = pathController.Get()) path->ResetPlatforms();
    if (staminaComponent) staminaComponent->Reset();
    // If the path or the cat is missing, the sequence returns early, yet the steps below still run
    // and the flag is lowered, so later starts are not blocked.
    co_await RestartGameSequence();
    ResetBonuses();
    if (playerCoinComponent) playerCoinComponent->ConvertTemporaryToPermanent();
    Managers::Events::EnvironmentEvents::RaiseStopAllEffectEvent();
    engine::toolkit::Messages::Send("ON_RESTARTED");
    _gameStarted = true;
    if (auto* butterfly = butterflyTimerSystem.Get()) butterfly->Enable();
    _isRestarting = false;
}

engine::Routine GameController::RestartGameSequence() {
    if (auto* path = pathController.Get()) co_await path->ResetControllerAsync();
    // Fetched again because the path may have gone while its reset was awaited.
    auto* path = pathController.Get();
    auto* cat = Cat();
    if (!path || !cat) co_return;
    const auto platform = path->GetPositionByZCord(0);
    const engine::SceneObject* block =
        platform.pathData ? platform.pathData->pathObjectData.model.Get() : nullptr;
    // Block 0 without a platform (an empty pool): the lane probe decides, as at the start.
    const engine::Vector3 position =
        block ? block->GetTransform().Position() : engine::Vector3{static_cast<float>(LaneAt(0)), 0.0f, 0.0f};
    // With a block model its full position is used, height included; the fallback on the left lane
    // is (-1, 0, 0).
    cat->ResetTargetPathZ(position);
    cat->SetEnabled(true);
    cat->SetRunActive(true);
    if (staminaComponent) staminaComponent->Restart();
}

// ---- back to the cave ----

void GameController::ResetGame() {
    if (_isResetting) return;
    _isResetting = true;
    // A restart cut short here would otherwise leave its flag set and block every later start.
    _isRestarting = false;
    StopRunRoutines();
    _actionRoutine = StartRoutine(ResetGameRoutine());
}

engine::Routine GameController::ResetGameRoutine() {
    // The run is marked as over and the cat is switched off and moved to the cave before the
    // path's reset is awaited, so it does not run while the path is being rebuilt.
    _gameStarted = false;
    if (auto* butterfly = butterflyTimerSystem.Get()) butterfly->Disable();
    if (auto* path = pathController.Get()) path->ResetPlatforms();
    if (auto* timeline = timelineManager.Get()) timeline->QuickReset();
    if (auto* cat = Cat()) {
        cat->SetRunActive(false);
        cat->SetEnabled(false);
        cat->ResetFalling();
        cat->Teleport(CavePosition, engine::Quaternion::Identity);
        cat->SetCurrentPathZ(0);
        cat->ResetInventory();
    }
    if (auto* path = pathController.Get()) co_await path->ResetControllerAsync();
    if (staminaComponent) staminaComponent->Reset();
    ResetBonuses();
    if (playerCoinComponent) playerCoinComponent->ConvertTemporaryToPermanent();
    Managers::Events::EnvironmentEvents::RaiseStopAllEffectEvent();
    // Lowered last: until here the other entry operations return at once, so none can start a run
    // on a half-reset path.
    _isResetting = false;
}

} // namespace Healpers::Game
