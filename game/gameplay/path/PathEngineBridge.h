#pragma once
// The few engine facilities the path code uses in a way the engine is about to change: each sits
// behind one function here, so switching to the engine's own form touches only this file.
// Main thread only.

#include "engine/assets/ContentAssets.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/AssetRef.h"

namespace Objects::Cave::Path {

// True while the routine has neither ended nor been stopped; a stale or empty handle is not running.
bool IsRoutineRunning(engine::RoutineHandle handle);

// A copy of the template under `parent` (keeping no world pose), switched off; nullptr (logged by
// the loader) when the template is missing or fails.
engine::SceneObject* InstantiateInactive(const engine::AssetRef<engine::TemplateAsset>& source,
                                         engine::SceneObject& parent);

} // namespace Objects::Cave::Path
