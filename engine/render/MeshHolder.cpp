#include "engine/render/MeshHolder.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Primitives.h"

namespace engine::render {

ENGINE_REFLECT(MeshHolder, "Engine.Render.MeshHolder", Component) {
    type.Field("primitive", &MeshHolder::primitive);
    type.Field("size", &MeshHolder::size);
    type.Field("segments", &MeshHolder::segments);
    type.Field("modelMesh", &MeshHolder::modelMesh);
}

const std::shared_ptr<Mesh>& MeshHolder::SharedMesh() const {
    // Looked up on first use rather than in the creation step, so a holder on an object that
    // content left inactive still answers with its primitive.
    if (!_resolved) {
        _resolved = true;
        if (!modelMesh.empty()) {
            std::string error;
            _mesh = ModelAsset::MeshAt(modelMesh, _model, error);
            if (!_mesh) Log::Error("MeshHolder: model mesh '" + modelMesh + "': " + error, this);
        } else if (!primitive.empty()) {
            _mesh = Primitives::Shared(primitive, size, segments);
            if (!_mesh) Log::Error("MeshHolder: unknown primitive '" + primitive + "'", this);
        }
    }
    return _mesh;
}

void MeshHolder::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _model.reset();
    _resolved = true;
}

} // namespace engine::render
