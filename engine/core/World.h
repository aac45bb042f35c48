#pragma once
// The world: every loaded scene, the clocks, the frame loop and deferred destruction. One at a
// time, created and stepped on the main thread (Post is the one call safe from other threads).
// Each frame runs, in this order: platform events; physics steps; frame steps, routines,
// task delays and the main-thread queue; animation; late-frame steps; rendering and the
// end-of-frame waits; deferred destruction. Step passes run components by their execution
// order (Component::ExecutionOrder), then in enable order, and visit only the components whose
// class has that pass's step (or a first-frame step still to run). A steady frame allocates no
// memory of its own.
// Destroying an object marks its whole subtree retired before any step runs; each component
// then gets its disable and destroy steps once, and nothing retired is enabled again.

#include "engine/core/Backend.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A part of the engine that takes its turn in the frame loop (input, physics, animation,
// audio, rendering). Systems run in the order they were added.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Step 1: after the platform events were polled.
    virtual void OnEvents(World&) {}
    // Step 2: after the components' physics steps, once per fixed step.
    virtual void OnPhysicsStep(World&, float /*fixedStep*/) {}
    // Step 4: animators and sequence players.
    virtual void OnAnimate(World&, float /*frameTime*/) {}
    // Step 6: drawing.
    virtual void OnRender(World&) {}
    // Called for every object about to be destroyed (systems drop their references).
    virtual void OnObjectDestroyed(World&, SceneObject&) {}
};

class World {
public:
    explicit World(std::unique_ptr<Backend> backend);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world in use; there is one at a time.
    static World& Current();
    // The world in use, or nullptr.
    static World* CurrentOrNull();

    // ---- objects and scenes ----
    // Creates an active object: a root of the active scene, or a child of parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // The same from a borrowed name: its text goes into a buffer kept from a destroyed object's
    // name when one is big enough, so objects made and destroyed every few frames (one-shot
    // sounds) cost no name allocation.
    SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
    SceneObject& CreateObject(const char* name, SceneObject* parent = nullptr) {
        return CreateObject(std::string_view(name), parent);
    }
    // Creates an object that stays inactive until its own flag is set (loaders build in it).
    SceneObject& CreateInactiveObject(std::string name, SceneObject* parent = nullptr);
    // Requests destruction at the end of this frame (disable step, then destroy step).
    void Destroy(SceneObject& object);
    // Requests destruction of one component at the end of this frame.
    void Destroy(Component& component);
    // Destroys the object once this many seconds of scaled time have passed.
    void DestroyAfter(SceneObject& object, float seconds);
    // Moves a root object to the holder of objects that survive scene loads.
    void KeepAcrossSceneLoads(SceneObject& root);
    // Opens a new empty scene and makes it active; unless additive, every other scene (but the
    // kept objects) is destroyed first.
    Scene& OpenScene(std::string name, int index, bool additive = false);
    // Destroys one scene and its objects now.
    void CloseScene(Scene& scene);
    // The scene new objects go to.
    Scene& ActiveScene() const { return *_activeScene; }
    // Makes a loaded scene the active one.
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    // Every loaded scene, the holder of kept objects first.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    // Every T in all loaded scenes, inactive ones included unless told otherwise.
    template <class T> std::vector<T*> FindAll(bool includeInactive = true) const {
        std::vector<T*> out;
        for (auto& scene : _scenes)
            for (auto& root : scene->Roots()) {
                auto found = root->FindAllInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        return out;
    }
    // The first T in all loaded scenes, or nullptr.
    template <class T> T* FindFirst(bool includeInactive = true) const {
        for (auto& scene : _scenes)
            for (auto& root : scene->Roots())
                if (T* t = root->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The first object with this exact tag, or nullptr.
    SceneObject* FindByTag(std::string_view tag, bool includeInactive = false) const;

    // ---- the loop ----
    // Runs one frame; false once a quit was requested or the platform closed.
    bool Step();
    // Asks the loop to stop after this frame.
    void RequestQuit() { _quit = true; }
    // True once a quit was requested.
    bool QuitRequested() const { return _quit; }
    // The clocks.
    TimeState& Time() { return _time; }
    const TimeState& Time() const { return _time; }
    // Frames started so far (the first frame is 1).
    std::uint64_t FrameCount() const { return _time.frameCount; }
    // The routine and task scheduler.
    RoutineScheduler& Routines() { return _routines; }
    // The platform backend.
    Backend& GetBackend() { return *_backend; }
    // Adds a system; the world does not own it.
    void AddSystem(WorldSystem& system);
    // Removes a system.
    void RemoveSystem(WorldSystem& system);
    // Queues an action for the main thread's next drain; safe from any thread.
    void Post(std::function<void()> action);
    // Destroys every scene, running the disable and destroy steps (teardown).
    void Shutdown();

private:
    friend class SceneObject;
    friend class Component;

    // The step passes; a component's pass slots are kept in this order.
    static constexpr int PhysicsPass = 0, FramePass = 1, LateFramePass = 2;
    struct PassList {
        // By execution order, then enable order; null where one left while a pass ran.
        std::vector<Component*> items;
        bool holes = false;
    };

    SceneObject& PlaceObject(std::string name, SceneObject* parent, bool active);
    // A string holding name, in a kept buffer when one fits.
    std::string TakeNameBuffer(std::string_view name);
    // Keeps a freed object's name buffer when it is on the heap, small and a slot is free.
    void KeepNameBuffer(std::string&& name);
    void AddRunning(Component& component);
    void InsertRunning(Component& component);
    void JoinPass(Component& component, int pass);
    void LeavePass(Component& component, int pass);
    void RemoveRunning(Component& component);
    void CompactRunning();
    void Forget(Component& component);
    void RunCreation(Component& component);
    void RunEnable(Component& component);
    void RunDisable(Component& component);
    template <class F> void CallStep(Component& component, F&& step);
    void RunComponentPass(int pass);
    template <class F> void ForEachSystem(F&& call);
    void RunPhysics();
    void DrainPosted();
    void ProcessDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void MarkRetired(SceneObject& object, std::vector<HandleId>& tree);
    void RetireComponent(Component& component);
    void DetachAndFree(SceneObject& object);

    std::unique_ptr<Backend> _backend;
    TimeState _time;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _keptScene = nullptr;
    Scene* _activeScene = nullptr;
    std::vector<WorldSystem*> _systems;
    // Copies of _systems that the systems' turns walk, one per nesting depth, kept for reuse.
    std::vector<std::unique_ptr<std::vector<WorldSystem*>>> _systemTurns;
    std::size_t _systemTurnDepth = 0;

    // What each pass visits of the running components: those whose class has the pass's step,
    // and those with a first-frame step still to come (they leave once it ran).
    std::array<PassList, 3> _passes;
    // Enabled during a pass; they join the lists when the outermost pass ends.
    std::vector<Component*> _runPending;
    int _iterating = 0;

    // Name buffers of destroyed objects for the next names; a few, of bounded size.
    static constexpr std::size_t KeptNameBuffers = 4, KeptNameCapacity = 64;
    std::array<std::string, KeptNameBuffers> _nameBuffers;
    std::size_t _nameBufferCount = 0;
    // True while DetachAndFree frees objects (they then return their name buffers).
    bool _freeingObjects = false;

    std::vector<HandleId> _pendingDestroy;
    // The subtrees being destroyed, stacked by depth (a destroy step may destroy at once).
    std::vector<HandleId> _destroyScratch;
    struct Delayed {
        HandleId object;
        double due;
    };
    std::vector<Delayed> _delayedDestroy;

    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _postedScratch;

    double _physicsAccumulator = 0.0;
    double _lastFrameSeconds = 0.0;
    bool _quit = false;
    bool _shutDown = false;
};

} // namespace engine
