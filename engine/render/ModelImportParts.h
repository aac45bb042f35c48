#pragma once
// The steps of the importer (ModelImport.cpp), one per part of a glTF file, and the coordinate
// mapping they share. Internal to the importer; includes tinygltf. Every step throws
// std::runtime_error with a reason (the importer puts the file's label in front).

#include "engine/render/ModelAccessors.h"
#include "engine/render/ModelAsset.h"

#include <set>
#include <string>
#include <vector>

namespace engine::render::gltf {

// A file position or normal in engine coordinates (the file is right-handed, the engine left-handed).
inline Vector3 EnginePoint(float x, float y, float z) {
    return {-x, y, z};
}
// A file rotation in engine coordinates: the mirror of the X axis reverses the turn about Y and Z.
inline Quaternion EngineRotation(float x, float y, float z, float w) {
    return Quaternion(x, -y, -z, w).Normalized();
}

// The nodes, checked to form a forest, and the roots of the file's scene.
void ImportNodes(const tinygltf::Model& file, ModelData& out);
// The materials, one per file material (pictures decoded through the texture loader).
void ImportMaterials(const tinygltf::Model& file, const AccessorReader& reader,
                     std::set<std::string>& ignored, ModelData& out);
// The meshes; a primitive without material gets a shared default material appended to out.materials.
void ImportMeshes(const tinygltf::Model& file, const AccessorReader& reader, std::set<std::string>& ignored,
                  ModelData& out);
// The animations as clips whose curves name nodes by path below the model's holder.
void ImportAnimations(const tinygltf::Model& file, const AccessorReader& reader,
                      std::set<std::string>& ignored, ModelData& out);

} // namespace engine::render::gltf
