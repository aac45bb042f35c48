/*
 * Checks the scene name, then the running loader, and throws if either is absent, before it
 * requests the load.
 */
#include "engine/toolkit/LoadLevelAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"

#include <stdexcept>

namespace engine::toolkit {

ENGINE_REFLECT(LoadLevelAction, "Engine.Toolkit.LoadLevelAction", Action) {
    type.Field("scene", &LoadLevelAction::scene);
    type.Field("additive", &LoadLevelAction::additive);
}

void LoadLevelAction::Execute(SceneObject*) {
    if (scene.empty()) throw MissingReferenceError("scene", TypeName());
    // Looked up on each execution, so the action keeps no pointer to a loader that may be gone.
    serialize::SceneLoader* loader = serialize::SceneLoader::Current();
    if (!loader) throw std::runtime_error("Cannot load scene \"" + scene + "\": no scene loader is running.");
    loader->RequestLoad(scene, additive);
}

} // namespace engine::toolkit
