#pragma once
// A scene component that runs its actions when its named message is sent; registered with the
// bus while it is enabled on an active object.

#include "engine/toolkit/Action.h"
#include "engine/toolkit/EventReceiver.h"

#include <string>

namespace engine::toolkit {

class MessageReceiver : public EventReceiver {
    ENGINE_TYPE_NAME("Engine.Toolkit.MessageReceiver")
public:
    // The message name it answers (editor-set); read when the receiver is enabled.
    std::string message;
    // What it does on the message (editor-set).
    ActionList actions;

    // Runs the actions with the sender as instigator.
    void Receive(SceneObject* sender);
    // True while registered with the bus.
    bool Registered() const { return _registered; }

protected:
    void OnReceiverEnabled() override;
    void OnReceiverDisabled() override;

private:
    // The name it registered under, so a later edit of `message` cannot strand the entry.
    std::string _registeredName;
    bool _registered = false;
};

} // namespace engine::toolkit
