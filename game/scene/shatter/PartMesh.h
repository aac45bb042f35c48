#pragma once
// One fragment of a mesh under construction while it is shattered: growing vertex lists (every
// triangle gets three vertices of its own), then fixed arrays for the mesh made from it. A plain
// value, owned by whoever cuts; main thread only.

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {
class Mesh;
}

namespace Objects::Components {

class PartMesh {
public:
    std::vector<engine::Vector3> _Verticies;
    std::vector<engine::Vector3> _Normals;
    std::vector<engine::Vector2> _UVs;
    std::vector<std::vector<std::uint32_t>> _Triangles;

    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> Normals;
    std::vector<engine::Vector2> UV;
    std::vector<std::vector<std::uint32_t>> Triangles;

    // Grows from the empty box at the local origin, so it always holds the origin.
    engine::Bounds Bounds;

    // The arrays and bounds of a whole mesh, as the first fragment.
    static PartMesh FromMesh(const engine::render::Mesh& mesh);

    // Appends one triangle with its own three vertices to a submesh (made when missing).
    void AddTriangle(int submesh, const engine::Vector3& vert1, const engine::Vector3& vert2,
                     const engine::Vector3& vert3, const engine::Vector3& normal1,
                     const engine::Vector3& normal2, const engine::Vector3& normal3,
                     const engine::Vector2& uv1, const engine::Vector2& uv2, const engine::Vector2& uv3);
    // Turns the lists into the arrays.
    void FillArrays();
    // True when no submesh holds a triangle.
    bool IsEmpty() const;
    // A mesh of the arrays, named as asked, with its bounds calculated.
    std::shared_ptr<engine::render::Mesh> ToMesh(const std::string& name) const;
};

} // namespace Objects::Components
