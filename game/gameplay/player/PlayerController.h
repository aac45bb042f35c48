#pragma once
// The run cat: the concrete root of the cat's object and the heart of the input loop. It takes a
// lane tap (HUD) or a side key (input service), picks the next block's target x and hands the
// walk or jump to its MovementComponent; when the move ends it has the live path add a block and
// return the blocks behind, and checks the landing: over a gap a held safe step is spent (the cat
// stays), else a held extra life (the run continues), else a fall death. After any death the cat
// drops for 1.3 s of game time. Auto-play taps towards the next platform at a fixed interval.
// Lives with the Game scene; PlayerManager keeps it as the registered cat. Main thread only: taps,
// notifications, the end-of-move step and the routines all run in the frame loop.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/foundation/services/DeathReason.h"

#include <string>

namespace Objects::Cave::Path {
class PathController;
} // namespace Objects::Cave::Path

namespace Entities::Player::Components {
class MovementComponent;
class InventoryComponent;
} // namespace Entities::Player::Components

namespace Entities::Player {

class PlayerController : public Shared::Objects::Player::BasePlayerController {
    ENGINE_TYPE_NAME("Entities.Player.PlayerController")
public:
    // Seconds of game time the cat drops after a death.
    static constexpr float FallDuration = 1.3f;
    static constexpr float FallAcceleration = 15.0f;
    static constexpr float MaxFallSpeed = 30.0f;

    // Auto-play is on; flipped by the auto-move request, cleared whenever the controller is enabled.
    bool enableAutoPlay = false;
    // Seconds of scaled game time between two auto-play decisions.
    float autoPlayDecisionDelay = 0.5f;
    bool showAutoPlayGizmos = true; // kept for content; nothing reads it

    void CreationStep() override;
    void DestroyStep() override;
    void EnableStep() override;
    void DisableStep() override;

    // The run cat keeps nothing across sessions: an empty record.
    Managers::SaveValue CaptureState() override;
    void RestoreState(const std::string&) override {}
    PlayerController* AsRunCat() override { return this; }

    // The block the cat stands on: the movement component's path Z, 0 without one.
    virtual int GetCurrentPathZ() const;
    // Places the cat on a block (start, continue and restart of a run).
    void ResetTargetPathZ(const engine::Vector3& position);
    // Sets the path Z and raises the distance and move notifications once.
    void SetCurrentPathZ(int position);
    void ResetFalling();
    void ResetInventory();
    // The end of a move: one new block, the old ones returned, the landing checked.
    void BuildPath();
    void OnMovementCompleted() { BuildPath(); }
    void EnableControls();
    void DisableControls();
    void ResetComponent();
    bool CheckPositionSafety(int x, int z) const;
    void OnResetAction() override;

    // Taps are taken only while the run runs. The run controller sets this when the run starts,
    // when a restart switches the controller on and on a continue, and clears it at death and on
    // the return to the cave; the intro walk therefore takes no taps.
    void SetRunActive(bool active) { _isRunActive = active; }
    bool IsRunActive() const { return _isRunActive; }
    bool CanMove() const { return _canMove; }
    bool IsFalling() const;
    bool IsAutoPlaying() const;

    // Handlers (public so that the scene and tests reach them as the notifications do).
    void StateChangedChanged(bool state) { _canMove = state; }
    void OnScreenTap(bool isLeft);
    void OnKeyboardPress(int value);
    void OnPlayerEventsOnOnAutoMove(bool state);
    void OnPlayerEventsOnOnAutoMoveChange();
    void OnPlayerDeathAction(Managers::DeathReason reason);

private:
    void InitializeComponents();
    void SubscribeToInput();
    void UnsubscribeFromInput();
    bool TapGateOpen() const;
    void OnLeftScreenTap() { Tap(true); }
    void OnRightScreenTap() { Tap(false); }
    void Tap(bool left);
    // The x of the next block's platform; false when that block has no platform record.
    bool NextPlatformX(float& x) const;
    void CheckPlatformUnderPlayer();
    bool CheckJumpBonus();
    bool CheckExtraLifeBonus();
    bool UseHeldBonus(const char* key);
    void OnPlayerFall();
    engine::Routine PlayerFallCoroutine();
    void StartAutoPlay();
    void StopAutoPlay();
    engine::Routine AutoPlayCoroutine();
    void MakeAutoPlayDecision();
    Components::MovementComponent* Movement() const;

    bool _canMove = false;
    bool _isRunActive = false;
    engine::Ref<Components::MovementComponent> _movementComponent;
    engine::Ref<Objects::Cave::Path::PathController> _pathController;
    engine::RoutineHandle _fallCoroutine;
    engine::RoutineHandle _autoPlayCoroutine;
    bool _stateChangedHandler = false; // added at creation, removed at destruction
};

} // namespace Entities::Player
