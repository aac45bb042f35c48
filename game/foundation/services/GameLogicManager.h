#pragma once
// The pulse of the game: the game clock, the pause and game-end flags, the death sequence,
// the one-second physics-time tick, and the preloading of every addressed asset.

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/toolkit/Manager.h"
#include "game/foundation/services/DeathReason.h"

#include <cstdint>
#include <string_view>

namespace Managers {

class GameLogicManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.GameLogicManager")
public:
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view GameControllerTag = "GameController";
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr std::string_view AudioTag = "Audio";
    static constexpr std::string_view StartupSceneName = "Startup";
    static constexpr std::string_view GameSceneName = "Game";
    static constexpr float CheckInterval = 1.0f;

    // Multiplier of every clock value and the time scale restored on resume; stays 1.
    static inline float GlobalGameTime = 1.0f;

    // Request to pause (true) or resume (false).
    static inline engine::HandlerList<bool> OnPauseStateChanged;
    // Tells every sound source to pause (true) or resume (false).
    static inline engine::HandlerList<bool> OnPauseAudio;
    // The cat has died.
    static inline engine::HandlerList<DeathReason> OnPlayerDeathAction;
    // Raised at the start of the death sequence.
    static inline engine::HandlerList<> OnResetAction;
    // The one-second tick of physics time.
    static inline engine::HandlerList<> OnObjectUpdate;

    // True while the game is paused.
    static bool IsGamePaused() { return _isGamePaused; }
    // True from the cat's death until the next ResetState.
    static bool IsGameEnd() { return _isGameEnd; }

    // Scaled frame time × GlobalGameTime; 0 while paused.
    static float DeltaTime();
    // The fixed physics step × GlobalGameTime; keeps its value during a pause.
    static float FixedDeltaTime();
    // Real frame time × GlobalGameTime.
    static float UnscaledDeltaTime();
    static float Speed01() { return DeltaTime() * 0.1f; }
    static float Speed02() { return DeltaTime() * 0.2f; }
    static float Speed05() { return DeltaTime() * 0.5f; }
    static float Speed2() { return DeltaTime() + DeltaTime(); }
    static float Speed5() { return DeltaTime() * 5.0f; }
    static float Speed10() { return DeltaTime() * 10.0f; }
    static float Speed25() { return DeltaTime() * 25.0f; }
    static float Speed50() { return DeltaTime() * 50.0f; }
    static float Speed100() { return DeltaTime() * 100.0f; }

    // Sets the pause flag and the time scale (0, or GlobalGameTime); raises nothing.
    static void SetPauseState(bool state);
    // Sets the game-end flag; raises nothing.
    static void SetGameEndState(bool state);
    // Unpauses, clears the end flag and resumes sounds; ends any pending death audio pause.
    static void ResetState();
    // The component of type T on the behaviour's object; fails with "<T> is null".
    template <class T> static T& GetRequiredComponent(engine::Component& behaviour);

    // Handler of OnPauseStateChanged.
    void OnStateChanged(bool state);
    // Handler of OnPlayerDeathAction: the death sequence.
    void HandlePlayerDeath(DeathReason reason);

    void EnableStep() override;
    void DisableStep() override;
    void FirstFrameStep() override;
    void PhysicsStep() override;

    // Seconds of physics time since the last tick.
    float Timer() const { return _timer; }

private:
    engine::Task<> DeathSequence();
    void StartPreloading();

    static inline bool _isGamePaused = false;
    static inline bool _isGameEnd = false;
    // Counts ResetState calls, so a death's delayed audio pause knows whether a reset came between.
    static inline std::uint64_t _resetGeneration = 0;
    float _timer = 0.0f;
};

template <class T> T& GameLogicManager::GetRequiredComponent(engine::Component& behaviour) {
    if (T* found = behaviour.Owner().Get<T>()) return *found;
    throw std::runtime_error(T::StaticTypeName() + " is null");
}

} // namespace Managers
