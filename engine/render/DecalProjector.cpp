#include "engine/render/DecalProjector.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderMath.h"

namespace engine::render {

ENGINE_REFLECT(DecalProjector, "Engine.Render.DecalProjector", Component) {
    type.Field("material", &DecalProjector::materialDescription);
    type.Field("size", &DecalProjector::size);
}

void DecalProjector::EnableStep() {
    RenderLists::Running().decals.Add(*this);
}

void DecalProjector::DisableStep() {
    RenderLists::Running().decals.Remove(*this);
}

namespace {
// Lifts the quad off the surface so it does not fight with it in the depth buffer.
constexpr float SurfaceLift = 0.01f;
} // namespace

DecalProjector::DecalProjector() {
    materialDescription.name = "Decal";
    materialDescription.shader = "Transparent";
}

void DecalProjector::SetMaterial(std::shared_ptr<const Material> material) {
    _source = std::move(material);
    if (Created()) _material = _source ? std::shared_ptr<Material>(_source->Clone()) : nullptr;
}

void DecalProjector::CreationStep() {
    if (_source)
        _material = _source->Clone();
    else
        // A described material is built for this decal alone, so it already is its own copy (and
        // its texture, loading later, lands on it).
        _material = materialDescription.Build();
}

const Mesh& DecalProjector::DrawnMesh() {
    if (size == _builtSize) return _quad;
    _builtSize = size;
    const float x = size.x * 0.5f, z = size.z * 0.5f, y = -size.y * 0.5f + SurfaceLift;
    _quad.Clear();
    _quad.SetVertices({{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}});
    _quad.SetNormals({Vector3::Up, Vector3::Up, Vector3::Up, Vector3::Up});
    _quad.SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    _quad.SetSubmeshCount(1);
    // Both windings, so it shows whichever way the device culls.
    _quad.SetTriangles(0, {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
    _quad.RecalculateBounds();
    return _quad;
}

glm::mat4 DecalProjector::ModelMatrix() const {
    const Transform& transform = GetTransform();
    // Only the yaw turns the quad: a projector tilted to look down still lays its decal flat.
    return render::ModelMatrix(transform.Position(), Quaternion::FromEuler(0.0f, transform.Euler().y, 0.0f),
                               Vector3::One);
}

} // namespace engine::render
