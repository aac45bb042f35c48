/*
 * Builds and reshapes triangle geometry, then collects it into a model whose parts refer to each
 * other by index. The geometry functions work on copies or return new objects, so results can be
 * nested, while Append grows its own object and Merged is a loop over it. The model's Add methods
 * append to its vectors and return the new position, which later calls take as parent, node or
 * material. Those indices hold as long as nothing is removed or reordered.
 */
#include "Model.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace models {

void Geometry::Append(const Geometry& other) {
    // Taken before the insertions, so the other geometry's indices shift past the vertices already
    // here: with 24 present, its index 5 becomes 29.
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (std::uint32_t index : other.indices)
        indices.push_back(base + index);
}

Geometry Transformed(Geometry geometry, const Vector3& offset, const Quaternion& rotation,
                     const Vector3& scale) {
    for (Vector3& p : geometry.positions)
        p = rotation * Vector3::Scale(p, scale) + offset;
    // Normals take the inverse scale so squashed spheres still shade as their new shape.
    const Vector3 inverse{1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z};
    // No scale component may be zero, because each is divided into 1. With scale (2, 1, 1), the
    // normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then (0.447, 0.894, 0) at unit length.
    for (Vector3& n : geometry.normals)
        n = (rotation * Vector3::Scale(n, inverse)).Normalized();
    // A mirroring scale turns the faces inside out; the winding follows so they keep facing out.
    if (scale.x * scale.y * scale.z < 0.0f)
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
            std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    return geometry;
}

Geometry Flipped(Geometry geometry) {
    // Swapping two corners, (0, 1, 2) to (0, 2, 1), reverses the sign of the face's cross product;
    // the normals must be negated with it or shading and facing would disagree.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
        std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    for (Vector3& n : geometry.normals)
        n = -n;
    return geometry;
}

Geometry FlatShaded(const Geometry& geometry) {
    Geometry out;
    // Without exactly one uv per position the input uvs are ignored and zeros written, which keeps
    // the output arrays parallel.
    const bool hasUvs = geometry.uvs.size() == geometry.positions.size();
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vector3& a = geometry.positions[geometry.indices[i]];
        const Vector3& b = geometry.positions[geometry.indices[i + 1]];
        const Vector3& c = geometry.positions[geometry.indices[i + 2]];
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = geometry.indices[i + static_cast<std::size_t>(k)];
            // Read before the position is pushed, so it is the new vertex's own index; a quad of 4
            // vertices and 6 indices comes out as 6 vertices indexed 0 to 5.
            out.indices.push_back(static_cast<std::uint32_t>(out.positions.size()));
            out.positions.push_back(geometry.positions[index]);
            out.normals.push_back(normal);
            out.uvs.push_back(hasUvs ? geometry.uvs[index] : Vector2{});
        }
    }
    return out;
}

std::vector<Vector3> SmoothNormals(const Geometry& geometry) {
    // Keyed by exact coordinates: vertices split for uvs or hard edges share a sum, but positions
    // differing by a rounding error do not.
    std::map<std::tuple<float, float, float>, Vector3> sums;
    auto at = [&](std::uint32_t index) -> Vector3& {
        const Vector3& p = geometry.positions[index];
        return sums[{p.x, p.y, p.z}];
    };
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const std::uint32_t a = geometry.indices[i], b = geometry.indices[i + 1], c = geometry.indices[i + 2];
        // Left unnormalized, so its length is twice the face's area and larger faces weigh more:
        // right triangles with legs 1 and 2 add lengths 1 and 4.
        const Vector3 face = Vector3::Cross(geometry.positions[b] - geometry.positions[a],
                                            geometry.positions[c] - geometry.positions[a]);
        for (std::uint32_t v : {a, b, c})
            at(v) += face;
    }
    std::vector<Vector3> normals;
    for (std::uint32_t v = 0; v < geometry.positions.size(); ++v)
        normals.push_back(at(v).Normalized());
    return normals;
}

Geometry Merged(const std::vector<Geometry>& pieces) {
    Geometry out;
    for (const Geometry& piece : pieces)
        out.Append(piece);
    return out;
}

const char* ShaderKindName(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit:
        return "lit";
    case ShaderKind::Unlit:
        return "unlit";
    case ShaderKind::Transparent:
        return "transparent";
    case ShaderKind::Additive:
        return "additive";
    }
    // Reached only by a value outside the enumerators.
    return "lit";
}

// Relies on each channel's times ascending, as only the last is read; channels ending at 0.8 and
// 1.2 give 1.2, and a clip without keys gives 0.
float Clip::Length() const {
    float length = 0.0f;
    for (const Channel& channel : channels)
        if (!channel.times.empty()) length = std::max(length, channel.times.back());
    return length;
}

int MeshDef::TriangleCount() const {
    int count = 0;
    for (const Submesh& submesh : submeshes)
        count += submesh.geometry.TriangleCount();
    return count;
}

int Model::AddNode(std::string nodeName, int parent, const Vector3& position, const Quaternion& rotation,
                   const Vector3& scale) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({std::move(nodeName), position, rotation, scale, -1, {}});
    // The parent must already have been added. A negative parent links the node to nothing, so the
    // root is added first to become node 0.
    if (parent >= 0) nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}

int Model::AddMaterial(MaterialDef material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

int Model::AddMesh(int node, std::string meshName, std::vector<std::pair<int, Geometry>> parts) {
    MeshDef mesh{std::move(meshName), {}, {}};
    // Morph deltas and target names start empty; a caller wanting morph targets fills them in
    // afterwards.
    for (auto& [material, geometry] : parts)
        mesh.submeshes.push_back({material, std::move(geometry), {}, {}});
    meshes.push_back(std::move(mesh));
    const int index = static_cast<int>(meshes.size()) - 1;
    // Replaces any mesh index the node already had; the earlier mesh stays in the list.
    nodes[static_cast<std::size_t>(node)].mesh = index;
    return index;
}

int Model::FindNode(const std::string& nodeName) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return static_cast<int>(i);
    return -1;
}

// Counts each mesh once, however many nodes refer to it.
int Model::TriangleCount() const {
    int count = 0;
    for (const MeshDef& mesh : meshes)
        count += mesh.TriangleCount();
    return count;
}

} // namespace models
