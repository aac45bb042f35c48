/*
 * Keeps one list of described component types and logs a line for each engine step that a listed
 * type declares itself. Types enter through Register, and CheckForExceptions hands the whole list
 * to CheckTypes, so a type counts only if it was registered before that call.
 */
#include "game/foundation/framework/MonoCacheExceptionsChecker.h"

#include "engine/core/Log.h"
#include "game/foundation/framework/ColoredText.h"

#include <utility>

namespace Vantorel::Api::UpdateSystem {

namespace {

using Utilities::ColoredText;

std::vector<SingleMonoTypeInfo>& Registry() {
    // Filled by static initialisers of other files; a function-local list is ready for the first.
    static std::vector<SingleMonoTypeInfo> types;
    return types;
}

std::string Colored(std::string_view color, std::string_view text) {
    return ColoredText::GetColoredText(color, text);
}

} // namespace

bool MonoCacheExceptionsChecker::Register(SingleMonoTypeInfo type) {
    // Repeats are not filtered out: a type registered twice is reported twice.
    Registry().push_back(std::move(type));
    return true;
}

const std::vector<SingleMonoTypeInfo>& MonoCacheExceptionsChecker::RegisteredTypes() {
    // This is the live list, not a copy. A later Register may reallocate it, so don't hold
    // iterators or element references across registrations.
    return Registry();
}

void MonoCacheExceptionsChecker::CheckForExceptions() const {
    CheckTypes(Registry());
}

void MonoCacheExceptionsChecker::CheckTypes(std::span<const SingleMonoTypeInfo> types) {
    for (const SingleMonoTypeInfo& type : types) {
        // The five tests are independent: a type with both enableStep and frameStep set gives one
        // exception line and one warning.
        if (type.enableStep) engine::Log::Exception(ErrorText("EnableStep", type.typeName, "OnEnabled()"));
        if (type.disableStep) engine::Log::Exception(ErrorText("DisableStep", type.typeName, "OnDisabled()"));
        // WarningText takes the hook before the type name, while ErrorText takes the type name
        // first. All parameters are string views, so the compiler would not notice a swap.
        if (type.frameStep) engine::Log::Warning(WarningText("FrameStep", "Run()", type.typeName));
        if (type.physicsStep) engine::Log::Warning(WarningText("PhysicsStep", "FixedRun()", type.typeName));
        if (type.lateFrameStep)
            engine::Log::Warning(WarningText("LateFrameStep", "LateRun()", type.typeName));
    }
}

std::string MonoCacheExceptionsChecker::ErrorText(std::string_view methodName, std::string_view typeName,
                                                  std::string_view hook) {
    // Leaving the colouring aside, EnableStep in a type Door reads "EnableStep can't be
    // implemented in subclass Door of SingleMono. Use protected override void OnEnabled()".
    return Colored("E22121", methodName) + " " +
           Colored("FFFFFF", "can't be implemented in subclass " + Colored("E22121", typeName) + " of " +
                                 Colored("F4CA16", "SingleMono") + ". Use ") +
           Colored("00FFF7", "protected override void") + " " + Colored("F4CA16", hook);
}

std::string MonoCacheExceptionsChecker::WarningText(std::string_view methodName,
                                                    std::string_view recommendation,
                                                    std::string_view typeName) {
    // The sentence is coloured as a whole around pieces that already carry their own colour.
    return Colored("FFFFFF", "It is recommended to replace " + Colored("F4CA16", methodName) +
                                 " method with " + Colored("00FFF7", "protected override void ") +
                                 Colored("F4CA16", recommendation) + " in subclass " +
                                 Colored("F4CA16", typeName) + " of " + Colored("F4CA16", "SingleMono"));
}

} // namespace Vantorel::Api::UpdateSystem
