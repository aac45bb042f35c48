#pragma once
// The run controller: plays the intro and starts the endless run, continues a run after a death,
// restarts it at block 0 and takes the cat back to the cave; steps the stamina late in the frame;
// keeps the run and permanent coins (saving the permanent ones under "PlayerData"); moves the
// follower along the path as the cat advances. The scene singleton of the Game scene, commanded
// only by the named messages "ON_START", "ON_CONTINUE", "ON_RESTART" and "ON_RESET" that the
// scene connects to its entry operations. It owns its stamina and coin objects for its whole
// life. Main thread; its routines run in the frame loop.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "game/foundation/framework/Singleton.h"
#include "game/foundation/services/DeathReason.h"
#include "game/gameplay/run/PlayerCoinComponent.h"
#include "game/gameplay/run/StaminaComponent.h"
#include "game/gameplay/run/TimelineManager.h"

#include <memory>

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Shared::Components {
class ButterflyTimerSystem;
} // namespace Shared::Components

namespace Entities::Player {
class PlayerController;
} // namespace Entities::Player

namespace Objects::Cave::Path {
class PathController;
} // namespace Objects::Cave::Path

namespace Managers::Bonuses {
class BaseBonus;
} // namespace Managers::Bonuses

namespace Healpers::Game {

class GameController : public Vantorel::Api::Utilities::Singleton<GameController> {
    ENGINE_TYPE_NAME("Healpers.Game.GameController")
public:
    // The intro walk's length, and how long before the sequence's end the walk ends.
    static constexpr float IntroWalkDuration = 2.0f;
    static constexpr double IntroWalkEndBeforeSequenceEnd = 0.7;
    // The cat's place in the cave.
    static constexpr engine::Vector3 CavePosition{0.0f, 4.1f, -9.77f};

    GameController();
    ~GameController() override;

    // Editor-set.
    engine::Ref<Objects::Cave::Path::PathController> pathController;
    engine::Ref<Healpers::TimelineManager> timelineManager;
    // The follower moved along Z as the cat advances; may be absent.
    engine::Ref<engine::SceneObject> movableTransform;
    // Easing of a follower move (3t² − 2t³).
    engine::Curve moveCurve;
    // Follower speed in units per second by distance.
    engine::Curve speedByDistanceCurve;
    std::unique_ptr<Components::PlayerCoinComponent> playerCoinComponent;
    std::unique_ptr<Components::StaminaComponent> staminaComponent;
    engine::Ref<Shared::Components::ButterflyTimerSystem> butterflyTimerSystem;

    // Entry operations, reached through the named messages.
    // Intro, then the endless run from block 0; ignored while resetting or restarting.
    void StartGame();
    // The run goes on from the cat's block; ignored while resetting or restarting.
    void ContinueGame();
    // The path is rebuilt and the run starts again at block 0; ignored while resetting.
    void RestartGame();
    // Back to the cave; ignored while resetting.
    void ResetGame();

    // Started (from StartGame on, through death) and neither resetting nor restarting.
    bool IsGameStarted() const { return _gameStarted && !_isResetting && !_isRestarting; }
    bool IsResetting() const { return _isResetting; }
    bool IsRestarting() const { return _isRestarting; }
    // The cat's block; -1 without a cat.
    float GetTargetPathZ() const;
    // The run coins; -1 without the coin object.
    int GetTemporaryCoins() const {
        return playerCoinComponent ? playerCoinComponent->GetTemporaryCoins() : -1;
    }

    // The endless run from a block: the cat on the lane that has a platform, switched on, and
    // full stamina. Nothing without both the cat and the path.
    void StartInfiniteGame(int zPosition);

    void EnableStep() override;
    void DisableStep() override;
    void LateFrameStep() override;

    // Handlers.
    void OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* controller);
    void OnDistanceChange(int z);
    void OnMoveChange();
    void OnAddStaminaStop(Managers::Bonuses::BaseBonus* bonus, float delay);
    void OnAddStamina(float value);
    void OnAddCoinBonus(int coins);
    void OnAddDoubleCoin(Managers::Bonuses::BaseBonus* bonus, float duration);
    void OnCoinsChanged(int coins);
    void OnPlayerDeathAction(Managers::DeathReason reason);

private:
    engine::Routine StartGameSequence();
    engine::Routine RestartGameRoutine();
    engine::Routine RestartGameSequence();
    engine::Routine ResetGameRoutine();
    engine::Routine MoveFollower(float z, bool interrupted);
    engine::Routine DoubleCoinTimer(float duration);
    // Stops the timeline, intro-walk, action and follower routines.
    void StopRunRoutines();
    // The lane (-1 or +1) of a block: left when the path has a platform at column -1.
    int LaneAt(int zPosition) const;
    void ShowStartSubtitle();
    void SavePlayerData();
    void RestorePlayerData();
    void ResetBonuses();
    Entities::Player::PlayerController* Cat() const;

    engine::Ref<Entities::Player::PlayerController> _playerController;
    bool _gameStarted = false;
    bool _isResetting = false;
    bool _isRestarting = false;
    // While the permanent coins are restored, their report writes nothing.
    bool _isRestoring = false;
    engine::RoutineHandle _timelineRoutine;
    engine::RoutineHandle _introWalkRoutine;
    engine::RoutineHandle _actionRoutine;
    engine::RoutineHandle _followerRoutine;
    engine::RoutineHandle _doubleCoinRoutine;
    engine::WaitAwaiter _frameWait;
};

} // namespace Healpers::Game
