#pragma once
// Notifications to the scene's ambient effects.

#include "engine/core/Event.h"

namespace Managers::Events {

class EnvironmentEvents {
public:
    EnvironmentEvents() = delete;

    // The run restarted or went back to the cave: running effects stop and clear.
    static inline engine::Event<EnvironmentEvents> OnStopAllEffectEvent;

    // Raises OnStopAllEffectEvent.
    static void RaiseStopAllEffectEvent();
};

} // namespace Managers::Events
