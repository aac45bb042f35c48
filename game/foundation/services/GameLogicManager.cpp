/*
 * Keeps the pause and game-end flags, scales the clock values and runs what follows a death. Pause
 * and death requests arrive through static handler lists that the manager joins only while
 * enabled. The flags, the reset generation and the lists are static and shared by all callers,
 * while the tick timer belongs to the instance. A death ends in a delayed audio pause, which any
 * ResetState made during the wait calls off.
 */
#include "game/foundation/services/GameLogicManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/PlayerManager.h"
#include "game/gameplay/player/PlayerController.h"

namespace Managers {

ENGINE_REFLECT(GameLogicManager, "Managers.GameLogicManager", engine::toolkit::Manager) {}

std::string_view DeathReasonName(DeathReason reason) {
    switch (reason) {
    case DeathReason::Stamina: return "Stamina";
    case DeathReason::Fall: return "Fall";
    case DeathReason::Trap: return "Trap";
    }
    // Reached only by a value outside the enumerators, such as one cast from the number 7.
    return "Stamina";
}

// The engine's frame time follows the scale set by SetPauseState, so DeltaTime stops in a pause.
// The two clocks below keep running, and code using them has to check the pause flag itself.
float GameLogicManager::DeltaTime() { return engine::Time::FrameTime() * GlobalGameTime; }
float GameLogicManager::FixedDeltaTime() { return engine::Time::FixedStep() * GlobalGameTime; }
float GameLogicManager::UnscaledDeltaTime() { return engine::Time::UnscaledFrameTime() * GlobalGameTime; }

void GameLogicManager::SetPauseState(bool state) {
    _isGamePaused = state;
    engine::Time::SetScale(state ? 0.0f : GlobalGameTime);
}

void GameLogicManager::SetGameEndState(bool state) { _isGameEnd = state; }

void GameLogicManager::ResetState() {
    // Counted up before anything else, so a death sequence still waiting sees a different number
    // when it wakes.
    ++_resetGeneration;
    SetPauseState(false);
    SetGameEndState(false);
    OnPauseAudio.Invoke(false);
}

void GameLogicManager::EnableStep() {
    OnPauseStateChanged.Add(this, &GameLogicManager::OnStateChanged);
    OnPlayerDeathAction.Add(this, &GameLogicManager::HandlePlayerDeath);
}

void GameLogicManager::DisableStep() {
    OnPauseStateChanged.Remove(this, &GameLogicManager::OnStateChanged);
    OnPlayerDeathAction.Remove(this, &GameLogicManager::HandlePlayerDeath);
}

void GameLogicManager::OnStateChanged(bool state) {
    SetPauseState(state);
    // SetPauseState raises nothing, so the sound sources are told here.
    OnPauseAudio.Invoke(state);
}

void GameLogicManager::HandlePlayerDeath(DeathReason) {
    // The sequence belongs to this manager, not to whichever component raised the death: the
    // raiser may be gone before the delayed audio pause.
    engine::OwnerScope scope(Id());
    DeathSequence().Detach();
}

engine::Task<> GameLogicManager::DeathSequence() {
    // The task is detached and nobody awaits it, so exceptions are caught and logged inside.
    try {
        // Handlers run before the end flag is set, so IsGameEnd does not yet report this death to
        // them.
        OnResetAction.Invoke();
        SetGameEndState(true);
        auto* players = engine::toolkit::Managers::Get<PlayerManager>();
        if (!players) throw MissingReferenceError("The PlayerManager is missing.");
        auto cat = players->PlayerController();
        if (!cat) throw MissingReferenceError("No player is registered.");
        cat->SetEnabled(false);
        // With generation 4 noted here, a ResetState during the wait makes it 5 and the audio
        // pause is dropped, even if a second death has set the end flag again.
        const std::uint64_t generation = _resetGeneration;
        co_await engine::Delay(200);
        // A reset during the wait (restart, continue, quit) wins: its sounds must keep playing.
        if (_isGameEnd && generation == _resetGeneration) OnPauseAudio.Invoke(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error - ") + e.what());
    }
}

void GameLogicManager::PhysicsStep() {
    // The timer is held, not cleared, so a part of a second gathered before a pause still counts
    // afterwards.
    if (_isGamePaused || _isGameEnd) return;
    _timer += engine::Time::FixedStep();
    if (_timer >= CheckInterval) {
        // The remainder is dropped rather than carried over: with a fixed step of 0.25 every
        // fourth step raises the tick.
        _timer = 0.0f;
        OnObjectUpdate.Invoke();
    }
}

void GameLogicManager::FirstFrameStep() { StartPreloading(); }

void GameLogicManager::StartPreloading() {
    engine::Assets::Initialize().OnCompleted([](const engine::CatalogHandle& handle) {
        // If the catalog fails to load, preloading is skipped without a log entry.
        if (handle.Status() != engine::LoadStatus::Succeeded) return;
        engine::Log::Info("Asset loading initialised");
        const auto locator = handle.Result();
        // Every addressed asset stays loaded for the whole process: nothing keeps or releases
        // the handles, and a location reached through several keys gets a request per key.
        for (const std::string& key : locator->Keys()) {
            const auto locations = locator->Locate(key);
            if (!locations) continue;
            for (const auto& location : *locations) engine::Assets::Load(location.internalId).OnCompleted([](const auto&) {});
        }
    });
}

} // namespace Managers
