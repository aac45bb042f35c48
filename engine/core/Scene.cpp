/*
 * Finds a scene's root by exact name, without searching its descendants.
 */
#include "engine/core/Scene.h"

namespace engine {

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& root : _roots)
        if (root->Name() == name) return root.get();
    return nullptr;
}

} // namespace engine
