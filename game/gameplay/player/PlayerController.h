#pragma once
// The run cat's root. For now only its place in the hierarchy: the moves, bonuses and falls
// come with the run gameplay.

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
};

} // namespace Entities::Player
