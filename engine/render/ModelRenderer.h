#pragma once
// Draws its object's mesh (from the MeshHolder beside it) with one material per submesh.
// Materials are shared until someone asks to change them through Materials() or Material(i):
// then this renderer gets its own copies, and changes to them touch no other renderer.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialDescription.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine::render {

class MeshHolder;

class ModelRenderer : public Component {
    ENGINE_TYPE_NAME("Engine.Render.ModelRenderer")
public:
    // The materials content describes, one per submesh; built on first use (editor-set as "materials").
    std::vector<MaterialDescription> materialDescriptions;
    // Drawn a second time as an outline ("_OutlineColor") (editor-set).
    bool outlined = false;

    // The materials as they stand, shared or own; changing one through here changes it for every
    // renderer that shares it.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const;
    // Uses these materials, shared; earlier own copies are dropped.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const { return SharedMaterialAt(0); }
    // Makes `material` the first one (the list grows to one entry when empty).
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        SetSharedMaterialAt(0, std::move(material));
    }
    // The material at an index, or null past the end.
    std::shared_ptr<Material> SharedMaterialAt(int index) const;
    // Puts a shared material at an index, growing the list with empty entries when needed.
    void SetSharedMaterialAt(int index, std::shared_ptr<Material> material);

    // Every material as this renderer's own copy (copied on the first call, reused afterwards).
    const std::vector<std::shared_ptr<Material>>& Materials();
    // The first material as an own copy, or null without materials.
    Material* GetMaterial() { return MaterialAt(0); }
    // The material at an index as an own copy, or null past the end or for an empty entry.
    Material* MaterialAt(int index);
    // How many material entries there are.
    int MaterialCount() const { return static_cast<int>(SharedMaterials().size()); }

    // The mesh drawn: the first MeshHolder's on the same object, or null. Asked each drawn frame;
    // the holder is found once and then held weakly.
    virtual const Mesh* DrawnMesh();

    void EnableStep() override;
    void DisableStep() override;

private:
    void Prepare() const;
    Material* OwnAt(std::size_t index);

    mutable std::vector<std::shared_ptr<Material>> _materials;
    mutable std::vector<bool> _own; // the entry is this renderer's copy
    mutable bool _described = false;
    // A holder only ever joins behind the first one, so the first stays first until it is gone.
    Ref<MeshHolder> _meshHolder;
};

} // namespace engine::render
