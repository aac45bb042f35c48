#include "game/foundation/services/CommandLineArgumentLogic.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf8.h"

namespace Core {

ENGINE_REFLECT(CommandLineArgumentLogic, "Core.CommandLineArgumentLogic", engine::toolkit::LogicNode) {
    type.Field("Option", &CommandLineArgumentLogic::Option);
    type.Field("OnArgumentPresent", &CommandLineArgumentLogic::OnArgumentPresent);
    type.Field("OnArgumentAbsent", &CommandLineArgumentLogic::OnArgumentAbsent);
}

void CommandLineArgumentLogic::Execute(engine::SceneObject* instigator) {
    const std::string option = engine::text::ToLower(Option);
    for (const std::string& argument : engine::platform::Application::CommandLineArguments()) {
        if (engine::text::ToLower(argument) == option) {
            OnArgumentPresent.Call(instigator);
            return;
        }
    }
    OnArgumentAbsent.Call(instigator);
}

} // namespace Core
