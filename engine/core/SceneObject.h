#pragma once
// A node of a scene: name, tag, active flag, transform, children and components.
// Objects are created and destroyed through the World; destruction waits for the frame's end.

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class World;

class SceneObject final : public EngineObject, public PooledStorage {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    // The object's name.
    const std::string& Name() const override { return _name; }
    // Renames the object.
    void SetName(std::string name) { _name = std::move(name); }
    // The tag (empty when untagged).
    const std::string& Tag() const { return _tag; }
    // Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // Exact tag comparison.
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    // The object's own active flag.
    bool OwnActive() const { return _ownActive; }
    // Active itself and every parent active: only then do its components run.
    bool ActiveInTree() const { return _activeInTree; }
    // Switches the own flag; children keep their own flags.
    void SetActive(bool active);

    // The static flag, for objects that never move: pool containers, cave rock, the home's walls.
    // It is a promise from content ("static": true) or code that neither this object's transform
    // nor any parent's changes while the flag is set, so the world and the renderers may skip
    // transform work for it (compose its pose once, leave it out of movement checks). Nothing
    // enforces it: move a static object and what was worked out from its old pose may stay.
    // Clear the flag before moving it. Children do not inherit it.
    bool IsStatic() const { return _static; }
    // Sets the static flag.
    void SetStatic(bool isStatic) { _static = isStatic; }

    // The transform.
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    // The parent object, or nullptr for a root.
    SceneObject* Parent() const { return _parent; }
    // The children in hierarchy order.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    // The child with that name (direct children only), or nullptr.
    SceneObject* FindChild(std::string_view name) const;
    // The scene holding this object's root.
    Scene* GetScene() const;
    // The world.
    World& GetWorld() const { return *_world; }
    // Moves under another parent (nullptr: becomes a root of its scene); keeps the world pose or
    // keeps the local values.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Position among its siblings.
    std::size_t SiblingIndex() const;

    // Attaches a new component; its creation and enable steps run at once when the object is
    // active, else when it first becomes active.
    template <class T, class... Args> T& Attach(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        detail::DeclareSteps<T>();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    // Attaches an already built component (loaders and factories).
    Component& AttachComponent(std::unique_ptr<Component> component);

    // The components in attach order.
    const PooledVector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Finding by type goes through the engine's type ids (Component::As), never a name.
    // The first component of type T on this object, or nullptr.
    template <class T> T* Get() const {
        for (auto& c : _components)
            if (T* t = c->template As<T>()) return t;
        return nullptr;
    }
    // Every component of type T on this object.
    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (T* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    // The first T on this object or its descendants, depth first in hierarchy order; inactive
    // descendants only when asked for.
    template <class T> T* FindInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.Get<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every T on this object and its descendants, in hierarchy order.
    template <class T> std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o._components)
                if (T* t = c->template As<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // The first T on this object or its parents, nearest first.
    template <class T> T* FindInParents() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    // Every T on this object and its parents, nearest first.
    template <class T> std::vector<T*> FindAllInParents() const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->_parent)
            for (auto& c : o->_components)
                if (T* t = c->template As<T>()) out.push_back(t);
        return out;
    }

    // Visits this object and its descendants in hierarchy order until the visitor returns false.
    // The inactive ones (and what lies below them) only when includeInactive.
    template <class F> bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeInTree) return true;
        if (!visit(*this)) return false;
        for (auto& child : _children)
            if (!child->Walk(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class World;
    friend class Scene;

    void RefreshActive(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Runs the creation and enable steps that are due; false once this object is gone.
    bool EnableOne(Component& component);

    World* _world;
    std::string _name;
    std::string _tag;
    bool _ownActive = true;
    bool _activeInTree = false; // becomes true when the world places the object
    bool _static = false;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr; // set on roots only
    Transform _transform;
    std::vector<std::unique_ptr<SceneObject>> _children;
    PooledVector<std::unique_ptr<Component>> _components;
};

} // namespace engine
