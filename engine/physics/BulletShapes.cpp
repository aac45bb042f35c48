#include "engine/physics/BulletShapes.h"

#include "engine/physics/BulletMath.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::physics {

namespace {

// Bullet rounds convex shapes by a margin; hulls are shrunk by it first, so the rounded hull
// ends where the mesh does and a crate rests on its faces, not on a cushion.
constexpr float HullMargin = 0.04f;
// Thin fragments must not shrink to nothing: at most this share of the hull's inner radius.
constexpr float HullShrinkClamp = 0.25f;
// Zero-sized shapes make the contact solver divide by zero; keep every extent above this.
constexpr float MinExtent = 1e-4f;

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Largest(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> Hull(const render::Mesh& mesh, const Vector3& scale, Vector3& centre,
                                       std::string& problem) {
    const auto& vertices = mesh.Vertices();
    if (vertices.empty()) {
        problem = "the mesh '" + mesh.Name() + "' has no vertices";
        return nullptr;
    }
    // The hull is built around the middle of its points: a fragment of a broken object lies
    // off its object's origin, and a body turning about a point outside itself spins wildly
    // when it touches anything.
    Vector3 low = Vector3::Scale(vertices.front(), scale);
    Vector3 high = low;
    for (const Vector3& v : vertices) {
        const Vector3 scaled = Vector3::Scale(v, scale);
        low = {std::min(low.x, scaled.x), std::min(low.y, scaled.y), std::min(low.z, scaled.z)};
        high = {std::max(high.x, scaled.x), std::max(high.y, scaled.y), std::max(high.z, scaled.z)};
    }
    centre = (low + high) * 0.5f;
    std::vector<float> coords;
    coords.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        const Vector3 scaled = Vector3::Scale(v, scale) - centre;
        coords.insert(coords.end(), {scaled.x, scaled.y, scaled.z});
    }
    btConvexHullComputer computer;
    const float shrunk = computer.compute(coords.data(), 3 * sizeof(float), static_cast<int>(vertices.size()),
                                          HullMargin, HullShrinkClamp);
    auto hull = std::make_unique<btConvexHullShape>();
    if (shrunk >= 0.0f && computer.vertices.size() >= 4) {
        for (int i = 0; i < computer.vertices.size(); ++i)
            hull->addPoint(computer.vertices[i], false);
        hull->setMargin(std::max(shrunk, MinExtent));
    } else {
        // A flat or degenerate mesh has no inside to shrink into; wrap its points as they are.
        for (std::size_t i = 0; i < vertices.size(); ++i)
            hull->addPoint(btVector3(coords[3 * i], coords[3 * i + 1], coords[3 * i + 2]), false);
        hull->setMargin(0.01f);
    }
    hull->recalcLocalAabb();
    return hull;
}

} // namespace

BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() = default;

BuiltShape BuildShape(const ShapeDescription& d, const Vector3& scale, std::string& problem) {
    BuiltShape built;
    const Vector3 s = Abs(scale);
    Vector3 offset = Vector3::Zero;
    switch (d.kind) {
    case ShapeKind::None:
        problem = "there is no mesh to build a hull from";
        return built;
    case ShapeKind::Box: {
        const Vector3 half = Abs(Vector3::Scale(d.size, s)) * 0.5f;
        built.shape = std::make_unique<btBoxShape>(
            btVector3(std::max(half.x, MinExtent), std::max(half.y, MinExtent), std::max(half.z, MinExtent)));
        offset = Vector3::Scale(d.center, scale);
        break;
    }
    case ShapeKind::Sphere:
        built.shape = std::make_unique<btSphereShape>(std::max(std::fabs(d.radius) * Largest(s), MinExtent));
        break;
    case ShapeKind::Capsule: {
        float along = s.y, across = std::max(s.x, s.z);
        if (d.axis == CapsuleAxis::X) along = s.x, across = std::max(s.y, s.z);
        if (d.axis == CapsuleAxis::Z) along = s.z, across = std::max(s.x, s.y);
        const float radius = std::max(std::fabs(d.radius) * across, MinExtent);
        // Bullet measures the straight part only; ours is tip to tip.
        const float straight = std::max(std::fabs(d.height) * along - 2.0f * radius, 0.0f);
        if (d.axis == CapsuleAxis::X)
            built.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
        else if (d.axis == CapsuleAxis::Z)
            built.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
        else
            built.shape = std::make_unique<btCapsuleShape>(radius, straight);
        break;
    }
    case ShapeKind::ConvexHull:
        if (!d.mesh) {
            problem = "there is no mesh to build a hull from";
            return built;
        }
        built.shape = Hull(*d.mesh, scale, offset, problem);
        if (!built.shape) return built;
        built.centre = offset;
        break;
    }
    if (offset.SqrMagnitude() > 0.0f) {
        auto compound = std::make_unique<btCompoundShape>(false, 1);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(offset)),
                                built.shape.get());
        built.inner = std::move(built.shape);
        built.shape = std::move(compound);
    }
    return built;
}

} // namespace engine::physics
