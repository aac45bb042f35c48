#pragma once
// Identity and liveness of everything the world owns: scene objects and components.
// Weak handles resolve through a slot table, so a handle to a destroyed object reads as null
// and a reused slot never resurrects an old handle (the generation differs). Main thread only.

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class EngineObject;

// Slot index plus generation; the raw form of every weak handle.
struct HandleId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; // 0 never names a live object

    bool operator==(const HandleId&) const = default;
};

// Resolves a handle id to its live object, or nullptr once the object is gone.
EngineObject* ResolveHandle(HandleId id);

// Base of scene objects and components: a name, a handle id, an instance id and a full type name.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Display name (scene objects: the object's name; components: their owner's).
    virtual const std::string& Name() const = 0;
    // Full registered type name, e.g. "Managers.GameLogicManager".
    virtual const std::string& TypeName() const;
    // The weak-handle id of this object.
    HandleId Id() const { return _id; }
    // A number no other engine object of this process has had or will have (counted from 1),
    // for content and logs that tell objects apart; handles stay the way to reach an object.
    int InstanceId() const { return _instanceId; }
    // True for scene objects, false for components.
    bool IsSceneObject() const { return _isSceneObject; }
    // True until the world has destroyed the object (end of the frame of the request).
    bool Alive() const { return ResolveHandle(_id) == this; }
    // True from the destroy request on.
    bool DestroyRequested() const { return _destroyRequested; }
    // True once the world has begun destroying the object: it is never enabled, activated or
    // given new components or children again.
    bool Retired() const { return _retired; }

protected:
    friend class World;
    friend class SceneObject;
    friend class Component;
    bool _destroyRequested = false;
    bool _retired = false;
    bool _isSceneObject = false;

private:
    HandleId _id;
    int _instanceId;
};

// Weak handle: generation checked, reads as null after the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? object->Id() : HandleId{}) {}
    Ref(T& object) : _id(object.Id()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    // The object, or nullptr when it is gone or was never set.
    T* Get() const { return static_cast<T*>(ResolveHandle(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    HandleId Id() const { return _id; }
    // True when both name the same object (a dead handle stays equal to itself).
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    HandleId _id;
};

} // namespace engine
