#include "game/foundation/framework/KeepAcrossScenes.h"

#include "engine/reflect/Reflect.h"
#include "engine/core/World.h"

namespace Vantorel::Api::Utilities {

ENGINE_REFLECT(KeepAcrossScenes, "Vantorel.Api.Utilities.KeepAcrossScenes", engine::Component) {}

void KeepAcrossScenes::CreationStep() {
    // Children travel with their root; keeping one on its own would tear it out of its parent.
    if (Owner().Parent()) return;
    GetWorld().KeepAcrossSceneLoads(Owner());
}

} // namespace Vantorel::Api::Utilities
