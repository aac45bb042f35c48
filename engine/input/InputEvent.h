#pragma once
// What a backend (or a test) hands the input system: one record per platform event, already
// in the engine's vocabulary. Screen positions are in window points with the origin at the
// bottom-left corner and y up; motion deltas use the same axes.

#include "engine/input/Controls.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <variant>

namespace engine::input {

// A key went down or up (auto-repeat is not an event).
struct KeyEvent {
    Key key = Key::None;
    bool pressed = false;
};

// A mouse button went down or up at a position.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = false;
    Vector2 position;
};

// The mouse moved: where it is now and how far it went (also while the cursor is locked).
struct MouseMoveEvent {
    Vector2 position;
    Vector2 delta;
};

// The mouse wheel turned; y > 0 is away from the user (scrolls content up).
struct MouseWheelEvent {
    Vector2 delta;
};

enum class TouchPhase { Down, Move, Up };

// A finger touched, moved on or left the screen at a position.
struct TouchEvent {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Down;
    Vector2 position;
};

enum class DeviceChangeKind {
    Arrived,
    Removed,
    Reconfigured, // e.g. the keyboard layout changed
};

// A device came, went or changed its configuration.
struct DeviceEvent {
    DeviceKind device = DeviceKind::Keyboard;
    DeviceChangeKind change = DeviceChangeKind::Reconfigured;
};

using InputEvent =
    std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, TouchEvent, DeviceEvent>;

} // namespace engine::input
