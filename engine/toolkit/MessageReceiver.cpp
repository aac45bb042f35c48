/*
 * Joins the message bus on enable and leaves it on disable, with a flag that makes a repeated call
 * of either hook do nothing.
 */
#include "engine/toolkit/MessageReceiver.h"

#include "engine/reflect/Reflect.h"
#include "engine/toolkit/Messages.h"

namespace engine::toolkit {

ENGINE_REFLECT(MessageReceiver, "Engine.Toolkit.MessageReceiver", EventReceiver) {
    type.Field("message", &MessageReceiver::message);
    type.Field("actions", &MessageReceiver::actions);
}

// Passes itself as the context, while the sender, possibly null, becomes the instigator.
void MessageReceiver::Receive(SceneObject* sender) {
    actions.Execute(sender, this);
}

void MessageReceiver::OnReceiverEnabled() {
    if (_registered) return;
    _registeredName = message;
    _registered = true;
    Messages::Register(*this, _registeredName);
}

void MessageReceiver::OnReceiverDisabled() {
    if (!_registered) return;
    _registered = false;
    Messages::Unregister(*this, _registeredName);
}

} // namespace engine::toolkit
