/*
 * Keeps a renderer's materials and registers it in the running render lists while it is enabled.
 * The materials come from SetSharedMaterials or, on first use, from the content's descriptions.
 * The shared accessors return entries as they are, while Materials and MaterialAt first replace an
 * entry with a private copy. A flag per entry records which ones are already copies, so both lists
 * must change length together.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/RenderLists.h"

namespace engine::render {

ENGINE_REFLECT(ModelRenderer, "Engine.Render.ModelRenderer", Component) {
    type.Field("materials", &ModelRenderer::materialDescriptions);
    type.Field("outlined", &ModelRenderer::outlined);
}

void ModelRenderer::EnableStep() {
    RenderLists::Running().renderers.Add(*this);
}

void ModelRenderer::DisableStep() {
    RenderLists::Running().renderers.Remove(*this);
}

void ModelRenderer::Prepare() const {
    // Built on first use, not in the creation step: content may leave the object inactive and
    // code may still ask for its materials.
    if (_described) return;
    // Set even when there are no descriptions, so the work is tried only once.
    _described = true;
    if (!_materials.empty()) return;
    for (const MaterialDescription& description : materialDescriptions)
        _materials.push_back(description.Build());
    _own.assign(_materials.size(), false);
}

const std::vector<std::shared_ptr<Material>>& ModelRenderer::SharedMaterials() const {
    Prepare();
    return _materials;
}

void ModelRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Marks the descriptions as used up; otherwise setting an empty list would let the next
    // Prepare fill it again from content.
    _described = true;
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

std::shared_ptr<Material> ModelRenderer::SharedMaterialAt(int index) const {
    Prepare();
    if (index < 0 || static_cast<std::size_t>(index) >= _materials.size()) return nullptr;
    return _materials[static_cast<std::size_t>(index)];
}

void ModelRenderer::SetSharedMaterialAt(int index, std::shared_ptr<Material> material) {
    Prepare();
    if (index < 0) return;
    const std::size_t at = static_cast<std::size_t>(index);
    // Grows the list to reach the index: setting index 3 in a list of 1 leaves entries 1 and 2
    // null. A negative index is ignored.
    if (at >= _materials.size()) {
        _materials.resize(at + 1);
        _own.resize(at + 1, false);
    }
    _materials[at] = std::move(material);
    // The new material is shared again, so the next MaterialAt clones it before handing it out.
    _own[at] = false;
}

// Clones the entry the first time and returns the same copy afterwards, so changes do not reach
// other holders of the original. Callers run Prepare and check the index first.
Material* ModelRenderer::OwnAt(std::size_t index) {
    std::shared_ptr<Material>& entry = _materials[index];
    if (!entry) return nullptr;
    if (!_own[index]) {
        entry = std::shared_ptr<Material>(entry->Clone());
        _own[index] = true;
    }
    return entry.get();
}

const std::vector<std::shared_ptr<Material>>& ModelRenderer::Materials() {
    Prepare();
    for (std::size_t i = 0; i < _materials.size(); ++i)
        OwnAt(i);
    return _materials;
}

Material* ModelRenderer::MaterialAt(int index) {
    Prepare();
    if (index < 0 || static_cast<std::size_t>(index) >= _materials.size()) return nullptr;
    return OwnAt(static_cast<std::size_t>(index));
}

// Remembers the holder and looks it up again while the reference is empty, so a holder attached
// later is still found. Gives null without a holder or a mesh; the pointer does not own the mesh.
const Mesh* ModelRenderer::DrawnMesh() {
    MeshHolder* holder = _meshHolder.Get();
    if (!holder) {
        holder = Owner().Get<MeshHolder>();
        _meshHolder = holder;
    }
    return holder ? holder->SharedMesh().get() : nullptr;
}

} // namespace engine::render
