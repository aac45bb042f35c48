/*
 * Moves the cat in a straight line at constant speed from wherever it stands to the requested x
 * and the component's own y and z.
 */
#include "game/gameplay/player/PlayerMoverComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/BasePlayerController.h"

namespace Entities::Player::Components {

ENGINE_REFLECT(PlayerMoverComponent, "Entities.Player.Components.PlayerMoverComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("targetPosition", &PlayerMoverComponent::targetPosition);
    type.Field("rotationSpeed", &PlayerMoverComponent::rotationSpeed);
}

engine::Routine PlayerMoverComponent::MoveToTarget(int targetX, float duration) {
    // Keeps the division below away from zero. With 0 passed in, a frame of 0.016 s gives 1.6,
    // clamped to 1, so the cat arrives in one step.
    if (duration <= 0.0f) duration = 0.01f;
    // The routine may run on another component: reach the cat through a weak handle each frame.
    const engine::Ref<Shared::Objects::Player::BasePlayerController> cat(PlayerController());
    if (!cat) co_return;
    const engine::Vector3 start = cat->Transform().Position();
    const engine::Vector3 end{static_cast<float>(targetX), targetPosition.y, targetPosition.z};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::FrameTime();
        // Measured from the fixed start, so frame lengths add no drift: 0.5 s into a 2 s walk is a
        // quarter of the way.
        cat->Transform().SetPosition(start + (end - start) * engine::math::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
        // The cat may have been destroyed during the wait.
        if (!cat) co_return;
    }
    cat->Transform().SetPosition(end);
}

} // namespace Entities::Player::Components
