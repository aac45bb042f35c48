#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// World values are composed up the parent chain on every read: nothing is cached, so a
// parent's change is seen by its children at once.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}

    // The object this transform belongs to.
    SceneObject& Owner() const { return *_owner; }
    // The parent's transform, or nullptr for a root object.
    Transform* Parent() const;

    // Position relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    // Sets the position relative to the parent.
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    // Rotation relative to the parent.
    const Quaternion& LocalRotation() const { return _localRotation; }
    // Sets the rotation relative to the parent.
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; }
    // Scale relative to the parent.
    const Vector3& LocalScale() const { return _localScale; }
    // Sets the scale relative to the parent.
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }
    // Local rotation as Euler degrees.
    Vector3 LocalEuler() const { return _localRotation.ToEuler(); }
    // Sets the local rotation from Euler degrees.
    void SetLocalEuler(const Vector3& degrees) { _localRotation = Quaternion::FromEuler(degrees); }

    // Position in the world.
    Vector3 Position() const;
    // Moves the object to a world position.
    void SetPosition(const Vector3& position);
    // Rotation in the world.
    Quaternion Rotation() const;
    // Sets the world rotation.
    void SetRotation(const Quaternion& rotation);
    // World rotation as Euler degrees.
    Vector3 Euler() const { return Rotation().ToEuler(); }
    // Sets the world rotation from Euler degrees.
    void SetEuler(const Vector3& degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
    // Sets world position and rotation together.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, composed component-wise (exact without skewing parents).
    Vector3 LossyScale() const;

    // World direction of the local +Z axis.
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    // World direction of the local +X axis.
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    // World direction of the local +Y axis.
    Vector3 Up() const { return Rotation() * Vector3::Up; }

    // A local point in world space.
    Vector3 TransformPoint(const Vector3& point) const;
    // A world point in local space.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // A local direction in world space (rotation only).
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    // A world direction in local space (rotation only).
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Rotation().Inverse() * direction;
    }
    // Moves by a world offset.
    void Translate(const Vector3& offset) { SetPosition(Position() + offset); }
    // Turns by Euler degrees about the local axes.
    void Rotate(const Vector3& degrees) { _localRotation = _localRotation * Quaternion::FromEuler(degrees); }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Pose WorldPose() const;

    SceneObject* _owner;
    Vector3 _localPosition = Vector3::Zero;
    Quaternion _localRotation = Quaternion::Identity;
    Vector3 _localScale = Vector3::One;
};

} // namespace engine
