#pragma once
// A logic node that runs one list when an option is on the command line and another when not.
// Every node alive (in a loaded scene or template) is known, so that the start-up can tell an
// option that no part of the game asks about. Main thread only.

#include "engine/core/Component.h"
#include "engine/toolkit/LogicNode.h"

#include <string>
#include <vector>

namespace Core {

class CommandLineArgumentLogic : public engine::toolkit::LogicNode {
    ENGINE_TYPE_NAME("Core.CommandLineArgumentLogic")
public:
    std::string Option = "--option";             // editor-set
    engine::toolkit::CallableList OnArgumentPresent; // editor-set
    engine::toolkit::CallableList OnArgumentAbsent;  // editor-set

    CommandLineArgumentLogic();
    ~CommandLineArgumentLogic() override;

    // Compares every argument, the program path first, with the option, ignoring case.
    void Execute(engine::SceneObject* instigator) override;
    // The arguments, in order, that are the option of no node alive (ignoring case).
    static std::vector<std::string> UnaskedArguments(const std::vector<std::string>& arguments);
};

} // namespace Core
