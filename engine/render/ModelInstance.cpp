/*
 * Turns loaded model data into scene objects under a parent. CreationStep checks the model
 * reference, then builds either all roots through Build or the one named node, and last moves the
 * anchored objects under the nodes just made. Both ways go through Builder, which settles the
 * material swaps once and then creates objects recursively, parent before children. Anchors have
 * to come last because they look up their targets by name among the built objects.
 */
#include "engine/render/ModelInstance.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/MeshHolder.h"

namespace engine::render {

ENGINE_REFLECT(ModelMaterialSwap, "Engine.Render.ModelMaterialSwap") {
    type.Field("name", &ModelMaterialSwap::name);
    type.Field("material", &ModelMaterialSwap::material);
}

ENGINE_REFLECT(ModelAnchor, "Engine.Render.ModelAnchor") {
    type.Field("node", &ModelAnchor::node);
    type.Field("object", &ModelAnchor::object);
}

// The quoted names here and in the two blocks above are the keys used in content, so renaming one
// cuts off existing content.
ENGINE_REFLECT(ModelInstance, "Engine.Render.ModelInstance", Component) {
    type.Field("model", &ModelInstance::model);
    type.Field("materials", &ModelInstance::materials);
    type.Field("node", &ModelInstance::node);
    type.Field("anchors", &ModelInstance::anchors);
}

namespace {

// Outlined when a material asks for a visible outline: a positive width, or a colour alone
// (the device's default width).
bool WantsOutline(const Material& material) {
    // The property ids are looked up on the first call and kept. A width, when present, decides
    // alone: a colour with width 0 gives no outline.
    static const int Color = Material::PropertyId("_OutlineColor");
    static const int Width = Material::PropertyId("_OutlineWidth");
    if (material.HasProperty(Width)) return material.GetFloat(Width) > 0.0f;
    return material.HasProperty(Color);
}

// Creates the objects for one model. It refers to the model's data without owning it, so it must
// not outlive the asset; the objects it makes belong to the world and stay.
class Builder {
public:
    // Makes a list parallel to the model's materials, so the indices stored in meshes work on it
    // unchanged. The search does not stop at a match: of two swaps with the same name, the later
    // one wins. A swap with no material set leaves the model's own.
    Builder(const ModelAsset& model, const std::vector<ModelMaterialSwap>& swaps) : _data(model.Data()) {
        for (const auto& material : _data.materials) {
            std::shared_ptr<Material> used = material;
            for (const ModelMaterialSwap& swap : swaps)
                if (swap.name == material->Name() && swap.material) used = swap.material->SharedMaterial();
            _materials.push_back(std::move(used));
        }
    }

    // Creates the object for this node, then recurses with it as the parent, and returns the
    // topmost object of the branch.
    SceneObject& Node(int index, SceneObject& parent) {
        const ModelNode& node = _data.nodes[static_cast<std::size_t>(index)];
        SceneObject& object = parent.GetWorld().CreateObject(node.name, &parent);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        if (node.mesh >= 0) AddMesh(object, node);
        for (int child : node.children)
            Node(child, object);
        return object;
    }

private:
    void AddMesh(SceneObject& object, const ModelNode& node) {
        const ModelMesh& mesh = _data.meshes[static_cast<std::size_t>(node.mesh)];
        object.Attach<MeshHolder>().SetSharedMesh(mesh.mesh);
        ModelRenderer* renderer = nullptr;
        if (mesh.blendShapes.empty()) {
            renderer = &object.Attach<ModelRenderer>();
        } else {
            auto& bending = object.Attach<BlendShapeRenderer>();
            bending.SetBaseMesh(mesh.mesh);
            // The node's list replaces the mesh's as a whole, not entry by entry. If a node gives
            // 1 weight for 3 shapes, the other two are left unset even when the mesh has values
            // for them.
            const std::vector<float>& weights = node.weights.empty() ? mesh.weights : node.weights;
            for (std::size_t s = 0; s < mesh.blendShapes.size(); ++s) {
                const ModelBlendShape& shape = mesh.blendShapes[s];
                // The weight is set through the index the renderer returns, not through s, so it
                // does not depend on how the renderer numbers its shapes.
                const int at = bending.AddBlendShape(shape.name, shape.positionDeltas, shape.normalDeltas);
                if (s < weights.size()) bending.SetBlendShapeWeight(at, weights[s]);
            }
            renderer = &bending;
        }
        std::vector<std::shared_ptr<Material>> used;
        // Keeps the mesh's order, in which entry i belongs to submesh i. One material that wants
        // an outline is enough to outline the whole renderer.
        for (int index : mesh.materials) {
            used.push_back(_materials[static_cast<std::size_t>(index)]);
            renderer->outlined = renderer->outlined || WantsOutline(*used.back());
        }
        renderer->SetSharedMaterials(std::move(used));
    }

    const ModelData& _data;
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace

std::vector<SceneObject*> ModelInstance::Build(const ModelAsset& model, SceneObject& parent,
                                               const std::vector<ModelMaterialSwap>& swaps) {
    // One builder serves all roots, so they share the same resolved materials.
    Builder builder(model, swaps);
    std::vector<SceneObject*> roots;
    for (int root : model.Data().roots)
        roots.push_back(&builder.Node(root, parent));
    return roots;
}

void ModelInstance::CreationStep() {
    if (!model.Get()) {
        // A reference that was never set is accepted quietly; one that is set but not loaded is an
        // error. Nothing is built in either case.
        if (model) Log::Error("ModelInstance: the model '" + model.Address() + "' is not loaded", this);
        return;
    }
    std::vector<SceneObject*> roots;
    if (node.empty()) {
        roots = Build(*model.Get(), Owner(), materials);
    } else {
        const std::vector<ModelNode>& nodes = model.Get()->Data().nodes;
        // Takes the first match in the order of the node list, not by depth; the loop ends once
        // something is built.
        for (std::size_t index = 0; index < nodes.size() && roots.empty(); ++index)
            if (nodes[index].name == node)
                roots.push_back(&Builder(*model.Get(), materials).Node(static_cast<int>(index), Owner()));
        if (roots.empty()) {
            Log::Error("ModelInstance: the model '" + model.Address() + "' has no node '" + node + "'", this);
            return;
        }
    }
    // Only the objects built above are searched, so with a single node chosen an anchor can name
    // that node or something below it. Anchors without an object are passed over.
    for (const ModelAnchor& anchor : anchors) {
        SceneObject* object = anchor.object.Get();
        if (!object) continue;
        SceneObject* target = nullptr;
        for (SceneObject* root : roots) {
            root->Walk(true, [&](const SceneObject& o) {
                if (o.Name() == anchor.node) target = const_cast<SceneObject*>(&o);
                // Returning false ends the walk at the first match, and the check after it keeps
                // later roots from replacing the target.
                return target == nullptr;
            });
            if (target) break;
        }
        if (!target) {
            Log::Error("ModelInstance: the model '" + model.Address() + "' has no node '" + anchor.node + "'",
                       this);
            // One missing node does not stop the remaining anchors.
            continue;
        }
        // False keeps the local pose, which from now on is relative to the target node.
        object->SetParent(target, false);
    }
}

} // namespace engine::render
