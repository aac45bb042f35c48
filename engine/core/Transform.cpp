/*
 * Converts between local and world values by walking the parent chain, which is looked up through
 * the owning object. Reads fold in ancestors from the nearest to the root, so their cost grows
 * with depth. World setters convert the target into the parent's space and store only a local
 * value.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

Vector3 DivideScale(const Vector3& value, const Vector3& scale) {
    // A zero scale collapses the axis; the inverse maps it to 0 rather than infinity.
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(value.x, scale.x), div(value.y, scale.y), div(value.z, scale.z)};
}

} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Transform::Pose Transform::WorldPose() const {
    Pose pose{_localPosition, _localRotation, _localScale};
    for (const Transform* p = Parent(); p; p = p->Parent()) {
        // The position is in p's space here, so p's scale, rotation and offset apply in that
        // order: x 3 under an unrotated parent at x 10 with scale 2 gives 10 + 2 * 3 = 16.
        pose.position = p->_localPosition + p->_localRotation * Vector3::Scale(p->_localScale, pose.position);
        pose.rotation = p->_localRotation * pose.rotation;
        pose.scale = Vector3::Scale(p->_localScale, pose.scale);
    }
    return pose;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    Quaternion rotation = _localRotation;
    for (const Transform* p = Parent(); p; p = p->Parent()) rotation = p->_localRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // Solves parent * local = rotation for local; the inverse must stand on the left because
    // quaternion products do not commute.
    _localRotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

// The order of the two calls is free: each setter reads the parent's pose, not this object's.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* p = Parent(); p; p = p->Parent()) scale = Vector3::Scale(p->_localScale, scale);
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Pose pose = WorldPose();
    return pose.position + pose.rotation * Vector3::Scale(pose.scale, point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Pose pose = WorldPose();
    // Undoes offset, rotation, then scale, the reverse of TransformPoint: (16 - 10) / 2 = 3.
    return DivideScale(pose.rotation.Inverse() * (point - pose.position), pose.scale);
}

} // namespace engine
