#pragma once
// Writes one log line; handy for following scene wiring while it is being built.

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/toolkit/Action.h"

#include <string>

namespace engine::toolkit {

class LogAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.LogAction")
public:
    // The line, written exactly (editor-set).
    std::string text;
    // Its level (editor-set).
    LogLevel level = LogLevel::Info;

    // Writes the line with the instigator as its context.
    void Execute(SceneObject* instigator) override;
};

} // namespace engine::toolkit
