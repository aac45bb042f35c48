#include "game/foundation/framework/KeepAcrossScenes.h"

#include "engine/core/World.h"

namespace Vantorel::Api::Utilities {

void KeepAcrossScenes::CreationStep() {
    // Children travel with their root; keeping one on its own would tear it out of its parent.
    if (Owner().Parent()) return;
    GetWorld().KeepAcrossSceneLoads(Owner());
}

} // namespace Vantorel::Api::Utilities
