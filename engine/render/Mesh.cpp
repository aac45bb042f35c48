#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// Winding: a triangle's front is the side from which its corners run clockwise. In the engine's
// left-handed space that makes Cross(b - a, c - a) point out of the front, which is what
// RecalculateNormals relies on and what the primitives build.

namespace engine::render {

namespace {

// The highest index in any submesh, or -1 without triangles.
long long HighestIndex(const std::vector<std::vector<std::uint32_t>>& submeshes) {
    long long highest = -1;
    for (const auto& triangles : submeshes)
        for (std::uint32_t index : triangles)
            if (static_cast<long long>(index) > highest) highest = index;
    return highest;
}

void CheckCount(std::size_t count, std::size_t vertexCount, const char* what) {
    if (count != 0 && count != vertexCount)
        throw std::invalid_argument(std::string("Mesh: ") + what + " count " + std::to_string(count) +
                                    " differs from the vertex count " + std::to_string(vertexCount));
}

} // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Triangles that would point past the new positions would make the GPU copy read garbage.
    if (HighestIndex(_submeshes) >= static_cast<long long>(vertices.size()))
        throw std::out_of_range("Mesh: the triangles use more vertices than the " +
                                std::to_string(vertices.size()) + " given");
    if (vertices.size() != _vertices.size()) {
        // Normals, UVs and colours of another vertex count described other vertices.
        _normals.clear();
        _uvs.clear();
        _colors.clear();
    }
    _vertices = std::move(vertices);
    _version.Renew();
}

void Mesh::SwapVertices(std::vector<Vector3>& vertices) {
    if (vertices.size() != _vertices.size())
        throw std::invalid_argument("Mesh: SwapVertices needs the same vertex count");
    _vertices.swap(vertices);
    _version.Renew();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckCount(normals.size(), _vertices.size(), "normal");
    _normals = std::move(normals);
    _version.Renew();
}

void Mesh::SwapNormals(std::vector<Vector3>& normals) {
    if (normals.size() != _vertices.size())
        throw std::invalid_argument("Mesh: SwapNormals needs one normal per vertex");
    _normals.swap(normals);
    _version.Renew();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    CheckCount(uvs.size(), _vertices.size(), "UV");
    _uvs = std::move(uvs);
    _version.Renew();
}

void Mesh::SwapColors(std::vector<Color>& colors) {
    CheckCount(colors.size(), _vertices.size(), "colour");
    _colors.swap(colors);
    _version.Renew();
}

void Mesh::SetSubmeshCount(int count) {
    if (count < 0) throw std::invalid_argument("Mesh: a negative submesh count");
    _submeshes.resize(static_cast<std::size_t>(count));
    _version.Renew();
}

void Mesh::SetTriangles(int submesh, std::vector<std::uint32_t> triangles) {
    if (submesh < 0 || submesh >= SubmeshCount())
        throw std::out_of_range("Mesh: no submesh " + std::to_string(submesh));
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh: a triangle list needs three indices per triangle");
    for (std::uint32_t index : triangles)
        if (index >= _vertices.size())
            throw std::out_of_range("Mesh: index " + std::to_string(index) +
                                    " is not below the vertex count " + std::to_string(_vertices.size()));
    _submeshes[static_cast<std::size_t>(submesh)] = std::move(triangles);
    _version.Renew();
}

void Mesh::SwapGeometry(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                        std::vector<std::vector<std::uint32_t>>& submeshes) {
    if (!uvs.empty()) CheckCount(uvs.size(), vertices.size(), "UV");
    for (const auto& triangles : submeshes) {
        if (triangles.size() % 3 != 0)
            throw std::invalid_argument("Mesh: a triangle list needs three indices per triangle");
        for (std::uint32_t index : triangles)
            if (index >= vertices.size())
                throw std::out_of_range("Mesh: index " + std::to_string(index) +
                                        " is not below the vertex count " + std::to_string(vertices.size()));
    }
    _vertices.swap(vertices);
    _uvs.swap(uvs);
    _submeshes.swap(submeshes);
    _normals.clear();
    _colors.clear();
    _version.Renew();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(_vertices.size(), Vector3::Zero);
    for (const auto& triangles : _submeshes)
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // Unit face normals, so a large face does not drown the small ones around a vertex.
            const Vector3 face =
                Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]).Normalized();
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    for (Vector3& n : sums) {
        n = n.Normalized();
        // A vertex on no face (or on faces that cancel) still needs a usable normal for lighting.
        if (n == Vector3::Zero) n = Vector3::Up;
    }
    _normals = std::move(sums);
    _version.Renew();
}

namespace {

Bounds BoundsOf(const std::vector<Vector3>& vertices) {
    if (vertices.empty()) return Bounds();
    Vector3 min = vertices.front(), max = vertices.front();
    for (const Vector3& v : vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace

void Mesh::RecalculateBounds() {
    _bounds = BoundsOf(_vertices);
    _version.Renew();
    // Meshes rebuilt every frame calculate their bounds anyway; the renderer takes those.
    _currentBounds = _bounds;
    _currentBoundsVersion = _version.value;
}

const Bounds& Mesh::CurrentBounds() const {
    if (_currentBoundsVersion != _version.value) {
        _currentBounds = BoundsOf(_vertices);
        _currentBoundsVersion = _version.value;
    }
    return _currentBounds;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _submeshes.clear();
    _bounds = Bounds();
    _version.Renew();
}

} // namespace engine::render
