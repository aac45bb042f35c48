/*
 * Forwards a static call to the stop-effects event, which carries no data.
 */
#include "game/foundation/services/EnvironmentEvents.h"

namespace Managers::Events {

void EnvironmentEvents::RaiseStopAllEffectEvent() {
    OnStopAllEffectEvent.Raise();
}

} // namespace Managers::Events
