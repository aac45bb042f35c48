/*
 * Fires one of two outputs depending on whether the command line contains the node's option,
 * ignoring case. Every living node is also kept in a shared list, which UnaskedArguments uses to
 * pick out arguments that no node asks about.
 */
#include "game/foundation/services/CommandLineArgumentLogic.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Core {

ENGINE_REFLECT(CommandLineArgumentLogic, "Core.CommandLineArgumentLogic", engine::toolkit::LogicNode) {
    type.Field("Option", &CommandLineArgumentLogic::Option);
    type.Field("OnArgumentPresent", &CommandLineArgumentLogic::OnArgumentPresent);
    type.Field("OnArgumentAbsent", &CommandLineArgumentLogic::OnArgumentAbsent);
}

namespace {
// The function-local static is built on first use, so even a node constructed during static
// initialisation finds a valid list.
std::vector<const CommandLineArgumentLogic*>& Alive() {
    static std::vector<const CommandLineArgumentLogic*> nodes;
    return nodes;
}
} // namespace

CommandLineArgumentLogic::CommandLineArgumentLogic() { Alive().push_back(this); }

// Keeps dangling pointers out of the list that UnaskedArguments dereferences.
CommandLineArgumentLogic::~CommandLineArgumentLogic() { std::erase(Alive(), this); }

std::vector<std::string> CommandLineArgumentLogic::UnaskedArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> unasked;
    for (const std::string& argument : arguments) {
        const std::string lower = engine::text::ToLower(argument);
        // Reads each node's Option at call time, so the answer depends on which nodes exist now,
        // whether or not they have executed.
        const bool asked = std::any_of(Alive().begin(), Alive().end(), [&](const CommandLineArgumentLogic* node) {
            return engine::text::ToLower(node->Option) == lower;
        });
        if (!asked) unasked.push_back(argument);
    }
    return unasked;
}

void CommandLineArgumentLogic::Execute(engine::SceneObject* instigator) {
    const std::string option = engine::text::ToLower(Option);
    for (const std::string& argument : engine::platform::Application::CommandLineArguments()) {
        // The whole argument must match: option "-demo" accepts "-Demo" but not "-demo=1".
        // Returning here makes a repeated argument fire the output once.
        if (engine::text::ToLower(argument) == option) {
            OnArgumentPresent.Call(instigator);
            return;
        }
    }
    OnArgumentAbsent.Call(instigator);
}

} // namespace Core
