/*
 * Maintains the object tree and the active state that follows from it. Switching or reparenting an
 * object recomputes its effective flag, and a change runs its components' steps before moving on
 * to the children. Those steps can switch, extend or free the object, so the loops go by index and
 * check handles again after each call.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : _world(&world), _name(std::move(name)), _transform(*this) {
    _isSceneObject = true;
}

SceneObject::~SceneObject() {
    // Children go before their parent, the last child first.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
    if (_world->_freeingObjects) _world->KeepNameBuffer(std::move(_name));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : GetScene()->Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void SceneObject::SetActive(bool active) {
    if (_ownActive == active) return;
    if (active && _retired) {
        Log::Warning("An object that is being destroyed cannot be switched on again.", this);
        return;
    }
    _ownActive = active;
    // A root counts as having an active parent.
    RefreshActive(_parent ? _parent->_activeInTree : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = _ownActive && parentActive && !_retired;
    // An unchanged state ends the descent: when a parent comes on above a child whose own flag is
    // off, nothing below that child is visited.
    if (now == _activeInTree) return;
    const HandleId self = Id();
    _activeInTree = now;
    if (now)
        ActivateComponents();
    else
        DeactivateComponents();
    // A step above may have switched this object again, or freed it (an immediate scene load);
    // children follow what holds now.
    for (std::size_t i = 0; ResolveHandle(self) == this && i < _children.size(); ++i)
        _children[i]->RefreshActive(_activeInTree);
}

bool SceneObject::EnableOne(Component& c) {
    const HandleId self = Id(), component = c.Id();
    if (!c._created) {
        _world->RunCreation(c);
        if (ResolveHandle(self) != this || ResolveHandle(component) != &c) return false;
    }
    // Read after the creation step, which may have switched the object off or disabled the
    // component.
    if (_activeInTree && c._enabled && !c.Running() && !c._destroyRequested && !c._retired)
        _world->RunEnable(c);
    return ResolveHandle(self) == this;
}

void SceneObject::ActivateComponents() {
    // Size and flag are read again each round, so components attached by a step are reached, and a
    // step that switches the object off ends the loop.
    for (std::size_t i = 0; i < _components.size() && _activeInTree; ++i) {
        if (_components[i]->_retired) continue;
        if (!EnableOne(*_components[i])) return;
    }
}

void SceneObject::DeactivateComponents() {
    const HandleId self = Id();
    for (std::size_t i = 0; ResolveHandle(self) == this && i < _components.size() && !_activeInTree; ++i) {
        Component& c = *_components[i];
        const HandleId component = c.Id();
        if (c.Running()) _world->RunDisable(c);
        // Also done for components that were not running, since disabling a component leaves its
        // routines alive. The disable step may have freed it, hence the check.
        if (ResolveHandle(component) == &c) _world->Routines().StopAll(c);
    }
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    if (_retired) {
        // It goes with the object, without steps.
        c._retired = true;
        Log::Warning("A component was attached to an object that is being destroyed; it will not run.", this);
        return c;
    }
    if (_activeInTree) EnableOne(c);
    return c;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->_retired && !_retired) {
        Log::Warning("An object cannot move under an object that is being destroyed.", this);
        return;
    }
    for (SceneObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Error("An object cannot become a child of itself or of its own descendant.", this);
            return;
        }
    }
    // Pose and scene are read while the old parent links still stand, because both depend on that
    // chain.
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();
    Scene* scene = GetScene();

    auto& from = _parent ? _parent->_children : scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const std::unique_ptr<SceneObject>& o) { return o.get() == this; });
    if (it == from.end()) return;
    // Holds the object alive between leaving the old list and joining the new one, where it
    // becomes the last sibling.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);

    if (parent) {
        _parent = parent;
        _scene = nullptr;
        parent->_children.push_back(std::move(owned));
    } else {
        _parent = nullptr;
        _scene = scene;
        scene->_roots.push_back(std::move(owned));
    }
    if (keepWorldPose) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One;
        // Turns world scale into local scale: 6 under a parent scale of 2 gives 3, and a parent
        // scale of 0 gives 0 instead of a division by zero.
        auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
        _transform.SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    // Comes last so that enable and disable steps see the new parent and pose; a step may free
    // this object, so nothing touches it afterwards.
    RefreshActive(parent ? parent->_activeInTree : true);
}

} // namespace engine
