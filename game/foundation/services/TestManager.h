#pragma once
// Registry manager holding the scene's global light; the light-toggle input switches it.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/toolkit/Manager.h"

namespace Managers {

class TestManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.TestManager")
public:
    // The object of the global light (editor-set on the template).
    engine::Ref<engine::SceneObject> globalLight;

    // Stores the light.
    void SetGlobalLight(engine::SceneObject* light) { globalLight = light; }
};

} // namespace Managers
