#pragma once
// The run camera: follows the cat's Z at a fixed offset (X and Y come from the offset alone) and
// turns towards the cat, or holds a 45° downward view when the player's camera tracking setting
// is off. A scene component on its camera; the scene calls Enable() when the run view comes in,
// Disable() only drops the cat subscription (it keeps following while it runs). Runs late in the
// frame, after the cat has moved and before the camera-shake receiver.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/run/cameras/CatTarget.h"

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Objects::Cave {

class GameLookCamera : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Cave.GameLookCamera")
public:
    // The fixed view while tracking is off: Euler(45, 0, 0).
    static constexpr float UntrackedPitch = 45.0f;

    // Position smoothing per second of scaled time (editor-set).
    float smoothSpeed = 10.0f;
    // Rotation smoothing per second of game time (editor-set).
    float rotationSmoothSpeed = 5.0f;
    // Off: look straight at the cat every frame (editor-set).
    bool smoothRotation = true;
    // Where the camera stands: x and y as they are, z relative to the cat (editor-set).
    engine::Vector3 offset{0.0f, 1.5f, -3.0f};
    float zOffset = 0.047f;

    // Takes the registered cat and follows any cat that registers later.
    void Enable();
    // Stops listening for new cats.
    void Disable();
    // Puts the camera at its follow position at once.
    void ResetCamera();
    // True once Enable ran.
    bool IsInitialized() const { return _initialized; }

    void LateFrameStep() override;
    int ExecutionOrder() const override { return 50; }

    // Handler of PlayerManager::OnPlayerUpdated.
    void OnPlayerUpdated(Shared::Objects::Player::BasePlayerController* controller) {
        _target.Take(controller);
    }

private:
    engine::Vector3 FollowPosition(const engine::Vector3& cat) const;
    bool CameraTracking() const;

    CatTarget _target;
    bool _initialized = false;
    bool _subscribed = false;
};

} // namespace Objects::Cave
