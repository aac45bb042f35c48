/*
 * Sends synchronously: Messages::Send calls the receivers before Execute returns, and a name
 * without receivers passes without an error.
 */
#include "engine/toolkit/SendMessageAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/toolkit/Messages.h"

namespace engine::toolkit {

ENGINE_REFLECT(SendMessageAction, "Engine.Toolkit.SendMessageAction", Action) {
    type.Field("message", &SendMessageAction::message);
}

void SendMessageAction::Execute(SceneObject* instigator) {
    Messages::Send(message, instigator);
}

} // namespace engine::toolkit
