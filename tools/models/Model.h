#pragma once
// A model as the generator builds it, in engine coordinates (left-handed, Y up, the model's front
// facing +Z, its feet or base at the origin): materials, meshes made of submeshes, and a node
// hierarchy. The .glb writer and the preview both read it; nothing here knows about glTF.
// Made and dropped by one recipe call; single-threaded.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Triangles whose front is clockwise as the engine draws them: for a triangle (a, b, c) the
// outward side is Cross(b - a, c - a).
struct Geometry {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Adds another geometry's vertices and triangles after this one's.
    void Append(const Geometry& other);
};

// Moves, turns and scales positions and normals (scale first, then rotation, then offset).
Geometry Transformed(Geometry geometry, const Vector3& offset,
                     const Quaternion& rotation = Quaternion::Identity, const Vector3& scale = Vector3::One);
// Faces turned inside out: windings reversed and normals negated (walls seen from within).
Geometry Flipped(Geometry geometry);
// Every triangle with vertices of its own and its face normal: the faceted look of rock.
Geometry FlatShaded(const Geometry& geometry);
// Normals averaged over the faces round each position, vertices at the same place sharing one:
// how a morph target's bent normals are found.
std::vector<Vector3> SmoothNormals(const Geometry& geometry);
// Several pieces as one.
Geometry Merged(const std::vector<Geometry>& pieces);

enum class ShaderKind { Lit, Unlit, Transparent, Additive };

// The extras key the importer reads for a shader kind: "lit", "unlit", "transparent", "additive".
const char* ShaderKindName(ShaderKind kind);

struct MaterialDef {
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    Color color = Color::White;
    Color outlineColor = Color::Black;
    float outlineWidth = 0.0f; // 0: not outlined
};

// One submesh: its material and, when the mesh has morph targets, one delta list per target.
struct Submesh {
    int material = 0;
    Geometry geometry;
    std::vector<std::vector<Vector3>> positionDeltas;
    std::vector<std::vector<Vector3>> normalDeltas;
};

struct MeshDef {
    std::string name;
    std::vector<Submesh> submeshes;
    std::vector<std::string> targetNames; // every submesh carries one delta list per name
    int TriangleCount() const;
};

// A node with its local pose; a mesh index of -1 makes an empty node (a pivot or an attachment point).
struct NodeDef {
    std::string name;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity;
    Vector3 scale = Vector3::One;
    int mesh = -1;
    std::vector<int> children;
};

// One animated property of one node over time: translation, rotation or scale keys, or the
// node's mesh's morph-target weights (one value per target and key, in percent as the engine's
// blend shapes take them; the writer turns them into glTF's fractions).
struct Channel {
    enum class Property { Translation, Rotation, Scale, Weights };
    int node = 0;
    Property property = Property::Rotation;
    bool step = false; // hold each key until the next instead of blending
    std::vector<float> times;
    std::vector<Vector3> vectors;      // translation and scale keys
    std::vector<Quaternion> rotations; // rotation keys
    std::vector<float> weights;        // weight keys, targets × keys
};

// A named clip: every channel runs on the same clock from 0.
struct Clip {
    std::string name;
    std::vector<Channel> channels;
    float Length() const;
};

struct Model {
    std::string name; // the file's base name, "Cat"
    std::vector<MaterialDef> materials;
    std::vector<MeshDef> meshes;
    std::vector<NodeDef> nodes; // node 0 is the root
    std::vector<Clip> clips;

    // Adds a node under `parent` (-1 for the root) and returns its index.
    int AddNode(std::string nodeName, int parent, const Vector3& position = Vector3::Zero,
                const Quaternion& rotation = Quaternion::Identity, const Vector3& scale = Vector3::One);
    // Adds a material and returns its index.
    int AddMaterial(MaterialDef material);
    // Adds a mesh of one submesh per (material, geometry) pair, hangs it on `node` and returns its index.
    int AddMesh(int node, std::string meshName, std::vector<std::pair<int, Geometry>> parts);
    // The first node with this name, or -1.
    int FindNode(const std::string& nodeName) const;
    // The sum over the meshes.
    int TriangleCount() const;
};

} // namespace models
