#include "game/foundation/framework/GlobalUpdate.h"

#include "engine/reflect/Reflect.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace Vantorel::Api::UpdateSystem {

ENGINE_REFLECT(GlobalUpdate, "Vantorel.Api.UpdateSystem.GlobalUpdate", engine::Component) {}

namespace {
// Starting sizes: a level registers a few hundred systems and should not reallocate mid-play.
constexpr std::size_t TickCapacity = 1024;
constexpr std::size_t FixedTickCapacity = 512;
constexpr std::size_t LateTickCapacity = 256;
} // namespace

template <class System> GlobalUpdate::TickList<System>::TickList(std::size_t capacity) {
    _entries.reserve(capacity);
}

template <class System> void GlobalUpdate::TickList<System>::Add(System* system) {
    if (system) _entries.push_back(system);
}

template <class System> void GlobalUpdate::TickList<System>::Remove(System* system) {
    auto found = std::find(_entries.begin(), _entries.end(), system);
    if (found == _entries.end() || !system) return;
    if (_passes == 0) {
        _entries.erase(found);
        return;
    }
    // A pass is walking the list by index: leave a hole and close it once the pass is over.
    *found = nullptr;
    _holes = true;
}

template <class System> void GlobalUpdate::TickList<System>::Run(void (System::*tick)()) {
    ++_passes;
    // Systems added during the pass land past this count and start with the next pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        System* system = _entries[i];
        if (!system) continue;
        // Each system is its own failure boundary, as it would be if the engine stepped it, and
        // owns the routines and tasks it starts.
        auto* context = dynamic_cast<engine::EngineObject*>(system);
        engine::OwnerScope owner(context ? context->Id() : engine::HandleId{});
        try {
            (system->*tick)();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, context);
        } catch (...) {
            engine::Log::Exception("Unknown failure in a tick system", context);
        }
    }
    if (--_passes == 0 && _holes) {
        std::erase(_entries, nullptr);
        _holes = false;
    }
}

GlobalUpdate::GlobalUpdate()
    : _tickSystems(TickCapacity), _fixedTickSystems(FixedTickCapacity), _lateTickSystems(LateTickCapacity) {}

void GlobalUpdate::AddTickSystem(Interfaces::ITickSystem* system) {
    _tickSystems.Add(system);
}
void GlobalUpdate::AddFixedTickSystem(Interfaces::IFixedTickSystem* system) {
    _fixedTickSystems.Add(system);
}
void GlobalUpdate::AddLateTickSystem(Interfaces::ILateTickSystem* system) {
    _lateTickSystems.Add(system);
}
void GlobalUpdate::RemoveTickSystem(Interfaces::ITickSystem* system) {
    _tickSystems.Remove(system);
}
void GlobalUpdate::RemoveFixedTickSystem(Interfaces::IFixedTickSystem* system) {
    _fixedTickSystems.Remove(system);
}
void GlobalUpdate::RemoveLateTickSystem(Interfaces::ILateTickSystem* system) {
    _lateTickSystems.Remove(system);
}

void GlobalUpdate::CreationStep() {
    _monoCacheExceptionsChecker.CheckForExceptions();
    GetWorld().KeepAcrossSceneLoads(Owner());
}

void GlobalUpdate::FrameStep() {
    _tickSystems.Run(&Interfaces::ITickSystem::OnTick);
}
void GlobalUpdate::PhysicsStep() {
    _fixedTickSystems.Run(&Interfaces::IFixedTickSystem::OnFixedTick);
}
void GlobalUpdate::LateFrameStep() {
    _lateTickSystems.Run(&Interfaces::ILateTickSystem::OnLateTick);
}

} // namespace Vantorel::Api::UpdateSystem
