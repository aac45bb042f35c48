/*
 * Describes a collider by the hull of whichever mesh applies at the moment of asking, so a newly
 * set mesh shows in the next description.
 */
#include "engine/physics/ConvexMeshCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshHolder.h"

namespace engine::physics {

ENGINE_REFLECT(ConvexMeshCollider, "Engine.Physics.ConvexMeshCollider", Collider) {}

std::shared_ptr<const render::Mesh> ConvexMeshCollider::Mesh() const {
    if (_mesh) return _mesh;
    if (auto* holder = Owner().Get<render::MeshHolder>()) return holder->SharedMesh();
    return nullptr;
}

ShapeDescription ConvexMeshCollider::Describe() const {
    ShapeDescription d;
    d.mesh = Mesh();
    // Without a mesh, kind and meshVersion keep the values of a fresh description.
    if (d.mesh) {
        d.kind = ShapeKind::ConvexHull;
        d.meshVersion = d.mesh->Version();
    }
    return d;
}

} // namespace engine::physics
