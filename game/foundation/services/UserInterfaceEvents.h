#pragma once
// Notifications the run's interface follows.

#include "engine/core/Event.h"

namespace Managers::Events {

class UserInterfaceEvents {
public:
    UserInterfaceEvents() = delete;

    // The stamina after the latest drain.
    static inline engine::Event<UserInterfaceEvents, float> OnStaminaChanged;

    // Raises OnStaminaChanged.
    static void RaiseStaminaChange(float value);
};

} // namespace Managers::Events
