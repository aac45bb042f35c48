/*
 * Forwards the sealed enable and disable steps to two virtual hooks whose default bodies do
 * nothing.
 */
#include "engine/toolkit/EventReceiver.h"

#include "engine/reflect/Reflect.h"

namespace engine::toolkit {

ENGINE_REFLECT(EventReceiver, "Engine.Toolkit.EventReceiver", Component) {}

void EventReceiver::EnableStep() {
    OnReceiverEnabled();
}

void EventReceiver::DisableStep() {
    OnReceiverDisabled();
}

} // namespace engine::toolkit
