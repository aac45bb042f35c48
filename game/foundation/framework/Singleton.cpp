#include "game/foundation/framework/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Vantorel::Api::Utilities::detail {

void ReportSurplusSingletons(const engine::EngineObject* survivor) {
    engine::Log::Error("Something went wrong - there should never be more than 1 singleton in the scene! The "
                       "first instance found will be used, and all others will be destroyed.",
                       survivor);
}

bool IsLeaving(const engine::Component& component) {
    if (component.DestroyRequested()) return true;
    // Destroying an object flags only the object until the frame's end, not its components.
    for (const engine::SceneObject* object = &component.Owner(); object; object = object->Parent())
        if (object->DestroyRequested()) return true;
    return false;
}

} // namespace Vantorel::Api::Utilities::detail
