#pragma once
// Breaks its object's mesh into convex rigid fragments: random planes cut it in `CutCascades`
// passes, a random breaking sound plays, one new object per non-empty fragment takes over with
// a rigid body and a convex collider, the fragments are pushed and the object is destroyed.
// Set off by DestroyMesh, which the scene binds to an event; each fragment carries a component
// of its own so it can break again. Main thread only; the whole shattering runs within one call.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/reflect/AssetRef.h"
#include "game/scene/shatter/MeshCutter.h"
#include "game/scene/shatter/PartMesh.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace Objects::Components {

class MeshDestroyComponent : public engine::Component {
    ENGINE_TYPE_NAME("Objects.Components.MeshDestroyComponent")
public:
    // One is played at random when the object breaks (editor-set).
    std::vector<engine::AssetRef<engine::audio::AudioClip>> destroyAudioClips;
    // Cutting passes; 2^n fragments at most (editor-set).
    int CutCascades = 1;
    // Factor of the push (editor-set).
    float ExplodeForce = 0.0f;

    // Starts the shattering; a failure ends it and leaves the object as it was.
    void DestroyMesh();
    // The fragments the cutting passes make of a mesh, empty ones included.
    std::vector<PartMesh> CutFragments(const PartMesh& whole) const;
    // The object that takes over one fragment, or null for an empty fragment; the fragment's
    // bounds become those of its mesh.
    engine::SceneObject* MakeFragmentObject(PartMesh& fragment);

private:
    engine::Task<> DestroyMeshAsync();
};

} // namespace Objects::Components
