#pragma once
// A loaded scene: a name, its index in the numbered scene list and its root objects.

#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(std::string name, int index) : _name(std::move(name)), _index(index) {}

    // The scene's name ("Startup", "Game").
    const std::string& Name() const { return _name; }
    // The scene's index in the scene list (-1 for the holder of kept objects).
    int Index() const { return _index; }
    // The root objects in creation order.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    // The first root with that name, or nullptr.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class SceneObject;

    std::string _name;
    int _index;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace engine
