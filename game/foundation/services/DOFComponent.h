#pragma once
// Carries the depth-of-field setting into a post-processing volume.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/PostProcessVolume.h"

namespace Shared::Components {

class DOFComponent : public engine::Component {
    ENGINE_TYPE_NAME("Shared.Components.DOFComponent")
public:
    // The volume whose depth-of-field override is switched (editor-set).
    engine::Ref<engine::render::PostProcessVolume> volume;

    // Looks for the depth-of-field override once; its absence is logged then.
    void CreationStep() override;
    // Follows the setting and applies its current value.
    void EnableStep() override;
    // Stops following the setting.
    void DisableStep() override;
    // The override is active exactly when depth of field is on; nothing without the override.
    void ApplyDepthOfField(bool on);

private:
    bool _hasOverride = false;
};

} // namespace Shared::Components
