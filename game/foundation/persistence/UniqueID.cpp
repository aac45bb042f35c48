#include "game/foundation/persistence/UniqueID.h"

#include "engine/platform/Guid.h"
#include "engine/reflect/Reflect.h"

namespace Shared::Components {

ENGINE_REFLECT(UniqueID, "Shared.Components.UniqueID", engine::Component) {
    type.Field("id", &UniqueID::id);
    type.Field("isPersistent", &UniqueID::isPersistent);
}

void UniqueID::Generate() {
    id = engine::platform::Guid::NewRandom().ToString();
    isPersistent = true;
}

void UniqueID::GeneratePersistentID() {
    if (id.empty() || !isPersistent) Generate();
}

void UniqueID::CreationStep() {
    // A stored id is kept even when it was typed in by hand (not persistent): the scene owns it.
    if (id.empty()) GeneratePersistentID();
}

} // namespace Shared::Components
