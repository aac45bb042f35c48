/*
 * Subscribes to the settings manager's depth-of-field notification while enabled and writes the
 * value into the volume profile's override. Creation must come before enabling, because
 * ApplyDepthOfField relies on the flag that CreationStep sets.
 */
#include "game/foundation/services/DOFComponent.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/SettingsManager.h"

namespace Shared::Components {

ENGINE_REFLECT(DOFComponent, "Shared.Components.DOFComponent", engine::Component) {
    type.Field("volume", &DOFComponent::volume);
}

namespace {

// Gives nullptr both for an unset volume and for a profile without the effect, so callers need one
// check.
engine::render::PostProcessOverride*
FindOverride(const engine::Ref<engine::render::PostProcessVolume>& volume) {
    return volume ? volume->profile.Find(engine::render::PostEffects::DepthOfField) : nullptr;
}

} // namespace

void DOFComponent::CreationStep() {
    _hasOverride = FindOverride(volume) != nullptr;
    if (!_hasOverride) engine::Log::Error("Depth Of Field not found in the volume profile.", this);
}

void DOFComponent::EnableStep() {
    Managers::SettingsManager::OnDepthOfFieldChanged.Add(this, &DOFComponent::ApplyDepthOfField);
    // A change made while this component was disabled was not heard, so the current value is
    // fetched too.
    if (auto* settings = engine::toolkit::Managers::Get<Managers::SettingsManager>())
        ApplyDepthOfField(settings->GetDepthOfField());
}

void DOFComponent::DisableStep() {
    Managers::SettingsManager::OnDepthOfFieldChanged.Remove(this, &DOFComponent::ApplyDepthOfField);
}

void DOFComponent::ApplyDepthOfField(bool on) {
    // The missing override was reported once, at creation; there is nothing to switch.
    if (!_hasOverride) return;
    // The override is looked up again on each change, so a volume that has gone since creation is
    // skipped.
    if (auto* depthOfField = FindOverride(volume)) depthOfField->active = on;
}

} // namespace Shared::Components
