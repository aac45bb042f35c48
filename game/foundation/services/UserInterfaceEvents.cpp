/*
 * Passes the given stamina value on unchanged to the event's listeners.
 */
#include "game/foundation/services/UserInterfaceEvents.h"

namespace Managers::Events {

void UserInterfaceEvents::RaiseStaminaChange(float value) {
    OnStaminaChanged.Raise(value);
}

} // namespace Managers::Events
