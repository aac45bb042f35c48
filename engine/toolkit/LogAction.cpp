/*
 * Passes the configured level and text straight to the log; a null instigator is handed on without
 * a check.
 */
#include "engine/toolkit/LogAction.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

ENGINE_REFLECT(LogAction, "Engine.Toolkit.LogAction", Action) {
    type.Field("text", &LogAction::text);
    type.Field("level", &LogAction::level);
}

void LogAction::Execute(SceneObject* instigator) {
    Log::Write(level, text, instigator);
}

} // namespace engine::toolkit
