#pragma once
// The cat's move particles, one of the cat's parts: footsteps on a walk, a puff on a jump. It
// listens from its own first frame until it is destroyed, whatever the root's switch says.

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/CharacterActionState.h"
#include "game/foundation/services/PlayerComponentBase.h"

namespace Entities::Player::Components {

class EffectsComponent : public Shared::Objects::Player::PlayerComponentBase {
    ENGINE_TYPE_NAME("Entities.Player.Components.EffectsComponent")
public:
    engine::Ref<engine::render::ParticleSystem> movingFootsteps;
    engine::Ref<engine::render::ParticleSystem> jumpingEffect;
    engine::Ref<engine::render::ParticleSystem> landingEffect; // kept for content; nothing plays it

    void FirstFrameStep() override;
    void DestroyStep() override;
    void OnCharacterAction(Shared::Enums::CharacterActionState action);

protected:
    void OnInitialized() override {}

private:
    bool _isSubscribed = false;
};

} // namespace Entities::Player::Components
