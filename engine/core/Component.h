#pragma once
// Behaviour attached to a scene object, owned by that object for its whole life. The world
// calls the steps below on the main thread; game components override the ones they need.
// Every step is called inside a failure boundary.
//
// Step order: within each pass (physics, frame, late frame) components run by ExecutionOrder(),
// lower first, and in enable order where the orders are equal. A type declares its order by
// overriding ExecutionOrder(); the world reads it each time the component is enabled.
//   class FollowCamera : public engine::Component {
//       int ExecutionOrder() const override { return -100; } // before the shake receiver
//   };
//
// A pass visits only the components whose class has its step. ENGINE_TYPE_NAME (and
// SceneObject::Attach) work out at compile time which of the first-frame, frame, physics and
// late-frame steps the class overrides; a class known neither way is taken to have all four.

#include "engine/core/ComponentClass.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Declares a component's full type name, and the per-frame steps its class has; put it first in
// the class body.
#define ENGINE_TYPE_NAME(FullName)                                                                           \
public:                                                                                                      \
    static const std::string& StaticTypeName() {                                                             \
        static const std::string name = FullName;                                                            \
        return name;                                                                                         \
    }                                                                                                        \
    const std::string& TypeName() const override {                                                           \
        engine::detail::DeclareSteps<std::remove_cvref_t<decltype(*this)>>();                                \
        return StaticTypeName();                                                                             \
    }                                                                                                        \
                                                                                                             \
private:

class Component : public EngineObject, public PooledStorage {
public:
    Component() = default;
    ~Component() override;

    // The object this component is attached to.
    SceneObject& Owner() const { return *_owner; }
    // The owner's transform.
    Transform& GetTransform() const;
    // The owner's name (components have no name of their own).
    const std::string& Name() const override;
    // The world the owner lives in.
    World& GetWorld() const;

    // The enabled flag; changing it runs the enable or disable step when the owner is active.
    bool Enabled() const { return _enabled; }
    // Sets the enabled flag.
    void SetEnabled(bool enabled);
    // Enabled, created and on an active object: the world steps it.
    bool Running() const { return _runState != RunState::Out; }
    // True once the creation step has run.
    bool Created() const { return _created; }
    // Where this type runs within a step pass: lower first, 0 by default. Keep it fixed per type.
    virtual int ExecutionOrder() const { return 0; }
    // This component as a T (a class it is or derives from), or nullptr.
    template <class T> T* As() {
        if (!_class) _class = &ComponentClass::Of(*this);
        return _class->Cast<T>(*this);
    }

    // Starts a timed routine owned by this component: runs at once up to its first wait. Any
    // code may start one on any component of an active object; that component then owns it.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of any owner (a stale or empty handle does nothing).
    void StopRoutine(RoutineHandle handle);
    // Stops every routine this component owns.
    void StopAllRoutines();

    // Steps, overridden by game components.
    virtual void CreationStep() {}
    virtual void EnableStep() {}
    virtual void FirstFrameStep() {}
    virtual void FrameStep() {}
    virtual void PhysicsStep() {}
    virtual void LateFrameStep() {}
    virtual void DisableStep() {}
    virtual void DestroyStep() {}
    virtual void TriggerBegin(Collider&) {}
    virtual void TriggerEnd(Collider&) {}
    virtual void CollisionBegin(const Collision&) {}
    virtual void CollisionEnd(const Collision&) {}

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;

    SceneObject* _owner = nullptr;
    const ComponentClass* _class = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _retireStepsDone = false;
    int _order = 0;     // ExecutionOrder() when it joined the running set
    StepSet _steps = 0; // its class's steps, known from the first time it joins
    // Out of the world's running set, enabled during a pass (joins when the pass ends), or in it.
    enum class RunState : std::uint8_t { Out, Pending, In };
    RunState _runState = RunState::Out;
    // Its slot in each pass's list (physics, frame, late frame), or -1 when that pass skips it.
    static constexpr int PassCount = 3;
    int _passSlot[PassCount] = {-1, -1, -1};
    PooledVector<RoutineHandle> _routines;
};

// The per-frame steps T overrides. Only a step that resolves to Component's own empty one counts
// as missing; one T declares privately cannot be named here and counts as present.
template <class T> constexpr StepSet StepsOf() {
    using Step = void (Component::*)();
    StepSet steps = Steps::All;
    if constexpr (requires { &T::FirstFrameStep; })
        if (std::is_same_v<decltype(&T::FirstFrameStep), Step>) steps &= ~Steps::FirstFrame;
    if constexpr (requires { &T::FrameStep; })
        if (std::is_same_v<decltype(&T::FrameStep), Step>) steps &= ~Steps::Frame;
    if constexpr (requires { &T::PhysicsStep; })
        if (std::is_same_v<decltype(&T::PhysicsStep), Step>) steps &= ~Steps::Physics;
    if constexpr (requires { &T::LateFrameStep; })
        if (std::is_same_v<decltype(&T::LateFrameStep), Step>) steps &= ~Steps::LateFrame;
    return steps;
}

namespace detail {
// Tells the class table T's steps, once. ENGINE_TYPE_NAME calls it from TypeName(), which
// ComponentClass asks when it first meets a class; the macro also serves types that are not
// components, and those have nothing to declare.
template <class T> void DeclareSteps() {
    if constexpr (std::is_base_of_v<Component, T>) {
        static const bool declared = (ComponentClass::Declare(typeid(T), StepsOf<T>()), true);
        (void)declared;
    }
}
} // namespace detail

} // namespace engine
