#pragma once
// Registry manager that holds the analytics object on its template. The game never calls it.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/toolkit/Manager.h"

namespace Managers {

class AnalyticsManager : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Managers.AnalyticsManager")
public:
    // The analytics object (editor-set); an inert stand-in: nothing reports anywhere.
    engine::Ref<engine::SceneObject> analytics;
};

} // namespace Managers
