/*
 * Keeps the volume object's active state in step with the post-processing setting while the
 * component is enabled. The object starts switched off, takes the current value on enabling, and
 * follows later changes through the event.
 */
#include "game/foundation/services/PostProcessingComponent.h"

#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/SettingsManager.h"

namespace Healpers {

ENGINE_REFLECT(PostProcessingComponent, "Healpers.PostProcessingComponent", engine::Component) {
    type.Field("postProcessingVolume", &PostProcessingComponent::postProcessingVolume);
}

void PostProcessingComponent::CreationStep() {
    if (postProcessingVolume) postProcessingVolume->SetActive(false);
}

void PostProcessingComponent::EnableStep() {
    Managers::SettingsManager::OnPostProcessingChanged.Add(this,
                                                           &PostProcessingComponent::ApplyPostProcessing);
    // The event reports only later changes, so the present value is fetched here; without a
    // settings manager the volume keeps its state.
    if (auto* settings = engine::toolkit::Managers::Get<Managers::SettingsManager>())
        ApplyPostProcessing(settings->GetPostProcessing());
}

void PostProcessingComponent::DisableStep() {
    // Names the same object and method as the Add in EnableStep, and leaves the volume as last
    // set.
    Managers::SettingsManager::OnPostProcessingChanged.Remove(this,
                                                              &PostProcessingComponent::ApplyPostProcessing);
}

void PostProcessingComponent::ApplyPostProcessing(bool on) {
    if (postProcessingVolume) postProcessingVolume->SetActive(on);
}

} // namespace Healpers
