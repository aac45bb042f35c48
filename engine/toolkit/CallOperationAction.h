#pragma once
// Calls a registered operation of a component by name: how scenes reach the public operations
// that no code calls (a menu's Enable, a camera switch, the run controller's entry points).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/toolkit/Action.h"

#include <string>
#include <vector>

namespace engine::toolkit {

// What an argument of the call holds.
enum class OperationArgumentKind {
    Bool = 0,
    Int = 1,
    Float = 2,
    Text = 3,
    Object = 4,     // objectValue
    Component = 5,  // componentValue
    Instigator = 6, // the object the action was executed with
};

// One argument; only the value of its kind is used (editor-set).
struct OperationArgument {
    OperationArgumentKind kind = OperationArgumentKind::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string textValue;
    Ref<SceneObject> objectValue;
    Ref<Component> componentValue;
};

class CallOperationAction : public Action {
    ENGINE_TYPE_NAME("Engine.Toolkit.CallOperationAction")
public:
    // The component to call (editor-set).
    Ref<Component> target;
    // The registered operation's name (editor-set).
    std::string operation;
    // Its arguments, at most four; trailing ones the operation has defaults for may be left out
    // (editor-set). An enumeration parameter takes an Int (its number) or a Text (its name).
    std::vector<OperationArgument> arguments;

    // Calls the operation; fails when the target is not set or the call does not fit it.
    void Execute(SceneObject* instigator) override;
};

// The value an argument hands to the registry; std::invalid_argument for a kind it does not know.
reflect::Argument ToArgument(const OperationArgument& argument, SceneObject* instigator);

} // namespace engine::toolkit
