/*
 * Adds the model kind to the asset system and looks up parts of a loaded model by name. A load
 * runs from the registered lambda through ImportModel, and the new asset owns the resulting data.
 * FindMesh, FindClip and FindMaterial scan that data in stored order, and MeshAt builds on
 * FindMesh to go from one reference string to a mesh.
 */
#include "engine/render/ModelAsset.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/render/ModelImport.h"
#include "engine/serialize/ContentFiles.h"

namespace engine::render {

namespace {

// Models join the asset system at start-up: the catalog kind and the class that scene fields
// ({"$asset": "Models/Cat.glb"}) resolve to.
[[maybe_unused]] const bool registered = [] {
    // The content root is asked for at each load, not during static initialisation, when this
    // registration runs.
    AssetKinds::Register(
        std::string(ModelAsset::KindName), [](const AssetSource& source) -> std::shared_ptr<Asset> {
            // Error lines name the file as the scene loader names its files.
            const std::string label =
                serialize::ContentFiles(Assets::ContentRoot()).Label("assets/" + source.address);
            return std::make_shared<ModelAsset>(ImportModel(source.bytes, label));
        });
    RegisterAssetClass<ModelAsset>();
    return true;
}();

} // namespace

// The pointer leads into this asset's own data, so it is valid only while the asset lives; with
// duplicate names the first mesh wins.
const ModelMesh* ModelAsset::FindMesh(std::string_view name) const {
    for (const ModelMesh& mesh : _data.meshes)
        if (mesh.name == name) return &mesh;
    return nullptr;
}

const animation::AnimationClip* ModelAsset::FindClip(std::string_view name) const {
    for (const ModelClip& clip : _data.clips)
        if (clip.name == name) return &clip.clip;
    return nullptr;
}

std::shared_ptr<Material> ModelAsset::FindMaterial(std::string_view name) const {
    for (const auto& material : _data.materials)
        if (material->Name() == name) return material;
    return nullptr;
}

std::shared_ptr<Mesh> ModelAsset::MeshAt(std::string_view reference, std::shared_ptr<void>& hold,
                                         std::string& error) {
    const std::size_t mark = reference.find('#');
    if (mark == std::string_view::npos || mark + 1 == reference.size()) {
        error = "'" + std::string(reference) + "' does not name a mesh as \"address#mesh\"";
        return nullptr;
    }
    // The first '#' splits the reference, so "a.glb#b#c" asks model "a.glb" for mesh "b#c".
    const std::string_view meshName = reference.substr(mark + 1);
    std::shared_ptr<void> held = detail::HoldAsset<ModelAsset>(reference.substr(0, mark), error);
    if (!held) return nullptr;
    const ModelMesh* mesh = static_cast<const ModelAsset*>(held.get())->FindMesh(meshName);
    if (!mesh) {
        error = "the model has no mesh '" + std::string(meshName) + "'";
        return nullptr;
    }
    // Handed over only on success, so a failed call leaves the caller's previous hold untouched.
    hold = std::move(held);
    return mesh->mesh;
}

} // namespace engine::render
