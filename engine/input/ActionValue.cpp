/*
 * Turns control readings into values of an action's type, all kept as one Vector2, so a Bool or
 * Float uses x and leaves y at 0.
 */
#include "engine/input/ActionValue.h"

namespace engine::input {

ActionValue ActionValue::Rest(ActionValueType type) {
    ActionValue value;
    value._type = type;
    return value;
}

ActionValue ActionValue::FromReading(ActionValueType type, Vector2 reading) {
    ActionValue value;
    value._type = type;
    switch (type) {
    case ActionValueType::Bool:
        value._reading = (reading.x != 0.0f || reading.y != 0.0f) ? Vector2(1.0f, 0.0f) : Vector2();
        break;
    case ActionValueType::Float:
        // A length has no sign: (-3, 4) becomes 5, and (-1, 0) becomes 1.
        value._reading = Vector2(reading.Magnitude(), 0.0f);
        break;
    case ActionValueType::Vector2:
        value._reading = reading;
        break;
    }
    return value;
}

float ActionValue::AsFloat() const {
    return _type == ActionValueType::Vector2 ? _reading.Magnitude() : _reading.x;
}

} // namespace engine::input
