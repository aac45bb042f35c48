#pragma once
// Sends a named message on the bus.

#include "engine/core/Component.h"
#include "engine/toolkit/Action.h"

#include <string>

namespace engine::toolkit {

class SendMessageAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.SendMessageAction")
public:
    // The message name (editor-set).
    std::string message;

    // Sends the message with the instigator as its sender.
    void Execute(SceneObject* instigator) override;
};

} // namespace engine::toolkit
