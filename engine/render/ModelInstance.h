#pragma once
// Gives its object a model's hierarchy: in its creation step every node of the model becomes a
// child object (names and local transforms from the file), with a MeshHolder and a renderer where
// the node has a mesh (a BlendShapeRenderer where the mesh has blend shapes, its weights set from
// the file). Renderers share the model's materials; `materials` replaces some of them by name
// with material files, and a renderer is drawn outlined when one of its materials has an outline.
// `node` builds one node of the model and what lies below it instead (one level of a decoration
// out of a file that holds all of them). Content:
//     {"$type": "Engine.Render.ModelInstance", "model": {"$asset": "Models/Cat.glb"},
//      "materials": [{"name": "Fur", "material": {"$asset": "Materials/Ginger.json"}}]}
// The objects belong to the owner's hierarchy from then on (found, changed, destroyed like any
// others). `anchors` moves objects of the content under named nodes once they are built, so a
// scene can point at a place on the model (a hat's attachment point) before the model exists:
//     "anchors": [{"node": "HeadAttach", "object": {"$ref": "headAttach"}}]
// Main thread; builds once, in the creation step.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/AssetRef.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/ModelAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// A material of the model replaced by a material file (editor-set).
struct ModelMaterialSwap {
    std::string name;                 // the model's material name
    AssetRef<MaterialAsset> material; // what renderers use in its place
};

// An object of the content moved under a node of the model once it is built (editor-set); it
// keeps its local pose, so an object at zero sits on the node.
struct ModelAnchor {
    std::string node;        // the node's name (the first of that name, depth first)
    Ref<SceneObject> object; // what goes under it
};

class ModelInstance : public Component {
    ENGINE_TYPE_NAME("Engine.Render.ModelInstance")
public:
    // The model (editor-set).
    AssetRef<ModelAsset> model;
    // Materials used in place of the model's own (editor-set).
    std::vector<ModelMaterialSwap> materials;
    // The name of the one node to build with its children; empty builds the whole model (editor-set).
    std::string node;
    // Objects moved under named nodes after the build (editor-set).
    std::vector<ModelAnchor> anchors;

    // Builds the model's nodes below `parent` (roots in file order) with these materials in place
    // of the model's (by name); returns the objects made for the model's roots.
    static std::vector<SceneObject*> Build(const ModelAsset& model, SceneObject& parent,
                                           const std::vector<ModelMaterialSwap>& swaps = {});

    void CreationStep() override;
};

} // namespace engine::render
