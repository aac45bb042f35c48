#pragma once
// What an action reads: its kind (a button that is down or up, or a value that changes), the
// type of its value, and the value itself.

#include "engine/math/Vector2.h"

namespace engine::input {

enum class ActionKind {
    Button, // down while any bound control is down
    Value,  // follows the bound control that changed last
};

enum class ActionValueType { Bool, Float, Vector2 };

// Which notification an action raises for a change of its value.
enum class ActionPhase {
    Pressed,  // it left its rest value
    Changed,  // it moved without coming to rest
    Released, // it came back to rest
};

// An action's value in the action's own type; the rest value is false, 0 or (0, 0).
class ActionValue {
public:
    // The rest value of a Bool action.
    ActionValue() = default;
    // The rest value of an action of this type.
    static ActionValue Rest(ActionValueType type);
    // A control's reading (a button reads (1, 0)) in the type: a Bool is true off (0, 0), a Float
    // takes a vector's length, a Vector2 takes the reading as it is.
    static ActionValue FromReading(ActionValueType type, Vector2 reading);

    // The action's value type.
    ActionValueType Type() const { return _type; }
    // True unless at rest.
    bool AsBool() const { return !AtRest(); }
    // The number: 1 or 0 for a Bool, the length of a Vector2.
    float AsFloat() const;
    // The vector: (value, 0) for a Bool or a Float.
    Vector2 AsVector2() const { return _reading; }
    // True for the rest value.
    bool AtRest() const { return _reading.x == 0.0f && _reading.y == 0.0f; }

    // Exact comparison: any change of the reading is a change.
    bool operator==(const ActionValue& other) const {
        return _type == other._type && _reading.x == other._reading.x && _reading.y == other._reading.y;
    }

private:
    ActionValueType _type = ActionValueType::Bool;
    Vector2 _reading;
};

} // namespace engine::input
