#include "game/scene/shatter/PartMesh.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace Objects::Components {

using engine::Vector2;
using engine::Vector3;

PartMesh PartMesh::FromMesh(const engine::render::Mesh& mesh) {
    engine::render::Mesh copy = mesh;
    copy.RecalculateBounds();
    PartMesh part;
    part.Vertices = copy.Vertices();
    part.Normals = copy.Normals();
    part.UV = copy.UVs();
    // Meshes may lack normals or UVs; the cutter reads all three per vertex.
    part.Normals.resize(part.Vertices.size(), Vector3::Up);
    part.UV.resize(part.Vertices.size(), Vector2{});
    for (int s = 0; s < copy.SubmeshCount(); ++s)
        part.Triangles.push_back(copy.Triangles(s));
    part.Bounds = copy.GetBounds();
    return part;
}

void PartMesh::AddTriangle(int submesh, const Vector3& vert1, const Vector3& vert2, const Vector3& vert3,
                           const Vector3& normal1, const Vector3& normal2, const Vector3& normal3,
                           const Vector2& uv1, const Vector2& uv2, const Vector2& uv3) {
    while (static_cast<int>(_Triangles.size()) <= submesh)
        _Triangles.emplace_back();
    const auto first = static_cast<std::uint32_t>(_Verticies.size());
    _Verticies.insert(_Verticies.end(), {vert1, vert2, vert3});
    _Normals.insert(_Normals.end(), {normal1, normal2, normal3});
    _UVs.insert(_UVs.end(), {uv1, uv2, uv3});
    _Triangles[static_cast<std::size_t>(submesh)].insert(_Triangles[static_cast<std::size_t>(submesh)].end(),
                                                         {first, first + 1, first + 2});
    Vector3 low = Bounds.Min();
    Vector3 high = Bounds.Max();
    for (const Vector3& v : {vert1, vert2, vert3}) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    Bounds = engine::Bounds::FromMinMax(low, high);
}

void PartMesh::FillArrays() {
    Vertices = _Verticies;
    Normals = _Normals;
    UV = _UVs;
    Triangles = _Triangles;
}

bool PartMesh::IsEmpty() const {
    return std::all_of(Triangles.begin(), Triangles.end(), [](const auto& list) { return list.empty(); });
}

std::shared_ptr<engine::render::Mesh> PartMesh::ToMesh(const std::string& name) const {
    auto mesh = std::make_shared<engine::render::Mesh>(name);
    mesh->SetVertices(Vertices);
    mesh->SetNormals(Normals);
    mesh->SetUVs(UV);
    mesh->SetSubmeshCount(static_cast<int>(Triangles.size()));
    for (std::size_t s = 0; s < Triangles.size(); ++s)
        mesh->SetTriangles(static_cast<int>(s), Triangles[s]);
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Objects::Components
