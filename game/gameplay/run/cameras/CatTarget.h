#pragma once
// The cat a camera looks at: the registered cat's object, held weakly, taken from PlayerManager
// when the camera is enabled and replaced when another cat registers. A plain value owned by its
// camera; main thread.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Shared::Objects::Player {
class BasePlayerController;
} // namespace Shared::Objects::Player

namespace Objects::Cave {

struct CatTarget {
    engine::Ref<engine::SceneObject> cat;

    // The cat registered with PlayerManager now, if any (kept otherwise).
    void TakeRegistered();
    // A cat that registered (nullptr is ignored).
    void Take(Shared::Objects::Player::BasePlayerController* controller);
    // The cat's transform, or nullptr.
    engine::Transform* Transform() const { return cat ? &cat->GetTransform() : nullptr; }
};

} // namespace Objects::Cave
