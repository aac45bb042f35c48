#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    // Every path that frees a component retires it first; should a step still slip one past
    // that, it must not stay in the running list or keep routines that would reach it.
    if (!Running() && _routines.empty()) return;
    if (World* world = World::CurrentOrNull()) world->Forget(*this);
}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

const std::string& Component::Name() const { return _owner->Name(); }

World& Component::GetWorld() const { return _owner->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    if (enabled && _retired) {
        Log::Warning("A component that is being destroyed cannot be enabled again.", this);
        return;
    }
    _enabled = enabled;
    if (!_created || !_owner->ActiveInTree()) return;
    if (enabled && !Running() && !_destroyRequested)
        GetWorld().RunEnable(*this);
    else if (!enabled && Running())
        GetWorld().RunDisable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

} // namespace engine
