#pragma once
// The run cat's root. For now only its place in the hierarchy: the moves, bonuses and falls
// come with the run gameplay.

#include "engine/math/Vector3.h"
#include "game/foundation/services/BasePlayerController.h"

namespace Entities::Player {

class PlayerController : public Shared::Objects::Player::BasePlayerController {
    ENGINE_TYPE_NAME("Entities.Player.PlayerController")
public:
    void OnResetAction() override {}
    // The run cat keeps nothing across sessions yet: an empty record.
    Managers::SaveValue CaptureState() override;
    void RestoreState(const std::string&) override {}
    PlayerController* AsRunCat() override { return this; }

    // The block the cat stands on: the movement component's path Z, 0 until the cat has one.
    virtual int GetCurrentPathZ() const { return 0; }

    // ---- Stand-ins for what the run controller calls; the cat's own branch defines them fully. ----
    // Places the cat above a lane at a block, facing forward, and raises the distance and move
    // notifications (the movement component's job).
    void ResetTargetPathZ(const engine::Vector3& position);
    // Raises the distance and move notifications for the new path position.
    void SetCurrentPathZ(int position);
    // Stops the death fall (none in the stand-in).
    void ResetFalling() {}
    // Empties the held bonuses (none in the stand-in).
    void ResetInventory() {}
    // Taps are taken only while the run runs; the run controller sets and clears this.
    void SetRunActive(bool active) { _isRunActive = active; }
    bool IsRunActive() const { return _isRunActive; }

private:
    bool _isRunActive = false;
};

} // namespace Entities::Player
