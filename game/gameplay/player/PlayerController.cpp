/*
 * Turns taps, key presses and auto-play decisions into one-block moves, then deals with the
 * landing. Input passes the tap gate and reaches Tap, which takes the target x from the next
 * platform and hands the move to the movement component; auto-play calls Tap directly. BuildPath
 * extends and trims the path, then checks the block under the cat. Without a platform there, a
 * held jump bonus is spent first, then an extra life, and with neither the death event is raised.
 * That event comes back to this class and starts the fall routine.
 */
#include "game/gameplay/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Wait.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/Messages.h"
#include "game/foundation/persistence/GameSaveData.h"
#include "game/foundation/services/BonusEvents.h"
#include "game/foundation/services/EventManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/PlayerEvents.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/player/InventoryComponent.h"
#include "game/gameplay/player/MovementComponent.h"

#include <algorithm>
#include <cmath>

namespace Entities::Player {

using Components::InventoryComponent;
using Components::MovementComponent;
using Managers::GameLogicManager;
using Managers::InputManager;
using Managers::Events::BonusEvents;
using Managers::Events::PlayerEvents;
using Objects::Cave::Path::PathController;

ENGINE_REFLECT(PlayerController, "Entities.Player.PlayerController",
               Shared::Objects::Player::BasePlayerController) {
    type.Field("enableAutoPlay", &PlayerController::enableAutoPlay);
    type.Field("autoPlayDecisionDelay", &PlayerController::autoPlayDecisionDelay);
    type.Field("showAutoPlayGizmos", &PlayerController::showAutoPlayGizmos);
    type.Operation("EnableControls", &PlayerController::EnableControls);
    type.Operation("DisableControls", &PlayerController::DisableControls);
    type.Operation("ResetComponent", &PlayerController::ResetComponent);
    type.Operation("OnMovementCompleted", &PlayerController::OnMovementCompleted);
    type.Operation("SetRunActive", &PlayerController::SetRunActive);
}

Managers::SaveValue PlayerController::CaptureState() {
    return Managers::SaveValue::Of(Shared::Objects::PlayerSaveData{});
}

// ---- lifecycle ----

void PlayerController::CreationStep() {
    BasePlayerController::CreationStep();
    try {
        _movementComponent = &GetPlayerComponent<MovementComponent>();
    } catch (const Shared::Objects::Player::KeyNotFoundError&) {
        // Movement() then returns null, so the methods that use it test it first.
        _movementComponent = {}; // a cat without moves: taps and decisions do nothing
    }
    // This subscription lasts from creation to destruction, unlike those made in EnableStep, which
    // end whenever the cat is disabled.
    PlayerEvents::OnPlayerControllerStateChanged.Add(this, &PlayerController::StateChangedChanged);
    _stateChangedHandler = true;
}

void PlayerController::DestroyStep() {
    // The flag keeps the removal paired with the registration in CreationStep.
    if (_stateChangedHandler)
        PlayerEvents::OnPlayerControllerStateChanged.Remove(this, &PlayerController::StateChangedChanged);
    _stateChangedHandler = false;
    BasePlayerController::DestroyStep();
}

void PlayerController::EnableStep() {
    ResetFalling();
    BasePlayerController::EnableStep();
    InitializeComponents();
    _canMove = true;
    SubscribeToInput();
    PlayerEvents::OnAutoMove.Add(this, &PlayerController::OnPlayerEventsOnOnAutoMove);
    PlayerEvents::OnAutoMoveChange.Add(this, &PlayerController::OnPlayerEventsOnOnAutoMoveChange);
    GameLogicManager::OnPlayerDeathAction.Add(this, &PlayerController::OnPlayerDeathAction);
    // Auto-play is off after every enable; the next OnAutoMoveChange toggles it to true and starts
    // the decision loop.
    enableAutoPlay = false;
}

void PlayerController::DisableStep() {
    ResetFalling();
    BasePlayerController::DisableStep();
    if (_movementComponent) _movementComponent->SetComponentEnabled(false);
    _canMove = false;
    UnsubscribeFromInput();
    // Ends a move in mid-step; the cat stays where it was, facing forward.
    OnResetAction();
    StopAutoPlay();
    PlayerEvents::OnAutoMove.Remove(this, &PlayerController::OnPlayerEventsOnOnAutoMove);
    PlayerEvents::OnAutoMoveChange.Remove(this, &PlayerController::OnPlayerEventsOnOnAutoMoveChange);
    GameLogicManager::OnPlayerDeathAction.Remove(this, &PlayerController::OnPlayerDeathAction);
}

void PlayerController::InitializeComponents() {
    // Looked up only while none is held, so an enable that finds no path controller leaves the
    // next enable to try again.
    if (!_pathController) _pathController = PathController::Get();
    if (_movementComponent) _movementComponent->SetComponentEnabled(true);
}

void PlayerController::SubscribeToInput() {
    PlayerEvents::OnScreenTap.Add(this, &PlayerController::OnScreenTap);
    InputManager::OnResetAction.Add(this, &PlayerController::OnResetAction);
    InputManager::OnSidePressAction.Add(this, &PlayerController::OnKeyboardPress);
}

void PlayerController::UnsubscribeFromInput() {
    PlayerEvents::OnScreenTap.Remove(this, &PlayerController::OnScreenTap);
    InputManager::OnResetAction.Remove(this, &PlayerController::OnResetAction);
    InputManager::OnSidePressAction.Remove(this, &PlayerController::OnKeyboardPress);
}

// ---- operations for the run ----

MovementComponent* PlayerController::Movement() const {
    return _movementComponent.Get();
}

int PlayerController::GetCurrentPathZ() const {
    return Movement() ? Movement()->GetCurrentPathZ() : 0;
}

void PlayerController::ResetTargetPathZ(const engine::Vector3& position) {
    if (Movement()) Movement()->ResetTargetPathZ(position);
}

void PlayerController::SetCurrentPathZ(int position) {
    if (!Movement()) {
        engine::Log::Error("The cat has no MovementComponent to set its path position on.", this);
        return;
    }
    // Written directly: the movement component's own setter raises as well.
    Movement()->_currentPathZ = position;
    // The new path Z is already stored, so a listener that asks for GetCurrentPathZ gets the new
    // block. Distance goes out before the move notification.
    Managers::EventManager::RaiseDistanceChange(position);
    PlayerEvents::RaiseMoveChange();
}

void PlayerController::ResetFalling() {
    StopRoutine(_fallCoroutine);
    _fallCoroutine = {};
}

bool PlayerController::IsFalling() const {
    // Asks the routine system instead of testing the handle.
    return GetWorld().Routines().IsRunning(_fallCoroutine);
}

bool PlayerController::IsAutoPlaying() const {
    return GetWorld().Routines().IsRunning(_autoPlayCoroutine);
}

void PlayerController::ResetInventory() {
    GetPlayerComponent<InventoryComponent>().ResetInventory();
}

void PlayerController::EnableControls() {
    _canMove = true;
    SubscribeToInput();
}

void PlayerController::DisableControls() {
    _canMove = false;
    UnsubscribeFromInput();
}

// Blocks moves through _canMove alone and leaves the input handlers registered, unlike
// DisableControls.
void PlayerController::ResetComponent() {
    _canMove = false;
    OnResetAction();
}

bool PlayerController::CheckPositionSafety(int x, int z) const {
    // Without a path controller no position counts as safe.
    return _pathController && _pathController->HasPlatformAtPosition(x, z);
}

void PlayerController::OnResetAction() {
    if (Movement()) Movement()->ResetComponent();
    GetPlayerComponent<InventoryComponent>().ResetComponent();
}

// ---- taps ----

bool PlayerController::TapGateOpen() const {
    return _isRunActive && _canMove;
}

void PlayerController::OnScreenTap(bool isLeft) {
    if (!TapGateOpen()) return;
    if (isLeft)
        OnLeftScreenTap();
    else
        OnRightScreenTap();
}

void PlayerController::OnKeyboardPress(int value) {
    // Zero carries no direction and is ignored; negative values go left, positive ones right.
    if (!TapGateOpen() || value == 0) return;
    if (value < 0)
        OnLeftScreenTap();
    else
        OnRightScreenTap();
}

// Reads the x of the platform one block ahead: at path Z 7 it looks up block 8. On false, x keeps
// the caller's value.
bool PlayerController::NextPlatformX(float& x) const {
    if (!_pathController) return false;
    const auto record = _pathController->GetPositionByZCord(GetCurrentPathZ() + 1);
    if (!record.pathData || !record.pathData->pathObjectData.model) return false;
    x = record.pathData->pathObjectData.model->GetTransform().Position().x;
    return true;
}

// The tapped side decides the lane; the platform supplies only the distance from the centre.
// Example: the next platform is at x = -1 and the cat stands on the left. A left tap walks to -1,
// while a right tap jumps to +1, where the landing check then looks for a platform.
void PlayerController::Tap(bool left) {
    if (!_canMove || !Movement()) return;
    float x = 0.0f;
    if (!NextPlatformX(x)) {
        // No platform to read (an empty pool, a rebuild): keep to the tapped lane and let the
        // landing check decide.
        x = GetTransform().Position().x;
        // At 0 both sides would give the same target, so 1 keeps left and right apart.
        if (x == 0.0f) x = 1.0f;
    }
    const float targetX = left ? -std::abs(x) : std::abs(x);
    const bool onLeft = Movement()->IsOnLeftLane();
    // Tapping the side the cat is already on walks along the lane; the other side is a jump
    // across.
    if (left == onLeft)
        Movement()->MoveForward(targetX);
    else
        Movement()->MoveToLane(targetX);
}

// ---- end of a move ----

void PlayerController::BuildPath() {
    // The path is extended and trimmed before the landing check, so the check sees the updated
    // blocks.
    if (_pathController) {
        _pathController->BuildNextBlock(false);
        _pathController->CleanupOldBlocks(GetTransform().Position());
    }
    CheckPlatformUnderPlayer();
}

void PlayerController::CheckPlatformUnderPlayer() {
    // Rounding absorbs small offsets left by a move: x = -0.98 gives column -1, where a plain cast
    // would give 0. The row comes from the stored path Z, not from the transform.
    const int gridX = static_cast<int>(std::nearbyint(GetTransform().Position().x));
    const int gridZ = static_cast<int>(std::nearbyint(static_cast<float>(GetCurrentPathZ())));
    if (_pathController && _pathController->HasPlatformAtPosition(gridX, gridZ)) return;
    // A spent jump bonus ends the check here: the cat stays on the empty spot and no fall follows.
    if (CheckJumpBonus()) return;
    OnPlayerFall();
}

// Spends one piece of the bonus if it is held. The result tells the caller whether to raise the
// matching ended event.
bool PlayerController::UseHeldBonus(const char* key) {
    auto& inventory = GetPlayerComponent<InventoryComponent>();
    if (!inventory.HasObject(key)) return false;
    inventory.RemoveObject(key, 1);
    return true;
}

bool PlayerController::CheckJumpBonus() {
    if (!UseHeldBonus(InventoryComponent::JumpOnWrongBlockKey)) return false;
    BonusEvents::RaiseJumpOnWrongBlockEnded();
    return true;
}

bool PlayerController::CheckExtraLifeBonus() {
    if (!UseHeldBonus(InventoryComponent::ExtraLifeKey)) return false;
    BonusEvents::RaiseExtraLifeEnded();
    return true;
}

void PlayerController::OnPlayerFall() {
    engine::Log::Error("Falling", this);
    // An extra life replaces death: the continue message goes out, listeners are told the pause is
    // off, the game state is reset, and the death event is not raised.
    if (CheckExtraLifeBonus()) {
        engine::toolkit::Messages::Send("ON_CONTINUE");
        if (!GameLogicManager::OnPauseStateChanged.Empty())
            GameLogicManager::OnPauseStateChanged.Invoke(false);
        GameLogicManager::ResetState();
        return;
    }
    // EnableStep registers this class's own handler on this event, so the invoke is also what
    // starts the visible fall. A death raised elsewhere takes the same route.
    if (!GameLogicManager::OnPlayerDeathAction.Empty())
        GameLogicManager::OnPlayerDeathAction.Invoke(Managers::DeathReason::Fall);
}

// ---- death fall ----

void PlayerController::OnPlayerDeathAction(Managers::DeathReason) {
    // A second death during a fall replaces the routine; the new one starts from the height
    // already reached, with speed 0.
    ResetFalling();
    _fallCoroutine = StartRoutine(PlayerFallCoroutine());
}

engine::Routine PlayerController::PlayerFallCoroutine() {
    engine::Log::Info("Игрок начал падать в пропасть...", this);
    // The position is read once and then written every frame from this copy, so changes made to
    // the transform by other code during the fall are overwritten.
    engine::Vector3 p = GetTransform().Position();
    float elapsed = 0.0f;
    float speed = 0.0f;
    while (elapsed < FallDuration) {
        // Game clock time: a step of 0 changes neither the elapsed time nor the height, so the
        // fall simply waits.
        const float dt = GameLogicManager::DeltaTime();
        elapsed += dt;
        // Speed grows before the move, so the first step already drops the cat by FallAcceleration
        // * dt * dt, as long as the cap is not reached. Only time ends the loop; depth is not
        // tested.
        speed = std::min(speed + FallAcceleration * dt, MaxFallSpeed);
        p = p + engine::Vector3(0.0f, -1.0f, 0.0f) * (speed * dt);
        GetTransform().SetPosition(p);
        co_await engine::NextFrame();
    }
    _fallCoroutine = {};
}

// ---- auto-play ----

void PlayerController::OnPlayerEventsOnOnAutoMoveChange() {
    enableAutoPlay = !enableAutoPlay;
    // Nothing starts here directly: the raised event returns to OnPlayerEventsOnOnAutoMove, which
    // starts or stops the loop.
    PlayerEvents::RaiseAutoMove(enableAutoPlay);
}

void PlayerController::OnPlayerEventsOnOnAutoMove(bool state) {
    if (state)
        StartAutoPlay();
    else
        StopAutoPlay();
}

void PlayerController::StartAutoPlay() {
    // Stopping the old loop first keeps a repeated start from leaving two loops deciding at once.
    StopRoutine(_autoPlayCoroutine);
    _autoPlayCoroutine = StartRoutine(AutoPlayCoroutine());
}

void PlayerController::StopAutoPlay() {
    StopRoutine(_autoPlayCoroutine);
    _autoPlayCoroutine = {};
}

engine::Routine PlayerController::AutoPlayCoroutine() {
    while (true) {
        // Losing control ends the loop instead of pausing it; StartAutoPlay begins a new one. The
        // handle is cleared because the routine finishes on its own.
        if (!Enabled() || !_canMove) {
            _autoPlayCoroutine = {};
            co_return;
        }
        co_await engine::WaitSeconds(autoPlayDecisionDelay);
        // Tested again because control may have been lost during the wait.
        if (_canMove) MakeAutoPlayDecision();
    }
}

void PlayerController::MakeAutoPlayDecision() {
    if (!Movement() || !_pathController) return;
    float x = 0.0f;
    if (!NextPlatformX(x)) return; // nothing to aim at on this block
    // Aims at the lane that holds the next platform: x = -1 taps left, x = 1 taps right, and 0
    // counts as left. Tap then chooses between walk and jump from the cat's own lane.
    Tap(x <= 0.0f);
}

} // namespace Entities::Player
