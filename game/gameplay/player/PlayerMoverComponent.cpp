#include "game/gameplay/player/PlayerMoverComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/BasePlayerController.h"
#include "game/gameplay/player/AnimationComponent.h"

namespace Entities::Player::Components {

ENGINE_REFLECT(PlayerMoverComponent, "Entities.Player.Components.PlayerMoverComponent",
               Shared::Objects::Player::PlayerComponentBase) {
    type.Field("targetPosition", &PlayerMoverComponent::targetPosition);
    type.Field("rotationSpeed", &PlayerMoverComponent::rotationSpeed);
}

namespace {
// The cat's animation component, or nullptr when the cat has none.
AnimationComponent* AnimationOf(Shared::Objects::Player::BasePlayerController* root) {
    if (!root) return nullptr;
    try {
        return &root->GetPlayerComponent<AnimationComponent>();
    } catch (const Shared::Objects::Player::KeyNotFoundError&) {
        return nullptr;
    }
}
} // namespace

void PlayerMoverComponent::OnInitialized() {
    _animator = Owner().Get<engine::animation::Animator>();
}

engine::Routine PlayerMoverComponent::MoveToTarget(int targetX, float duration) {
    if (duration <= 0.0f) duration = 0.01f;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    const engine::Vector3 end(static_cast<float>(targetX), targetPosition.y, targetPosition.z);
    const engine::Vector3 d = end - start;
    const float length = d.Magnitude();
    const engine::Vector3 dir = length > 1e-5f ? d / length : engine::Vector3();
    const engine::Quaternion facing = engine::Quaternion::FacingRotation(engine::Vector3(dir.x, 0.0f, dir.z));

    if (AnimationComponent* animation = AnimationOf(PlayerController()))
        animation->TryPlayGameStartSequence();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float dt = engine::Time::FrameTime();
        elapsed += dt;
        transform.SetRotation(engine::Quaternion::Slerp(transform.Rotation(), facing, dt * rotationSpeed));
        transform.SetPosition(start + d * engine::math::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
    transform.SetPosition(end);
    if (AnimationComponent* animation = AnimationOf(PlayerController()))
        animation->TryStopGameStartSequence();

    const engine::Quaternion from = transform.Rotation();
    float t = 0.0f;
    while (t < RestTurnDuration) {
        t += engine::Time::FrameTime();
        transform.SetRotation(
            engine::Quaternion::Slerp(from, _initialRotation, engine::math::Clamp01(t / RestTurnDuration)));
        co_await engine::NextFrame();
    }
    transform.SetRotation(_initialRotation);
}

} // namespace Entities::Player::Components
