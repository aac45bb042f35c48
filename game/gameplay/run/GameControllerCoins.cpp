// GameController: the stamina and coin handlers, the saving of the permanent coins, and the
// follower.

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/serialize/JsonRead.h"
#include "engine/text/Format.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/GameLogicManager.h"
#include "game/gameplay/run/GameController.h"
#include "game/gameplay/run/PlayerData.h"

#include <cmath>
#include <exception>

namespace Healpers::Game {

namespace {
constexpr const char* PlayerDataKey = "PlayerData";
// Where a stored record that cannot be read is kept, so that the next save of the coins does not
// overwrite the only copy of what the player had.
constexpr const char* UnreadablePlayerDataKey = "PlayerData.unreadable";

// Keeps an unreadable stored record aside (an earlier copy wins: it is the older loss).
void KeepUnreadablePlayerData(Managers::GameSaveManager& saves, const engine::EngineObject* context) {
    const auto stored = saves.StoredJson(Managers::SaveFileType::Progress, PlayerDataKey);
    if (!stored) return;
    PlayerData probe;
    std::string error;
    if (engine::serialize::FromPlainText(engine::serialize::ToPlainText(*stored), probe, error)) return;
    if (saves.HasKey(Managers::SaveFileType::Progress, UnreadablePlayerDataKey)) {
        engine::Log::Warning(engine::text::Format("Stored PlayerData cannot be read; an earlier copy is already "
                                                  "kept under {0}",
                                                  UnreadablePlayerDataKey),
                             context);
        return;
    }
    saves.SaveData(Managers::SaveFileType::Progress, UnreadablePlayerDataKey,
                   saves.GetData<std::string>(Managers::SaveFileType::Progress, PlayerDataKey), 0);
    engine::Log::Warning(
        engine::text::Format("Stored PlayerData cannot be read; kept under {0}", UnreadablePlayerDataKey), context);
}
} // namespace

// ---- stamina and coins ----

void GameController::OnMoveChange() {
    if (staminaComponent) staminaComponent->AddStamina();
}

void GameController::OnAddStaminaStop(Managers::Bonuses::BaseBonus* bonus, float delay) {
    if (staminaComponent) staminaComponent->SetStaminaStop(bonus, delay);
}

void GameController::OnAddStamina(float value) {
    if (staminaComponent) staminaComponent->AddStaminaAmount(value);
}

void GameController::OnAddCoinBonus(int coins) {
    if (playerCoinComponent) playerCoinComponent->AddTemporaryCoins(coins);
}

void GameController::OnAddDoubleCoin(Managers::Bonuses::BaseBonus*, float duration) {
    // A new pickup restarts the timer with its own duration; the timer runs on through death,
    // restart and the return to the cave.
    StopRoutine(_doubleCoinRoutine);
    _doubleCoinRoutine = {};
    if (playerCoinComponent) _doubleCoinRoutine = StartRoutine(DoubleCoinTimer(duration));
}

engine::Routine GameController::DoubleCoinTimer(float duration) {
    co_await playerCoinComponent->SetDoubleCoin(duration);
    _doubleCoinRoutine = {};
}

void GameController::OnCoinsChanged(int) {
    // Restoring reads the value from the file: writing it back would rewrite the file unchanged.
    if (_isRestoring) return;
    SavePlayerData();
}

void GameController::SavePlayerData() {
    auto* saves = engine::toolkit::Managers::Find<Managers::GameSaveManager>();
    if (!saves) return;
    try {
        const PlayerData record{playerCoinComponent ? playerCoinComponent->GetCoins() : 0};
        engine::Log::Info(engine::text::Format("Saved PlayerData: {0} coins", record.coins), this);
        saves->SaveData(Managers::SaveFileType::Progress, PlayerDataKey, record, 0);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error saving player data: ") + e.what(), this);
    }
}

void GameController::RestorePlayerData() {
    if (!playerCoinComponent) {
        engine::Log::Warning("PlayerCoinComponent is null in GameController", this);
        return;
    }
    auto* saves = engine::toolkit::Managers::Find<Managers::GameSaveManager>();
    if (!saves) return;
    try {
        const auto record = saves->GetData<PlayerData>(Managers::SaveFileType::Progress, PlayerDataKey);
        KeepUnreadablePlayerData(*saves, this);
        _isRestoring = true;
        playerCoinComponent->SetCoins(record.coins);
        _isRestoring = false;
        // Only a stored value that had to be mended (a negative count) is written back.
        if (playerCoinComponent->GetCoins() != record.coins) SavePlayerData();
        engine::Log::Info(engine::text::Format("Restored PlayerData: {0} coins", record.coins), this);
    } catch (const std::exception& e) {
        _isRestoring = false;
        engine::Log::Error(std::string("Error restoring player data: ") + e.what(), this);
    }
}

// ---- follower ----

void GameController::OnDistanceChange(int z) {
    if (!movableTransform) return;
    const bool interrupted = GetWorld().Routines().IsRunning(_followerRoutine);
    StopRoutine(_followerRoutine);
    _followerRoutine = {};
    _followerRoutine = StartRoutine(MoveFollower(static_cast<float>(z), interrupted));
}

engine::Routine GameController::MoveFollower(float z, bool interrupted) {
    const engine::Vector3 target{0.0f, 0.0f, z};
    // Read through the weak handle after every wait: the follower may go with its object.
    engine::SceneObject* follower = movableTransform.Get();
    if (!follower) co_return;
    const engine::Vector3 start = follower->GetTransform().Position();
    const float distance = std::fabs(z - start.z);
    if (z > 0.0f && distance >= 0.01f) {
        const float duration = distance / speedByDistanceCurve.Evaluate(distance);
        float elapsed = 0.0f;
        while (elapsed < duration) {
            float t = elapsed / duration;
            // A move that cuts into another goes on linearly from where the follower stands.
            if (!interrupted) t = moveCurve.Evaluate(t);
            follower->GetTransform().SetPosition(start + (target - start) * engine::math::Clamp01(t));
            elapsed += Managers::GameLogicManager::DeltaTime();
            co_await engine::WaitAwaiter(_frameWait);
            follower = movableTransform.Get();
            if (!follower) co_return;
        }
    }
    follower->GetTransform().SetPosition(target);
    _followerRoutine = {};
}

} // namespace Healpers::Game
