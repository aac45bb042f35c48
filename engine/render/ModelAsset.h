#pragma once
// A model read from a glTF 2.0 file (catalog kind "model"): its node hierarchy, its meshes with
// one submesh per primitive, the materials they use, named blend shapes and animation clips.
// Loaded by address like every asset and shared through the asset cache; the meshes and
// materials are shared by every object built from the model (ModelInstance.h), so changing a
// shared material of one instance changes it everywhere until a renderer takes its own copies.
// Main thread only; built once at load, read-only afterwards.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// One node: a named transform, maybe drawn with a mesh, in engine coordinates.
struct ModelNode {
    std::string name;
    int parent = -1; // index into the model's nodes, -1 for a root
    std::vector<int> children;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    int mesh = -1;              // index into the model's meshes, -1 for an empty node
    std::vector<float> weights; // blend-shape weights in percent for this node; empty: the mesh's
};

// One morph target of a mesh, a delta per vertex of the mesh.
struct ModelBlendShape {
    std::string name;
    std::vector<Vector3> positionDeltas;
    std::vector<Vector3> normalDeltas; // empty when the file gives none
};

// A mesh with the material of each submesh and its blend shapes.
struct ModelMesh {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    std::vector<int> materials; // per submesh, an index into the model's materials
    std::vector<ModelBlendShape> blendShapes;
    std::vector<float> weights; // default blend-shape weights in percent (one per shape)
};

// A clip read from the file's animations; its curves name nodes by their path below the object
// that holds the model ("Model/Body").
struct ModelClip {
    std::string name;
    animation::AnimationClip clip;
};

// Everything a file holds that the game uses.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots; // the nodes of the file's scene, in order
    std::vector<ModelMesh> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelClip> clips;
};

class ModelAsset : public Asset {
public:
    static constexpr std::string_view KindName = "model";
    explicit ModelAsset(ModelData data) : _data(std::move(data)) {}

    // What the file holds.
    const ModelData& Data() const { return _data; }
    // The mesh of that name, or null.
    const ModelMesh* FindMesh(std::string_view name) const;
    // The clip of that name, or null.
    const animation::AnimationClip* FindClip(std::string_view name) const;
    // The first material of that name, or null.
    std::shared_ptr<Material> FindMaterial(std::string_view name) const;

    // The mesh a reference "Models/Cat.glb#Body" names, loaded now; `hold` keeps a use of the
    // model until it is reset. Null with the reason in `error` when the model or mesh is missing.
    static std::shared_ptr<Mesh> MeshAt(std::string_view reference, std::shared_ptr<void>& hold,
                                        std::string& error);

private:
    ModelData _data;
};

} // namespace engine::render
