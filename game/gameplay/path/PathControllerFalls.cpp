// PathController: the sinking with stamina, the death waves and the reset of the live path.

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/gameplay/path/PathController.h"
#include "game/gameplay/path/PathSystem.h"
#include "game/gameplay/player/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace Objects::Cave::Path {

namespace {
// Stamina at or below which every platform behind the cat sinks, and above which none does.
constexpr float SinkAllAtStamina = 30.0f;
constexpr float SinkNoneAboveStamina = 80.0f;
// Platforms of one death wave.
constexpr std::size_t WaveSize = 3;
} // namespace

void PathController::OnStaminaChanged(float value) {
    const auto* cat = playerController.Get();
    if (value > SinkNoneAboveStamina || !cat || _activePlatforms.empty()) return;
    const float catZ = static_cast<float>(cat->GetCurrentPathZ());
    const auto behind =
        static_cast<int>(std::count_if(_activePlatforms.begin(), _activePlatforms.end(),
                                       [catZ](const PathPlatformData& p) { return p.ZPosition < catZ; }));
    if (behind == 0) return;
    int sinking = behind;
    if (value > SinkAllAtStamina) {
        const float n = static_cast<float>(behind);
        const float share = engine::math::Clamp01((SinkNoneAboveStamina - value) * 0.02f *
                                                  (static_cast<float>(cleanupDistanceBehindPlayer) / n));
        sinking = static_cast<int>(std::ceil(share * n));
    }
    // The list runs in ascending Z, so these are the oldest platforms behind the cat; the one under
    // the cat never sinks.
    int treated = 0;
    for (const PathPlatformData& platform : _activePlatforms) {
        if (treated >= sinking) break;
        if (platform.ZPosition > catZ) continue;
        UpdatePlatformFallState(platform, true, -MaxFallDistance, false);
        ++treated;
    }
}

void PathController::UpdatePlatformFallState(const PathPlatformData& platform, bool shouldBeFalling,
                                             float targetY, bool force) {
    engine::SceneObject* block = platform.pathData ? platform.pathData->pathObjectData.model.Get() : nullptr;
    if (!shouldBeFalling || !block) return;
    engine::Transform& transform = block->GetTransform();
    engine::Vector3 position = transform.Position();
    position.y = force ? targetY : std::max(targetY, position.y - FallSpeed * engine::Time::FrameTime());
    transform.SetPosition(position);
    if (engine::SceneObject* decoration = platform.pathData->pathDecorationData.model.Get()) {
        engine::Transform& decorationTransform = decoration->GetTransform();
        engine::Vector3 decorationPosition = decorationTransform.Position();
        decorationPosition.y = position.y + DecorationHeight;
        decorationTransform.SetPosition(decorationPosition);
    }
}

// ---- death ----

void PathController::OnPlayerDeathAction(Managers::DeathReason) {
    ResetPlatformFalling();
    _fallingPlatforms = StartRoutine(FallPlatformsCoroutine());
}

void PathController::ResetPlatformFalling() {
    StopRoutine(_fallingPlatforms);
    _fallingPlatforms = {};
}

bool PathController::IsFalling() const {
    return GetWorld().Routines().IsRunning(_fallingPlatforms);
}

engine::Routine PathController::FallPlatformsCoroutine() {
    const std::size_t total = _activePlatforms.size();
    const std::size_t waves = (total + WaveSize - 1) / WaveSize;
    for (std::size_t wave = 0; wave < waves; ++wave) {
        const std::size_t first = wave * WaveSize;
        while (true) {
            // The list may have shrunk since the waves began; a wave takes what is still there.
            const std::size_t end = std::min({first + WaveSize, total, _activePlatforms.size()});
            bool moved = false;
            for (std::size_t i = first; i < end; ++i) {
                const PathPlatformData& platform = _activePlatforms[i];
                engine::SceneObject* block =
                    platform.pathData ? platform.pathData->pathObjectData.model.Get() : nullptr;
                if (!block || block->GetTransform().Position().y <= -MaxFallDistance) continue;
                UpdatePlatformFallState(platform, true, -MaxFallDistance, false);
                moved = true;
            }
            if (!moved) break;
            co_await engine::NextFrame();
        }
        if (wave + 1 < waves) co_await engine::WaitRealSeconds(0.01);
    }
    _fallingPlatforms = {};
}

void PathController::ResetPlatforms() {
    ResetPlatformFalling();
    for (const PathPlatformData& platform : _activePlatforms)
        UpdatePlatformFallState(platform, true, 0.0f, true);
}

// ---- reset and rebuild ----

bool PathController::IsResetting() const {
    return GetWorld().Routines().IsRunning(_reset);
}

engine::Routine PathController::ResetControllerAsync() {
    // Single flight: a reset already running stops with what it runs nested, and this one begins
    // from whatever state that left.
    StopRoutine(_reset);
    _reset = StartRoutine(ResetControllerCoroutine());
    const engine::RoutineHandle mine = _reset;
    co_await mine;
}

engine::Routine PathController::ResetControllerCoroutine() {
    OnResetStarted.Raise(true);
    ResetPlatformFalling();
    if (_builderSystem) _builderSystem->StopAll();
    if (PathSystem* system = _pathSystem.Get()) system->ResetPathSystem();
    co_await engine::WaitRealSeconds(0.02);
    if (_lightingSystem) _lightingSystem->Reset();
    co_await engine::WaitRealSeconds(0.02);
    co_await InitializePathAsync(true);
    OnResetCompleted.Raise();
    _reset = {};
}

} // namespace Objects::Cave::Path
