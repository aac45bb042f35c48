#include "game/scene/shatter/MeshCutter.h"

#include <algorithm>
#include <array>

namespace Objects::Components {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector2 LerpUV(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Where the edge from `from` towards `to` meets the plane, and how far along the edge that is.
struct Hit {
    Vector3 point;
    float t = 0.0f;
};
Hit CastEdge(const engine::Plane& plane, const Vector3& from, const Vector3& to) {
    const Vector3 direction = (to - from).Normalized();
    float distance = 0.0f;
    // A ray along the plane reports distance 0: the cut then runs through the start vertex.
    plane.Raycast(from, direction, distance);
    const float length = (to - from).Magnitude();
    const float t = length > 0.0f ? std::clamp(distance / length, 0.0f, 1.0f) : 0.0f;
    return {from + direction * distance, t};
}
} // namespace

PartMesh MeshCutter::GenerateMesh(const PartMesh& fragment, const engine::Plane& plane, bool left) {
    PartMesh part;
    MeshCutter cutter;
    const Vector3 capNormal = left ? -plane.normal : plane.normal;
    for (std::size_t s = 0; s < fragment.Triangles.size(); ++s) {
        const int submesh = static_cast<int>(s);
        cutter.ResetEdge();
        const auto& triangles = fragment.Triangles[s];
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::array<std::uint32_t, 3> index{triangles[i], triangles[i + 1], triangles[i + 2]};
            std::array<bool, 3> side{};
            int kept = 0;
            for (int k = 0; k < 3; ++k) {
                side[k] = plane.SignedDistance(fragment.Vertices[index[k]]) > 0.0f;
                if (side[k] == left) ++kept;
            }
            if (kept == 0) continue;
            const auto& V = fragment.Vertices;
            const auto& N = fragment.Normals;
            const auto& U = fragment.UV;
            if (kept == 3) {
                part.AddTriangle(submesh, V[index[0]], V[index[1]], V[index[2]], N[index[0]], N[index[1]],
                                 N[index[2]], U[index[0]], U[index[1]], U[index[2]]);
                continue;
            }
            const int single = side[1] == side[2] ? 0 : (side[0] == side[2] ? 1 : 2);
            const std::uint32_t s0 = index[single];
            const std::uint32_t a = index[(single + 1) % 3];
            const std::uint32_t b = index[(single + 2) % 3];
            const Hit hitA = CastEdge(plane, V[s0], V[a]);
            const Hit hitB = CastEdge(plane, V[s0], V[b]);
            const Vector2 uv1 = LerpUV(U[s0], U[a], hitA.t);
            const Vector2 uv2 = LerpUV(U[s0], U[b], hitB.t);
            const Vector3 normal1 = Vector3::Lerp(N[s0], N[a], hitA.t);
            const Vector3 normal2 = Vector3::Lerp(N[s0], N[b], hitB.t);
            cutter.AddEdge(submesh, part, capNormal, hitA.point, hitB.point, uv1, uv2);
            if (side[single] == left) {
                part.AddTriangle(submesh, V[s0], hitA.point, hitB.point, N[s0], normal1, normal2, U[s0], uv1,
                                 uv2);
            } else {
                part.AddTriangle(submesh, hitA.point, V[a], V[b], normal1, N[a], N[b], uv1, U[a], U[b]);
                part.AddTriangle(submesh, hitA.point, V[b], hitB.point, normal1, N[b], normal2, uv1, U[b],
                                 uv2);
            }
        }
    }
    part.FillArrays();
    return part;
}

void MeshCutter::AddEdge(int subMesh, PartMesh& partMesh, const Vector3& normal, const Vector3& vertex1,
                         const Vector3& vertex2, const Vector2& uv1, const Vector2& uv2) {
    if (!edgeSet) {
        edgeSet = true;
        edgeVertex = vertex1;
        edgeUV = uv1;
        return;
    }
    edgePlane = engine::Plane(Vector3::Cross(vertex1 - edgeVertex, vertex2 - edgeVertex), edgeVertex);
    if (edgePlane.SignedDistance(edgeVertex + normal) > 0.0f)
        partMesh.AddTriangle(subMesh, edgeVertex, vertex1, vertex2, normal, normal, normal, edgeUV, uv1, uv2);
    else
        partMesh.AddTriangle(subMesh, edgeVertex, vertex2, vertex1, normal, normal, normal, edgeUV, uv2, uv1);
}

} // namespace Objects::Components
