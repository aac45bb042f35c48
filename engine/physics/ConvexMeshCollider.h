#pragma once
// A collider shaped as the convex hull of a mesh's vertices: the mesh code gave it, else the
// mesh of the object's mesh holder. Concave parts of the mesh are filled in.

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine::physics {

class ConvexMeshCollider : public Collider {
    ENGINE_TYPE_NAME("Engine.Physics.ConvexMeshCollider")
public:
    // Wraps this mesh from the next physics step on; null goes back to the mesh holder's mesh.
    void SetMesh(std::shared_ptr<const render::Mesh> mesh) { _mesh = std::move(mesh); }
    // The mesh the hull is built from now, or null.
    std::shared_ptr<const render::Mesh> Mesh() const;

    // The hull of Mesh(); nothing when there is no mesh.
    ShapeDescription Describe() const override;

private:
    std::shared_ptr<const render::Mesh> _mesh;
};

} // namespace engine::physics
