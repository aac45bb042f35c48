/*
 * Two stateless helpers: one asks the current world's scheduler about a routine, the other builds
 * a template copy and switches it off. Both look up the engine's current world or loader on each
 * call, so when there is none they answer false or nullptr.
 */
#include "game/gameplay/path/PathEngineBridge.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serialize/SceneLoader.h"

namespace Objects::Cave::Path {

bool IsRoutineRunning(engine::RoutineHandle handle) {
    engine::World* world = engine::World::CurrentOrNull();
    // The order matters: the scheduler is reached only through a world that exists.
    return handle && world && world->Routines().IsRunning(handle);
}

engine::SceneObject* InstantiateInactive(const engine::AssetRef<engine::TemplateAsset>& source,
                                         engine::SceneObject& parent) {
    engine::serialize::SceneLoader* loader = engine::serialize::SceneLoader::Current();
    const engine::TemplateAsset* asset = source.Get();
    if (!loader || !asset) {
        engine::Log::Error("Template is not loaded: " + source.Address(), &parent);
        return nullptr;
    }
    // Today a copy is built active (its creation steps run) and then switched off.
    engine::SceneObject* copy =
        loader->InstantiateTemplateText(asset->Json().dump(), source.Address(), &parent);
    if (copy) copy->SetActive(false);
    return copy;
}

} // namespace Objects::Cave::Path
