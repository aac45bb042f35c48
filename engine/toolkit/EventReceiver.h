#pragma once
// Base of components that listen while they are enabled: subscribing in one hook and leaving
// in the other keeps every subscription paired with its removal, whatever switches the
// component or its object off.

#include "engine/core/Component.h"

namespace engine::toolkit {

class EventReceiver : public Component {
    ENGINE_TYPE_NAME("Engine.Toolkit.EventReceiver")
public:
    // Runs OnReceiverEnabled; sealed so that a subclass cannot skip the hook.
    void EnableStep() final;
    // Runs OnReceiverDisabled; sealed likewise.
    void DisableStep() final;

protected:
    // Called each time the receiver starts running (subscribe here).
    virtual void OnReceiverEnabled() {}
    // Called each time it stops running: disabled, deactivated or destroyed (unsubscribe here).
    virtual void OnReceiverDisabled() {}
};

} // namespace engine::toolkit
