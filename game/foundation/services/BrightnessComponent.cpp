/*
 * Keeps a volume's post-exposure in step with the brightness setting while the component is
 * enabled. Creation checks once that the volume has the override, and later changes are applied
 * only if that check succeeded.
 */
#include "game/foundation/services/BrightnessComponent.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/services/SettingsManager.h"

namespace Shared::Components {

ENGINE_REFLECT(BrightnessComponent, "Shared.Components.BrightnessComponent", engine::Component) {
    type.Field("volume", &BrightnessComponent::volume);
}

namespace {

namespace PostEffects = engine::render::PostEffects;

// Null when the volume reference is empty as well as when its profile has no colour adjustments.
engine::render::PostProcessOverride*
FindOverride(const engine::Ref<engine::render::PostProcessVolume>& volume) {
    return volume ? volume->profile.Find(PostEffects::ColorAdjustments) : nullptr;
}

} // namespace

void BrightnessComponent::CreationStep() {
    _hasOverride = FindOverride(volume) != nullptr;
    if (!_hasOverride) engine::Log::Error("Color Adjustments not found in the volume profile.", this);
}

void BrightnessComponent::EnableStep() {
    // Changes made while disabled were not heard, so enabling subscribes and then also pulls the
    // current value.
    Managers::SettingsManager::OnBrightnessChanged.Add(this, &BrightnessComponent::ApplyBrightness);
    if (auto* settings = engine::toolkit::Managers::Get<Managers::SettingsManager>())
        ApplyBrightness(settings->GetBrightness());
}

void BrightnessComponent::DisableStep() {
    Managers::SettingsManager::OnBrightnessChanged.Remove(this, &BrightnessComponent::ApplyBrightness);
}

void BrightnessComponent::ApplyBrightness(float brightness) {
    // The missing override was reported once, at creation; there is nothing to apply to.
    if (!_hasOverride) return;
    // Looked up afresh because only the flag is kept, so a volume gone since creation is skipped.
    // Brightness 0.5 gives exposure 0.8.
    if (auto* adjustments = FindOverride(volume))
        adjustments->Set(PostEffects::PostExposure, brightness + ExposureOffset);
}

} // namespace Shared::Components
