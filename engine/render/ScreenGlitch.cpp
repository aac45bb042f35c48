/*
 * Names two glitch materials for content, builds them on creation and lists the component with the
 * renderer while it is enabled. A material set from code before creation takes the place of the
 * described one.
 */
#include "engine/render/ScreenGlitch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"

namespace engine::render {

ENGINE_REFLECT(ScreenGlitch, "Engine.Render.ScreenGlitch", Component) {
    type.Field("viewMaterial", &ScreenGlitch::viewMaterialDescription);
    type.Field("globalMaterial", &ScreenGlitch::globalMaterialDescription);
}

ScreenGlitch::ScreenGlitch() {
    viewMaterialDescription.name = "ViewGlitch";
    viewMaterialDescription.shader = "Glitch";
    globalMaterialDescription.name = "GlobalGlitch";
    globalMaterialDescription.shader = "Glitch";
}

// The flag is kept apart from the pointer because null is a valid choice: setting null before
// creation must not let CreationStep build the described material.
void ScreenGlitch::SetViewMaterial(std::shared_ptr<Material> material) {
    _view = std::move(material);
    _viewSet = true;
}

void ScreenGlitch::SetGlobalMaterial(std::shared_ptr<Material> material) {
    _global = std::move(material);
    _globalSet = true;
}

void ScreenGlitch::CreationStep() {
    if (!_viewSet) _view = viewMaterialDescription.Build();
    if (!_globalSet) _global = globalMaterialDescription.Build();
}

void ScreenGlitch::EnableStep() {
    RenderLists::Running().glitches.Add(*this);
}

void ScreenGlitch::DisableStep() {
    RenderLists::Running().glitches.Remove(*this);
}

} // namespace engine::render
