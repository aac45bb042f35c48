#pragma once
// Carries the brightness setting into a post-processing volume as its exposure.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/PostProcessVolume.h"

namespace Shared::Components {

class BrightnessComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.BrightnessComponent")
public:
    // Exposure added to the brightness, so brightness 0 still leaves the scene visible.
    static constexpr float ExposureOffset = 0.3f;

    // The volume whose colour adjustments carry the brightness (editor-set).
    engine::Ref<engine::render::PostProcessVolume> volume;

    // Looks for the colour-adjustment override once; its absence is logged then.
    void CreationStep() override;
    // Follows the setting and applies its current value.
    void EnableStep() override;
    // Stops following the setting.
    void DisableStep() override;
    // Post-exposure = brightness + ExposureOffset; nothing without the override.
    void ApplyBrightness(float brightness);

private:
    bool _hasOverride = false;
};

} // namespace Shared::Components
