#pragma once
// Copies of live objects, and where new instances go. Pools (path blocks, bonuses, decorations)
// build one prototype and stamp copies of it:
//
//     SceneLoader& loader = *SceneLoader::Current();
//     SceneObject* block = loader.InstantiateTemplate("Templates/Block.json", Placement().Inactive());
//     const auto* shape = block->Get<BlockShape>();    // its fields are read, no step has run
//     for (int i = 0; i < 60; ++i)
//         pool.push_back(&CloneObject(*block, Placement().Under(&poolRoot).At(Vector3(0, 0, i * 4.0f))));
//
// A clone copies the object and its whole subtree: names, tags, own active and static flags, local poses, and
// every component with its enabled flag and registered fields (component state that is not a
// registered field is not copied: the copy's creation step rebuilds it). References to objects
// and components inside the subtree point at their copies; references outside it are kept.
// The copy is built switched off, then switched on (unless Placement says otherwise), so its
// creation steps run once everything is copied, parents before children. Main thread only; the
// copy lives in the parent's scene (the active scene without a parent) like any other object.

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine::serialize {

// Where and how a new instance or copy is placed.
struct Placement {
    // Its parent; nullptr: a root of the active scene.
    SceneObject* parent = nullptr;
    // Its world position; none: the local position the template or original has.
    std::optional<Vector3> position;
    // Its world rotation; none: the local rotation the template or original has.
    std::optional<Quaternion> rotation;
    // False: built switched off (no creation step runs until it is switched on).
    bool active = true;

    // Under that parent.
    Placement& Under(SceneObject* newParent) { return parent = newParent, *this; }
    // At that world position.
    Placement& At(const Vector3& worldPosition) { return position = worldPosition, *this; }
    // At that world position and rotation.
    Placement& At(const Vector3& worldPosition, const Quaternion& worldRotation) {
        rotation = worldRotation;
        return At(worldPosition);
    }
    // Built switched off.
    Placement& Inactive() { return active = false, *this; }
};

// A copy of `original` and its subtree, placed as asked. Components of types the registry cannot
// create are left out with a warning.
SceneObject& CloneObject(SceneObject& original, const Placement& placement = {});

namespace detail {
// Applies the placement's pose to a new root: world position and rotation where given.
void Place(SceneObject& root, const Placement& placement);
} // namespace detail

} // namespace engine::serialize
