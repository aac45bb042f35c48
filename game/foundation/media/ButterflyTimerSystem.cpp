/*
 * Runs a repeating timer that plays a butterfly fly-by in front of the player object. Init must
 * come first, because Enable does nothing without a player. Enable starts the timer routine, which
 * waits, starts one fly-by as a routine of its own and waits for it to finish before the next
 * interval. The fly-by eases down to a landing point, floats there, then climbs away, re-reading
 * the player's position during the first two phases. Disable stops both routines through their
 * stored handles.
 */
#include "game/foundation/media/ButterflyTimerSystem.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"

#include <cmath>
#include <numbers>

namespace Shared::Components {

ENGINE_REFLECT(ButterflyTimerSystem, "Shared.Components.ButterflyTimerSystem", engine::Component) {
    type.Field("timerDuration", &ButterflyTimerSystem::timerDuration);
    type.Field("butterflyObject", &ButterflyTimerSystem::butterflyObject);
    type.Field("butterflyTransform", &ButterflyTimerSystem::butterflyTransform);
    type.Field("flightDuration", &ButterflyTimerSystem::flightDuration);
    type.Field("distanceFromPlayer", &ButterflyTimerSystem::distanceFromPlayer);
    type.Field("heightOffset", &ButterflyTimerSystem::heightOffset);
    type.Operation("Enable", &ButterflyTimerSystem::Enable);
    type.Operation("Disable", &ButterflyTimerSystem::Disable);
}

void ButterflyTimerSystem::Init(engine::Transform& player) {
    // The owning object is kept instead of the transform, so later steps can tell when the player
    // is gone.
    _playerTransform = engine::Ref<engine::SceneObject>(player.Owner());
    SetButterflyVisible(false);
}

void ButterflyTimerSystem::Enable() {
    // The running check keeps a second call from starting another timer whose handle would replace
    // the first.
    if (!_playerTransform || _isRunning) return;
    _isRunning = true;
    _timerCoroutine = StartRoutine(TimerRoutine());
}

void ButterflyTimerSystem::Disable() {
    _isRunning = false;
    StopRoutine(_timerCoroutine);
    _timerCoroutine = {};
    // A fly-by cut short would leave the butterfly hanging over the path after the run ends,
    // so it goes out of sight with the timer.
    StopRoutine(_flyByCoroutine);
    _flyByCoroutine = {};
    SetButterflyVisible(false);
}

void ButterflyTimerSystem::DestroyStep() {
    Disable();
}

float ButterflyTimerSystem::EasingFunction(float t) {
    // Two parabolas meet at t = 0.5 with value 0.5: 0.25 gives 0.125 and 0.75 gives 0.875. Past 1
    // the curve turns back down, so 1.1 gives 0.98.
    return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
}

engine::Routine ButterflyTimerSystem::TimerRoutine() {
    // One wait for the whole run: a change of the interval takes effect at the next Enable.
    const engine::WaitAwaiter interval = engine::WaitSeconds(timerDuration);
    while (_isRunning) {
        co_await engine::WaitAwaiter(interval);
        // After Disable this ends the loop through its condition; with the player gone it merely
        // waits another interval.
        if (!_isRunning || !_playerTransform) continue;
        _flyByCoroutine = StartRoutine(FlyBy());
        co_await _flyByCoroutine;
        _flyByCoroutine = {};
    }
}

// One routine for the three phases, so that Disable can stop a fly-by with a single handle.
engine::Routine ButterflyTimerSystem::FlyBy() {
    SetButterflyVisible(true);

    const engine::Vector3 player = PlayerPosition();
    // Height and depth are relative to the player, but x is a world position in -1..1. With the
    // default offsets and a player at y 0, z 100, the butterfly starts at y 10, z 95 and lands at
    // y 5, z 103.
    const engine::Vector3 spawn(engine::Random::Range(-1.0f, 1.0f), player.y + heightOffset + 5.0f,
                                player.z - 5.0f);
    _landingPosition = engine::Vector3(engine::Random::Range(-1.0f, 1.0f), player.y + heightOffset,
                                       player.z + distanceFromPlayer);
    MoveButterfly(spawn);
    float elapsed = 0.0f;
    while (elapsed < AppearanceDuration) {
        elapsed += engine::Time::FrameTime();
        // The player keeps moving during the swoop, so the landing depth is renewed each frame
        // while its x and y stay as picked.
        _landingPosition.z = PlayerPosition().z + distanceFromPlayer;
        const float s = engine::math::Clamp01(EasingFunction(elapsed / AppearanceDuration));
        MoveButterfly(engine::Vector3(engine::math::Lerp(spawn.x, _landingPosition.x, s),
                                      engine::math::Lerp(spawn.y, _landingPosition.y, s),
                                      engine::math::Lerp(spawn.z, _landingPosition.z, s)));
        co_await engine::NextFrame();
    }
    // The last step usually runs past t = 1, where the easing falls back below 1, so the landing
    // point is set outright.
    MoveButterfly(_landingPosition);

    constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;
    // Random speeds, in radians per second, and random phases make each flight sway differently.
    const float speedX = engine::Random::Range(-1.0f, 1.0f);
    const float speedY = engine::Random::Range(0.5f, 1.0f);
    const float phaseX = engine::Random::Range(0.0f, FullTurn);
    const float phaseY = engine::Random::Range(0.0f, FullTurn);
    engine::Vector3 current = ButterflyPosition();
    elapsed = 0.0f;
    while (elapsed < flightDuration) {
        const float dt = engine::Time::FrameTime();
        elapsed += dt;
        _landingPosition.z = PlayerPosition().z + distanceFromPlayer;
        // The swing is cut to x -1..1: a landing x of 0.8 plus a full swing of 1 would reach 1.8
        // and is held at 1.
        const engine::Vector3 target(
            engine::math::Clamp(FloatMagnitudeX * std::sin(elapsed * speedX + phaseX) + _landingPosition.x,
                                -1.0f, 1.0f),
            FloatMagnitudeY * std::cos(elapsed * speedY + phaseY) + heightOffset, _landingPosition.z);
        // The butterfly covers part of the gap each frame, 8% at 0.02 s, which smooths the jump
        // from the landing point to the first swing target.
        const float follow = engine::math::Clamp01(4.0f * dt);
        current.x += (target.x - current.x) * follow;
        current.y += (target.y - current.y) * follow;
        current.z += (target.z - current.z) * follow;
        MoveButterfly(current);
        co_await engine::NextFrame();
    }

    const engine::Vector3 from = ButterflyPosition();
    // The exit point is fixed once, 10 up and 10 ahead, and no longer follows the player.
    const engine::Vector3 to = from + engine::Vector3(0.0f, 10.0f, 10.0f);
    elapsed = 0.0f;
    while (elapsed < DisappearanceDuration) {
        elapsed += engine::Time::FrameTime();
        const float s = engine::math::Clamp01(EasingFunction(elapsed / DisappearanceDuration));
        MoveButterfly(engine::Vector3::LerpUnclamped(from, to, s));
        co_await engine::NextFrame();
    }

    SetButterflyVisible(false);
}

void ButterflyTimerSystem::SetButterflyVisible(bool visible) {
    engine::SceneObject* butterfly = butterflyObject.Get();
    // A butterfly that goes down with a destroyed tree is left to the destruction.
    for (engine::SceneObject* up = butterfly; up; up = up->Parent())
        if (up->DestroyRequested()) return;
    if (butterfly) butterfly->SetActive(visible);
}

void ButterflyTimerSystem::MoveButterfly(const engine::Vector3& position) {
    if (engine::SceneObject* butterfly = butterflyTransform.Get())
        butterfly->GetTransform().SetPosition(position);
}

engine::Vector3 ButterflyTimerSystem::ButterflyPosition() const {
    const engine::SceneObject* butterfly = butterflyTransform.Get();
    return butterfly ? butterfly->GetTransform().Position() : engine::Vector3::Zero;
}

// The cat may be gone mid-flight (a scene change); the butterfly then keeps to its last line.
engine::Vector3 ButterflyTimerSystem::PlayerPosition() const {
    if (const engine::SceneObject* player = _playerTransform.Get()) return player->GetTransform().Position();
    // This undoes the landing offset: a landing z of 103 at distance 3 gives 100, and adding 3
    // again returns 103, so the landing depth stays put.
    return _landingPosition - engine::Vector3(0.0f, heightOffset, distanceFromPlayer);
}

} // namespace Shared::Components
