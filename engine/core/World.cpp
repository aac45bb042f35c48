#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {
World* g_current = nullptr;
// A long stall (a debugger, a slow load) must not turn into hundreds of physics steps.
constexpr int MaxPhysicsStepsPerFrame = 8;

// Each pass's step: the flag a class has when it overrides it, and the call.
struct PassStep {
    StepSet has;
    void (Component::*call)();
};
constexpr PassStep PassSteps[] = {{Steps::Physics, &Component::PhysicsStep},
                                  {Steps::Frame, &Component::FrameStep},
                                  {Steps::LateFrame, &Component::LateFrameStep}};
constexpr int PassCount = static_cast<int>(std::size(PassSteps));
} // namespace

World::World(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {
    if (g_current) throw std::logic_error("Only one world may exist at a time.");
    g_current = this;
    auto kept = std::make_unique<Scene>("KeptAcrossLoads", -1);
    _keptScene = kept.get();
    _scenes.push_back(std::move(kept));
    _activeScene = &OpenScene("Untitled", 0, true);
    for (PassList& list : _passes)
        list.items.reserve(256);
}

World::~World() {
    Shutdown();
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No world exists.");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

// ---------------------------------------------------------------- objects

SceneObject& World::PlaceObject(std::string name, SceneObject* parent, bool active) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    ref._ownActive = active;
    if (parent && parent->_retired) {
        // It goes with its parent and never runs.
        ref._retired = true;
        Log::Warning("An object was created under an object that is being destroyed; it will not run.", &ref);
    }
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
        ref._activeInTree = active && parent->_activeInTree && !ref._retired;
    } else {
        ref._scene = _activeScene;
        _activeScene->_roots.push_back(std::move(object));
        ref._activeInTree = active;
    }
    return ref;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    return PlaceObject(std::move(name), parent, true);
}

SceneObject& World::CreateObject(std::string_view name, SceneObject* parent) {
    return PlaceObject(TakeNameBuffer(name), parent, true);
}

std::string World::TakeNameBuffer(std::string_view name) {
    for (std::size_t i = _nameBufferCount; i-- > 0;) {
        if (_nameBuffers[i].capacity() < name.size()) continue;
        std::string buffer = std::move(_nameBuffers[i]);
        --_nameBufferCount;
        if (i != _nameBufferCount) _nameBuffers[i] = std::move(_nameBuffers[_nameBufferCount]);
        _nameBuffers[_nameBufferCount] = std::string();
        buffer.assign(name);
        return buffer;
    }
    return std::string(name);
}

void World::KeepNameBuffer(std::string&& name) {
    // Names that fit the string's own inline room cost nothing to make again.
    static const std::size_t inlineCapacity = std::string().capacity();
    if (_nameBufferCount == KeptNameBuffers || name.capacity() <= inlineCapacity ||
        name.capacity() > KeptNameCapacity)
        return;
    _nameBuffers[_nameBufferCount++] = std::move(name);
}

SceneObject& World::CreateInactiveObject(std::string name, SceneObject* parent) {
    return PlaceObject(std::move(name), parent, false);
}

SceneObject* World::FindByTag(std::string_view tag, bool includeInactive) const {
    for (auto& scene : _scenes)
        for (auto& root : scene->Roots()) {
            SceneObject* found = nullptr;
            root->Walk(includeInactive, [&](const SceneObject& o) {
                if (o.HasTag(tag)) found = const_cast<SceneObject*>(&o);
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

void World::Destroy(SceneObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    _pendingDestroy.push_back(object.Id());
}

void World::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    _pendingDestroy.push_back(component.Id());
}

void World::DestroyAfter(SceneObject& object, float seconds) {
    _delayedDestroy.push_back({object.Id(), _time.scaledSinceStart + std::max(0.0f, seconds)});
}

void World::KeepAcrossSceneLoads(SceneObject& root) {
    if (root._parent) {
        Log::Warning("Only root objects can be kept across scene loads.", &root);
        return;
    }
    Scene* from = root._scene;
    if (from == _keptScene) return;
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(),
                           [&](const std::unique_ptr<SceneObject>& o) { return o.get() == &root; });
    if (it == from->_roots.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from->_roots.erase(it);
    owned->_scene = _keptScene;
    _keptScene->_roots.push_back(std::move(owned));
}

Scene& World::OpenScene(std::string name, int index, bool additive) {
    if (!additive) {
        std::vector<Scene*> closing;
        for (auto& scene : _scenes)
            if (scene.get() != _keptScene) closing.push_back(scene.get());
        for (Scene* scene : closing) CloseScene(*scene);
    }
    _scenes.push_back(std::make_unique<Scene>(std::move(name), index));
    _activeScene = _scenes.back().get();
    return *_activeScene;
}

void World::CloseScene(Scene& scene) {
    if (&scene == _keptScene) return;
    // Destroy the roots from the last to the first, so later objects go before earlier ones.
    while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (_activeScene == &scene) {
        _activeScene = nullptr;
        for (auto& s : _scenes)
            if (s.get() != _keptScene) _activeScene = s.get();
        if (!_activeScene) {
            _scenes.push_back(std::make_unique<Scene>("Untitled", 0));
            _activeScene = _scenes.back().get();
        }
    }
}

// ---------------------------------------------------------------- lifecycle

template <class F> void World::CallStep(Component& component, F&& step) {
    OwnerScope scope(component.Id());
    try {
        step();
    } catch (const std::exception& e) {
        Log::Exception(e, &component);
    } catch (...) {
        Log::Exception("Unknown failure in " + component.TypeName(), &component);
    }
}

void World::AddRunning(Component& component) {
    if (component.Running()) return;
    component._order = component.ExecutionOrder();
    if (!component._class) component._class = &ComponentClass::Of(component);
    component._steps = component._class->OwnSteps();
    // Without a first-frame step of its own there is nothing to wait for.
    if (!(component._steps & Steps::FirstFrame)) component._started = true;
    // Inserting would shift the pass that runs now; those enabled during it run from the next.
    if (_iterating > 0) {
        component._runState = Component::RunState::Pending;
        _runPending.push_back(&component);
        return;
    }
    InsertRunning(component);
}

void World::InsertRunning(Component& component) {
    component._runState = Component::RunState::In;
    const bool firstFrameDue = !component._started;
    for (int pass = 0; pass < PassCount; ++pass)
        if ((component._steps & PassSteps[pass].has) || firstFrameDue) JoinPass(component, pass);
}

void World::JoinPass(Component& component, int pass) {
    std::vector<Component*>& items = _passes[static_cast<std::size_t>(pass)].items;
    // After every component of a lower or equal order, so equal orders keep enable order.
    const auto at = std::upper_bound(items.begin(), items.end(), component._order,
                                     [](int order, const Component* c) { return order < c->_order; });
    const auto index = static_cast<std::size_t>(at - items.begin());
    items.insert(at, &component);
    for (std::size_t i = index; i < items.size(); ++i)
        items[i]->_passSlot[pass] = static_cast<int>(i);
}

void World::LeavePass(Component& component, int pass) {
    int& slot = component._passSlot[pass];
    if (slot < 0) return;
    PassList& list = _passes[static_cast<std::size_t>(pass)];
    list.items[static_cast<std::size_t>(slot)] = nullptr;
    list.holes = true;
    slot = -1;
}

void World::RemoveRunning(Component& component) {
    if (!component.Running()) return;
    if (component._runState == Component::RunState::Pending) {
        std::erase(_runPending, &component);
    } else {
        for (int pass = 0; pass < PassCount; ++pass)
            LeavePass(component, pass);
    }
    component._runState = Component::RunState::Out;
    if (_iterating == 0) CompactRunning();
}

void World::CompactRunning() {
    for (int pass = 0; pass < PassCount; ++pass) {
        PassList& list = _passes[static_cast<std::size_t>(pass)];
        if (!list.holes) continue;
        std::size_t kept = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->_passSlot[pass] = static_cast<int>(kept);
            list.items[kept++] = c;
        }
        list.items.resize(kept);
        list.holes = false;
    }
    for (Component* c : _runPending) InsertRunning(*c);
    _runPending.clear();
}

void World::Forget(Component& component) {
    RemoveRunning(component);
    _routines.StopAll(component);
}

void World::RunCreation(Component& component) {
    component._created = true;
    CallStep(component, [&] { component.CreationStep(); });
}

void World::RunEnable(Component& component) {
    AddRunning(component);
    CallStep(component, [&] { component.EnableStep(); });
}

void World::RunDisable(Component& component) {
    RemoveRunning(component);
    CallStep(component, [&] { component.DisableStep(); });
}

// ---------------------------------------------------------------- the loop

void World::AddSystem(WorldSystem& system) { _systems.push_back(&system); }

void World::RemoveSystem(WorldSystem& system) { std::erase(_systems, &system); }

void World::Post(std::function<void()> action) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

void World::DrainPosted() {
    {
        std::lock_guard lock(_postMutex);
        _postedScratch.swap(_posted);
    }
    for (auto& action : _postedScratch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    _postedScratch.clear();
}

void World::RunComponentPass(int pass) {
    ++_iterating;
    const PassStep& step = PassSteps[pass];
    std::vector<Component*>& items = _passes[static_cast<std::size_t>(pass)].items;
    // Components enabled during the pass run from the next pass on, so the list does not grow.
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c) continue;
        if (!c->_started) {
            c->_started = true;
            CallStep(*c, [&] { c->FirstFrameStep(); });
            if (items[i] != c) continue;
            // The passes it was on only for this step see no more of it.
            for (int other = 0; other < PassCount; ++other)
                if (!(c->_steps & PassSteps[other].has)) LeavePass(*c, other);
        }
        if (c->_steps & step.has) CallStep(*c, [&] { (c->*step.call)(); });
    }
    --_iterating;
    if (_iterating == 0) CompactRunning();
}

template <class F> void World::ForEachSystem(F&& call) {
    // A system may add or remove systems in its turn; the turn goes on over the list as it was.
    if (_systemTurnDepth == _systemTurns.size())
        _systemTurns.push_back(std::make_unique<std::vector<WorldSystem*>>());
    std::vector<WorldSystem*>& turn = *_systemTurns[_systemTurnDepth];
    turn.assign(_systems.begin(), _systems.end());
    ++_systemTurnDepth;
    struct TurnEnd {
        std::size_t& depth;
        ~TurnEnd() { --depth; }
    } turnEnd{_systemTurnDepth};
    for (WorldSystem* system : turn)
        call(*system);
}

void World::RunPhysics() {
    if (_time.timeScale <= 0.0f) return;
    _physicsAccumulator += _lastFrameSeconds * _time.timeScale;
    int steps = 0;
    _time.inPhysicsStep = true;
    while (_physicsAccumulator + 1e-6 >= _time.fixedStep && steps < MaxPhysicsStepsPerFrame) {
        _physicsAccumulator -= _time.fixedStep;
        ++steps;
        RunComponentPass(PhysicsPass);
        ForEachSystem([&](WorldSystem& system) { system.OnPhysicsStep(*this, _time.fixedStep); });
    }
    if (steps == MaxPhysicsStepsPerFrame) _physicsAccumulator = 0.0;
    _time.inPhysicsStep = false;
}

bool World::Step() {
    if (_shutDown) return false;
    const double real = _backend->FrameSeconds();
    _lastFrameSeconds = real;
    _time.unscaledFrameTime = static_cast<float>(real);
    _time.frameTime = _time.unscaledFrameTime * _time.timeScale;
    // Summed in double from the real length, so long sessions keep sub-microsecond clocks.
    _time.scaledSinceStart += real * _time.timeScale;
    _time.realSinceStart += real;
    ++_time.frameCount;

    // 1. Platform events and input.
    if (!_backend->PollEvents(*this)) _quit = true;
    ForEachSystem([&](WorldSystem& system) { system.OnEvents(*this); });
    // 2. Physics.
    RunPhysics();
    // 3. Frame steps, then routines and task waits, then the main-thread queue.
    RunComponentPass(FramePass);
    _routines.RunFramePass(_time.frameCount, _time.scaledSinceStart, _time.realSinceStart);
    DrainPosted();
    // 4. Animation.
    ForEachSystem([&](WorldSystem& system) { system.OnAnimate(*this, _time.frameTime); });
    // 5. Late frame.
    RunComponentPass(LateFramePass);
    // 6. Render, present, then end-of-frame waits.
    ForEachSystem([&](WorldSystem& system) { system.OnRender(*this); });
    _backend->Present(*this);
    _routines.RunEndOfFramePass();
    // 7. Deferred destruction.
    ProcessDestroys();
    return !_quit;
}

// ---------------------------------------------------------------- destruction

void World::ProcessDestroys() {
    if (!_delayedDestroy.empty()) {
        for (std::size_t i = 0; i < _delayedDestroy.size();) {
            if (_delayedDestroy[i].due <= _time.scaledSinceStart + 1e-6) {
                // Only objects are queued here, so whatever the id still names is one.
                if (auto* o = static_cast<SceneObject*>(ResolveHandle(_delayedDestroy[i].object))) Destroy(*o);
                _delayedDestroy.erase(_delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Destroy steps may request more destruction; those go in this same pass.
    for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
        EngineObject* target = ResolveHandle(_pendingDestroy[i]);
        if (!target) continue;
        if (target->IsSceneObject())
            DestroyNow(*static_cast<SceneObject*>(target));
        else
            DestroyNow(*static_cast<Component*>(target));
    }
    _pendingDestroy.clear();
}

void World::RetireComponent(Component& component) {
    // Once only, even when a step destroys the same tree again from inside its own destruction.
    if (component._retireStepsDone) return;
    component._retireStepsDone = true;
    component._retired = true;
    const HandleId id = component.Id();
    if (component.Running()) RunDisable(component);
    if (ResolveHandle(id) != &component) return;
    _routines.StopAll(component);
    if (component._created) CallStep(component, [&] { component.DestroyStep(); });
    if (ResolveHandle(id) != &component) return;
    _routines.StopAll(component); // a destroy step may have started one
}

void World::MarkRetired(SceneObject& object, std::vector<HandleId>& tree) {
    object._retired = true;
    tree.push_back(object.Id());
    for (auto& component : object._components) component->_retired = true;
    for (auto& child : object._children) MarkRetired(*child, tree);
}

void World::DetachAndFree(SceneObject& object) {
    auto& siblings = object._parent ? object._parent->_children : object._scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<SceneObject>& o) { return o.get() == &object; });
    if (it == siblings.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    // The freed objects hand their name buffers back once their components are gone, so nothing
    // torn down with them reads an emptied name.
    const bool wasFreeing = _freeingObjects;
    _freeingObjects = true;
    owned.reset();
    _freeingObjects = wasFreeing;
}

void World::DestroyNow(SceneObject& object) {
    const HandleId id = object.Id();
    object._destroyRequested = true;
    // The whole subtree is marked before any step runs, so no step can bring a part of it back
    // or shift what is visited next; the steps then follow this snapshot in hierarchy order.
    const std::size_t first = _destroyScratch.size();
    MarkRetired(object, _destroyScratch);
    const std::size_t end = _destroyScratch.size();
    for (std::size_t at = first; at < end; ++at) {
        const HandleId member = _destroyScratch[at];
        auto* o = static_cast<SceneObject*>(ResolveHandle(member));
        if (!o) continue;
        for (WorldSystem* system : _systems) system->OnObjectDestroyed(*this, *o);
        for (std::size_t i = 0; ResolveHandle(member) == o && i < o->_components.size(); ++i)
            RetireComponent(*o->_components[i]);
    }
    _destroyScratch.resize(first);
    // A step may have freed the object meanwhile. A child that moved out of the tree during the
    // steps is no longer below it and lives on.
    if (auto* still = static_cast<SceneObject*>(ResolveHandle(id))) DetachAndFree(*still);
}

void World::DestroyNow(Component& component) {
    const HandleId id = component.Id();
    component._destroyRequested = true;
    RetireComponent(component);
    auto* still = static_cast<Component*>(ResolveHandle(id));
    if (!still) return;
    auto& list = still->_owner->_components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == still; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    // Every object is switched off before any is destroyed, so what components do in their
    // disable steps (saving, above all) can still reach the others, whatever their order.
    for (std::size_t i = _scenes.size(); i-- > 0;) {
        std::vector<SceneObject*> roots;
        for (const auto& root : _scenes[i]->Roots())
            roots.push_back(root.get());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            (*it)->SetActive(false);
    }
    for (std::size_t i = _scenes.size(); i-- > 0;) {
        Scene& scene = *_scenes[i];
        while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    }
    _routines.Clear();
    _pendingDestroy.clear();
    _delayedDestroy.clear();
}

} // namespace engine
