/*
 * Drives blend shapes 0, 1 and 2 of a mesh from Perlin noise and switches itself on and off after
 * random waits. Creation leaves the component disabled; the frame step then eases three stored
 * weights towards fresh noise samples and writes them out. Both delayed switches run as detached
 * tasks that hold only a reference to the component and look it up again after the wait.
 */
#include "game/foundation/media/BlendSpaceAnimateComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Perlin.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/services/GameLogicManager.h"

#include <exception>

namespace Shared::Components {

ENGINE_REFLECT(BlendSpaceAnimateComponent, "Shared.Components.BlendSpaceAnimateComponent",
               engine::Component) {
    type.Field("meshRenderer", &BlendSpaceAnimateComponent::meshRenderer);
    type.Field("isEnableOnStart", &BlendSpaceAnimateComponent::isEnableOnStart);
    type.Field("range", &BlendSpaceAnimateComponent::range);
    type.Operation("SetActive", &BlendSpaceAnimateComponent::SetActive);
}

namespace {
// Spreads the start of many breathing meshes over the first second, so they never move in step.
int RandomStartMilliseconds() {
    return engine::Random::Range(100, 1000);
}
// The weights never sit at 0: the mesh keeps a little of each shape.
constexpr float BaseWeight = 10.0f;
} // namespace

void BlendSpaceAnimateComponent::CreationStep() {
    SetEnabled(false);
    // The automatic start passes through two waits, one in EnableLater and one in SetActiveLater,
    // so it comes 200 to 1998 ms after creation.
    if (isEnableOnStart) EnableLater(engine::Ref<BlendSpaceAnimateComponent>(this)).Detach();
}

void BlendSpaceAnimateComponent::SetActive(bool isActive) {
    // The wait belongs to this component: a one-shot action that asks and is then destroyed
    // must not take the switch down with it.
    engine::OwnerScope scope(Id());
    SetActiveLater(engine::Ref<BlendSpaceAnimateComponent>(this), isActive).Detach();
}

engine::Task<> BlendSpaceAnimateComponent::EnableLater(engine::Ref<BlendSpaceAnimateComponent> self) {
    try {
        co_await engine::Delay(RandomStartMilliseconds());
        if (BlendSpaceAnimateComponent* component = self.Get()) component->SetActive(true);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what());
    }
}

engine::Task<> BlendSpaceAnimateComponent::SetActiveLater(engine::Ref<BlendSpaceAnimateComponent> self,
                                                          bool isActive) {
    try {
        co_await engine::Delay(RandomStartMilliseconds());
        // The component may have been destroyed during the wait, so it is reached through the
        // reference and never through a captured pointer.
        if (BlendSpaceAnimateComponent* component = self.Get()) component->SetEnabled(isActive);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error - ") + error.what());
    }
}

void BlendSpaceAnimateComponent::FrameStep() {
    engine::render::BlendShapeRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    const float t = static_cast<float>(engine::Time::SinceStart());
    const float dt = Managers::GameLogicManager::DeltaTime();
    const float span = static_cast<float>(range);
    // With range 50 and noise 0.6 the target is 30; from 10 at dt 0.02 the weight moves 6% of the
    // gap to 11.2, and 21.2 is written. The clamp stops a long frame from overshooting, and a dt
    // of 0 leaves the weight where it is.
    _blendOne +=
        (engine::Perlin::Noise(0.5f * t, 1.0f) * span - _blendOne) * engine::math::Clamp01(3.0f * dt);
    // Shifting the noise input by 0.2 at half speed puts this weight 0.4 s behind the first and
    // the third 0.4 s ahead.
    _blendTwo +=
        (engine::Perlin::Noise(0.5f * t - 0.2f, 1.0f) * span - _blendTwo) * engine::math::Clamp01(5.0f * dt);
    _blendThree += (engine::Perlin::Noise(0.5f * t + 0.2f, 1.0f) * span - _blendThree) *
                   engine::math::Clamp01(7.0f * dt);
    renderer->SetBlendShapeWeight(0, _blendOne + BaseWeight);
    renderer->SetBlendShapeWeight(1, _blendTwo + BaseWeight);
    renderer->SetBlendShapeWeight(2, _blendThree + BaseWeight);
}

} // namespace Shared::Components
