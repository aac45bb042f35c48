#pragma once
// Holds the mesh its object is drawn with. Content names a primitive ("Box", with a size and a
// segment count) or one mesh of a model ("Models/Cat.glb#Body"); code sets any mesh, shares one
// between holders, or clears it.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine::render {

class MeshHolder : public Component {
    ENGINE_TYPE_NAME("Engine.Render.MeshHolder")
public:
    // The primitive content asks for, empty for none (editor-set).
    std::string primitive;
    // The primitive's full size: box sides, or diameter (x) and height (y) (editor-set).
    Vector3 size = Vector3::One;
    // Segments around a round primitive or per side of a plane; 0 takes the default (editor-set).
    int segments = 0;
    // A mesh of a model, "address#mesh name", empty for none; wins over the primitive (editor-set).
    std::string modelMesh;

    // The mesh in use (the named primitive until code sets another), or null.
    const std::shared_ptr<Mesh>& SharedMesh() const;
    // Uses this mesh, shared with whoever else holds it; null means none.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Holds no mesh from now on.
    void ClearMesh() { SetSharedMesh(nullptr); }
    // True while a mesh is held.
    bool HasMesh() const { return SharedMesh() != nullptr; }

private:
    mutable std::shared_ptr<Mesh> _mesh;
    mutable bool _resolved = false;       // the primitive was looked up, or code chose the mesh
    mutable std::shared_ptr<void> _model; // a use of the model that modelMesh names
};

} // namespace engine::render
