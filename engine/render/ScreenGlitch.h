#pragma once
// Hands the two full-screen glitch materials to the renderer: one for the cat's view and one for
// the whole scene, drawn in that order after the other post-processing. Their "_GlitchIntensity",
// "_ScanLines" and "_PixelationIntensity" drive the passes; a material at zero intensity costs
// nothing. The first running one in enable order is used. Game effects hold it and change the
// materials' values from their frame steps (main thread).

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialDescription.h"

#include <memory>

namespace engine::render {

class ScreenGlitch : public Component {
    ENGINE_TYPE_NAME("Engine.Render.ScreenGlitch")
public:
    // "Glitch" materials until content says otherwise.
    ScreenGlitch();
    // The materials content describes, built on creation unless code set one (editor-set as
    // "viewMaterial" and "globalMaterial").
    MaterialDescription viewMaterialDescription;
    MaterialDescription globalMaterialDescription;

    // The view's material, or null.
    Material* ViewMaterial() const { return _view.get(); }
    // The whole scene's material, or null.
    Material* GlobalMaterial() const { return _global.get(); }
    // Uses `material` (shared with whoever else holds it) for the view; null: no view pass.
    void SetViewMaterial(std::shared_ptr<Material> material);
    // Uses `material` for the whole scene; null: no global pass.
    void SetGlobalMaterial(std::shared_ptr<Material> material);

    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;

private:
    std::shared_ptr<Material> _view;
    std::shared_ptr<Material> _global;
    bool _viewSet = false;
    bool _globalSet = false;
};

} // namespace engine::render
