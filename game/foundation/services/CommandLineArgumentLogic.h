#pragma once
// A logic node that runs one list when an option is on the command line and another when not.

#include "engine/core/Component.h"
#include "engine/toolkit/LogicNode.h"

#include <string>

namespace Core {

class CommandLineArgumentLogic : public engine::toolkit::LogicNode {
    ENGINE_TYPE_NAME("Core.CommandLineArgumentLogic")
public:
    std::string Option = "--option";             // editor-set
    engine::toolkit::CallableList OnArgumentPresent; // editor-set
    engine::toolkit::CallableList OnArgumentAbsent;  // editor-set

    // Compares every argument, the program path first, with the option, ignoring case.
    void Execute(engine::SceneObject* instigator) override;
};

} // namespace Core
