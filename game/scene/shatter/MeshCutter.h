#pragma once
// Cuts a fragment with a plane and keeps one side, closing the cut with a cap: a fan of
// triangles around the first cut point of each submesh. A pure function of its inputs (no
// scene, no randomness), so it can be pinned on plain meshes; any thread.

#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/scene/shatter/PartMesh.h"

namespace Objects::Components {

class MeshCutter {
public:
    // The part of `fragment` on the plane's positive side (`left`) or on the other side.
    static PartMesh GenerateMesh(const PartMesh& fragment, const engine::Plane& plane, bool left);

    // The cap of one cut segment: the first call of a submesh only remembers its start.
    void AddEdge(int subMesh, PartMesh& partMesh, const engine::Vector3& normal,
                 const engine::Vector3& vertex1, const engine::Vector3& vertex2, const engine::Vector2& uv1,
                 const engine::Vector2& uv2);
    // Starts the cap of a new submesh.
    void ResetEdge() { edgeSet = false; }

    bool edgeSet = false;
    engine::Vector3 edgeVertex;
    engine::Vector2 edgeUV;
    engine::Plane edgePlane;
};

} // namespace Objects::Components
