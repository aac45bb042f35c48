#pragma once
// Calling a registered operation by name on every component of an object: how animation events
// and sequence signals reach the game's hooks without knowing their types.

#include "engine/toolkit/CallOperationAction.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::animation {

// Calls `operation` on each component of `target` whose registered type has it, in attach order,
// and returns how many were called. With `searchParents`, an object without such a component
// hands the call to its parent, and so on up (nearest first): the first object that has one
// receives it. `source` names the caller in log lines ("Animation event"). A missing receiver is
// a warning; a refused call or a failure inside one is logged and the remaining components are
// still called.
int CallOnComponents(SceneObject& target, std::string_view operation,
                     const std::vector<toolkit::OperationArgument>& arguments, SceneObject* instigator,
                     std::string_view source, bool searchParents = false);

} // namespace engine::animation
