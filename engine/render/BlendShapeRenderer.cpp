#include "engine/render/BlendShapeRenderer.h"

#include "engine/reflect/Reflect.h"

#include <stdexcept>

namespace engine::render {

ENGINE_REFLECT(BlendShapeRenderer, "Engine.Render.BlendShapeRenderer", ModelRenderer) {}

void BlendShapeRenderer::SetBaseMesh(std::shared_ptr<Mesh> mesh) {
    _base = std::move(mesh);
    _baseVersion = 0;
    _dirty = true;
}

int BlendShapeRenderer::AddBlendShape(std::string name, std::vector<Vector3> positionDeltas,
                                      std::vector<Vector3> normalDeltas) {
    if (!_base)
        throw std::invalid_argument("BlendShapeRenderer: blend shape '" + name + "' needs a base mesh first");
    const std::size_t count = _base->Vertices().size();
    if (positionDeltas.size() != count || (!normalDeltas.empty() && normalDeltas.size() != count))
        throw std::invalid_argument("BlendShapeRenderer: blend shape '" + name + "' needs " +
                                    std::to_string(count) + " deltas, one per vertex of the base mesh");
    _shapes.push_back({std::move(name), std::move(positionDeltas), std::move(normalDeltas), 0.0f});
    _dirty = true;
    return static_cast<int>(_shapes.size() - 1);
}

int BlendShapeRenderer::BlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _shapes.size(); ++i)
        if (_shapes[i].name == name) return static_cast<int>(i);
    return -1;
}

const BlendShapeRenderer::BlendShape& BlendShapeRenderer::Shape(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _shapes.size())
        throw std::out_of_range("BlendShapeRenderer: no blend shape " + std::to_string(index) +
                                " (there are " + std::to_string(_shapes.size()) + ")");
    return _shapes[static_cast<std::size_t>(index)];
}

void BlendShapeRenderer::SetBlendShapeWeight(int index, float weight) {
    BlendShape& shape = const_cast<BlendShape&>(Shape(index));
    if (shape.weight == weight) return;
    shape.weight = weight;
    _dirty = true;
}

const Mesh* BlendShapeRenderer::DeformedMesh() {
    if (!_base) return nullptr;
    if (_base->Version() != _baseVersion) Rebuild();
    if (!_dirty) return &_deformed;
    _dirty = false;

    const std::vector<Vector3>& basePositions = _base->Vertices();
    const std::vector<Vector3>& baseNormals = _base->Normals();
    // The scratch buffers trade places with the mesh's own, so steady-state blending allocates nothing.
    _scratchPositions.assign(basePositions.begin(), basePositions.end());
    bool bendNormals = false;
    for (const BlendShape& shape : _shapes) {
        // A target made for a base of another vertex count (the base was swapped) is left out.
        if (shape.weight == 0.0f || shape.positionDeltas.size() != basePositions.size()) continue;
        const float t = shape.weight / 100.0f;
        for (std::size_t i = 0; i < _scratchPositions.size(); ++i)
            _scratchPositions[i] += shape.positionDeltas[i] * t;
        bendNormals = bendNormals || !shape.normalDeltas.empty();
    }
    _deformed.SwapVertices(_scratchPositions);

    if (bendNormals && baseNormals.size() == basePositions.size()) {
        _scratchNormals.assign(baseNormals.begin(), baseNormals.end());
        for (const BlendShape& shape : _shapes) {
            if (shape.weight == 0.0f || shape.normalDeltas.size() != basePositions.size()) continue;
            const float t = shape.weight / 100.0f;
            for (std::size_t i = 0; i < _scratchNormals.size(); ++i)
                _scratchNormals[i] += shape.normalDeltas[i] * t;
        }
        for (Vector3& n : _scratchNormals)
            n = n.Normalized();
        _deformed.SwapNormals(_scratchNormals);
        _normalsBent = true;
    } else if (_normalsBent) {
        _deformed.SetNormals(baseNormals);
        _normalsBent = false;
    }
    _deformed.RecalculateBounds();
    return &_deformed;
}

void BlendShapeRenderer::Rebuild() {
    // Takes over everything but the positions and normals, which the blend writes.
    _baseVersion = _base->Version();
    _deformed.Clear();
    _deformed.SetName(_base->Name());
    _deformed.SetVertices(_base->Vertices());
    _deformed.SetNormals(_base->Normals());
    _deformed.SetUVs(_base->UVs());
    _deformed.SetSubmeshCount(_base->SubmeshCount());
    for (int s = 0; s < _base->SubmeshCount(); ++s)
        _deformed.SetTriangles(s, _base->Triangles(s));
    _normalsBent = false;
    _dirty = true;
}

} // namespace engine::render
