#pragma once
// Switches the post-processing volume's object with the post-processing setting.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Healpers {

class PostProcessingComponent : public engine::Component {
    ENGINE_TYPE_NAME("Healpers.PostProcessingComponent")
public:
    // The object of the post-processing volume (editor-set).
    engine::Ref<engine::SceneObject> postProcessingVolume;

    // Switches the volume off until the setting says otherwise.
    void CreationStep() override;
    // Follows the setting and applies its current value.
    void EnableStep() override;
    // Stops following the setting.
    void DisableStep() override;
    // The volume's object is active exactly when post-processing is on.
    void ApplyPostProcessing(bool on);
};

} // namespace Healpers
